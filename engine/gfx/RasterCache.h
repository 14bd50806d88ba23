// Rasterised SVG art kept on disk between runs, so that a scene's first frame reads pixels
// instead of painting every file again. An entry is named by a key made from the art file's
// bytes, the raster scale, the largest texture side, librsvg's version and the entry format, so
// changed art or a new librsvg simply misses. Entries are checked, never trusted: a header
// with a magic, the format version, the key, the sizes and a checksum over header and pixels;
// anything short, cut off, corrupt or mismatched is ignored with one log line naming the file,
// removed, and painted afresh. Entries are written by a thread of their own, so a first run
// does not wait for the disk; each goes to a temporary file renamed into place, so a crash
// never leaves half an entry. A full or read-only disk costs only the cache: one log line, and
// no more writes that run. Only file work leaves the calling thread: nothing the game sees.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Surface;

namespace fen {

class RasterCache {
 public:
  static constexpr uint32_t kFormatVersion = 3;
  // Art files past this size are painted every time rather than hashed.
  static constexpr size_t kMaxArtFileBytes = 64u << 20;
  // "FENNICK_ART_CACHE": unset for the user's cache folder, "off" for none, or a folder.
  static constexpr const char* kFolderVariable = "FENNICK_ART_CACHE";
  // Every window size keeps its own entries (about 10 MiB a level), so the folder is held
  // under this: a run that writes first removes the entries used longest ago.
  static constexpr uintmax_t kMaxFolderBytes = 512u << 20;

  // The folder the environment asks for: FENNICK_ART_CACHE, else $XDG_CACHE_HOME/fennick/art,
  // else ~/.cache/fennick/art. Empty (no cache) for "off", or when there is no home.
  static std::string DefaultFolder();

  using Digest = std::array<uint8_t, 32>;
  // SHA-256 of an art file's bytes: the part of a key that says which art it is.
  static Digest ContentDigest(std::string_view bytes);
  // The art file's digest, or nullopt (with `error`) when it cannot be read or is too large.
  static std::optional<Digest> FileDigest(const std::string& path, std::string& error);
  // The key of that art painted at `scale` texture pixels per art pixel, no side past `maxSide`.
  static Digest KeyOf(const Digest& content, float scale, int maxSide);

  // An empty folder disables the cache: every lookup misses and nothing is written. The
  // folder is made on the first write. Only the cache's own files in it are ever removed.
  explicit RasterCache(std::string folder, uintmax_t maxFolderBytes = kMaxFolderBytes);
  // Waits for the writes still queued.
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  bool Enabled() const { return !folder_.empty(); }
  const std::string& Folder() const { return folder_; }
  // Where the entry for `key` lives.
  std::string PathOf(const Digest& key) const { return PathIn(folder_, key); }
  static std::string PathIn(const std::string& folder, const Digest& key);

  // A stored raster; the surface is freed with it unless taken.
  struct Raster {
    // Out of line: clang cannot use the member initialisers of a class nested in one that is
    // not complete yet, so an inline default constructor leaves std::optional<Raster> unusable.
    Raster();
    Raster(Raster&& other) noexcept;
    Raster& operator=(Raster&& other) noexcept;
    ~Raster();
    SDL_Surface* Take();

    SDL_Surface* pixels = nullptr;  // ARGB8888, straight alpha
    Vec2 artSize;                   // the art's size in SVG user pixels when it was painted
    bool opaque = false;            // every pixel fully opaque (checked against the pixels)
  };
  // The stored raster, or nullopt: no entry, or one that failed a check (then logged and
  // removed, so the next Store rewrites it).
  std::optional<Raster> Find(const Digest& key);

  // Find in two halves, for lookups made on another thread: Read touches only the entry's
  // file, so it may run anywhere; Settle, on the cache's own thread, counts the lookup and
  // reports and removes an entry that failed a check.
  struct Lookup {
    std::optional<Raster> raster;
    std::string problem;  // why the entry there cannot be used; empty when there is none
  };
  static Lookup Read(const std::string& folder, const Digest& key);
  std::optional<Raster> Settle(const Digest& key, Lookup lookup);
  // Throws the entry out: for a caller whose own checks it fails. Logs `why`.
  void Discard(const Digest& key, const std::string& why);
  // Queues `pixels` (ARGB8888) to be kept under `key`, and takes them: the cache frees the
  // surface, whether it keeps it or not. `opaque` says every pixel is fully opaque; a reader
  // checks it. False when writing has stopped or the surface is not one the cache keeps. The
  // first write that fails is logged (by the next call from this thread) and ends writing for
  // this cache. The writer runs only when the processors have nothing else to do.
  bool Store(const Digest& key, Vec2 artSize, SDL_Surface* pixels, bool opaque = false);
  // Returns once every queued entry is on disk or has failed, and logs a failure.
  void Flush();

  int Hits() const { return hits_; }
  int Misses() const { return misses_; }

 private:
  struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
  };
  struct Pending {
    std::string path, temporary;
    std::array<uint8_t, 72> header{};  // without its checksum until written
    std::unique_ptr<SDL_Surface, FreeSurface> pixels;
  };
  void WriteLoop();
  static std::string Write(const std::string& folder, Pending& entry);  // why it failed, or ""
  static void Trim(const std::string& folder, uintmax_t maxBytes);
  void ReportWriteFailure();

  std::string folder_;
  uintmax_t maxFolderBytes_;
  int hits_ = 0;
  int misses_ = 0;
  unsigned temporaries_ = 0;

  std::mutex mutex_;  // guards what follows
  std::condition_variable wake_, idle_;
  std::deque<Pending> queue_;
  bool writing_ = false;  // the writer holds an entry
  bool writable_ = true;
  bool stopping_ = false;
  std::string writeFailure_;  // the writer's, until logged by the owner's thread
  std::thread writer_;        // started with the first write
};

}  // namespace fen
