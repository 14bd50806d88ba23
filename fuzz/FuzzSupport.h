// Shared by the fuzz targets: quiet logging, a scratch file for readers that take a path.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace fuzz {

inline void Quiet() {
  fen::Log::SetEcho(false);
  fen::Log::Clear();
}

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// One scratch file per process, rewritten for each input and removed at exit (with what a
// store leaves beside it); in memory where /dev/shm exists, as the store's synced writes would
// otherwise make its target crawl.
struct Scratch {
  std::string path;
  ~Scratch() {
    for (const char* extra : {"", "-wal", "-shm", ".corrupt-1"}) unlink((path + extra).c_str());
  }
};

inline const std::string& WriteScratch(std::string_view bytes, const char* suffix) {
  static const Scratch scratch{std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                               "/fen-fuzz-" + std::to_string(getpid()) + "-" + suffix};
  std::ofstream(scratch.path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), std::streamsize(bytes.size()));
  return scratch.path;
}

}  // namespace fuzz
