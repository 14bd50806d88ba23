// Raster cache entries: a file in the cache folder, read back as the sprite library reads it.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/gfx/RasterCache.h"
#include "fuzz/FuzzSupport.h"

namespace {
struct Folder {
  std::string path = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                     "/fen-fuzz-" + std::to_string(getpid()) + "-raster";
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  static const Folder folder;
  // An entry carries its key at bytes 32 to 63: asking for that key lets an input pass the key
  // check and reach the sizes, the read and the checksum.
  fen::RasterCache::Digest key{};
  if (size >= 64) std::memcpy(key.data(), data + 32, key.size());
  fen::RasterCache cache(folder.path);
  std::ofstream(cache.PathOf(key), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  cache.Find(key);
  return 0;
}
