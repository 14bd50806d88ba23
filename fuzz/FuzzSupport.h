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

// One scratch file per process, rewritten for each input; in memory where /dev/shm exists, as
// the store's synced writes would otherwise make its target crawl.
inline const std::string& WriteScratch(std::string_view bytes, const char* suffix) {
  static const std::string path = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                  "/fen-fuzz-" + std::to_string(getpid()) + "-" + suffix;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), std::streamsize(bytes.size()));
  return path;
}

}  // namespace fuzz
