/*
 * Keeps painted rasters on disk, one file per key, so later runs can load them instead of painting
 * again. Find reads an entry with Read, which only gathers the outcome, and passes it to Settle,
 * which counts it and discards a bad file. Store queues pixels for a writer thread that trims the
 * folder once and then writes entries in order. The queue and the writer's flags are shared under
 * mutex_. The first failed write ends writing for the run, and its message waits until Store or
 * Flush logs it on the calling thread.
 */
#include "engine/gfx/RasterCache.h"

#include <SDL.h>
#include <cairo.h>
#include <glib.h>
#include <librsvg/rsvg.h>
#include <pthread.h>
#include <pwd.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TextFile.h"
#include "engine/gfx/PngFile.h"

namespace fen {
namespace {

// An entry: this header, then width x height ARGB8888 pixels, row by row, no padding.
//   0 magic   8 format version   12 width   16 height   20 art width   24 art height
//   28 flags (1: every pixel opaque)   32 key (32 bytes)   64 checksum of bytes 0..63 and of
//   the pixels
constexpr char kMagic[8] = {'F', 'E', 'N', 'R', 'A', 'S', 'T', '\x1a'};
constexpr size_t kHeaderBytes = 72;
constexpr size_t kChecksumAt = 64;

constexpr uint32_t kOpaqueFlag = 1;

struct Header {
  uint32_t version = 0, width = 0, height = 0, flags = 0;
  float artWidth = 0, artHeight = 0;
  RasterCache::Digest key{};
  uint64_t checksum = 0;
};

template <class T>
void Put(uint8_t* at, T value) {
  // Copying bytes avoids any alignment demand on the offset. Values keep the machine's own byte
  // order.
  std::memcpy(at, &value, sizeof value);
}
template <class T>
T Get(const uint8_t* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// A checksum against damage, not against tampering: four independent multiply-mix lanes over
// 8-byte words keep a screen-sized raster well under a millisecond. It also ANDs the words it
// reads, so the pixels' opacity comes with the same pass over them.
class Checksum {
 public:
  // Whole 32-byte blocks feed all four lanes, leftover words lane 0, and the last 0 to 7 bytes
  // lane 1. For 44 bytes that is one block, one word and a 4-byte tail. The tail step runs on
  // every call, so the same bytes split over different calls give another value: Write and
  // ReadEntry must both add 64 header bytes, then all pixels at once.
  void Add(const uint8_t* data, size_t size) {
    size_t i = 0;
    for (; i + 32 <= size; i += 32)
      for (int lane = 0; lane < 4; ++lane) {
        uint64_t word = Get<uint64_t>(data + i + lane * 8);
        all_ &= word;
        Mix(lanes_[lane], word);
      }
    for (; i + 8 <= size; i += 8) {
      uint64_t word = Get<uint64_t>(data + i);
      all_ &= word;
      Mix(lanes_[0], word);
    }
    // tailAll starts as all ones so that the bytes a short tail lacks clear nothing in all_. A
    // raster with an odd number of pixels ends in such a 4-byte tail.
    uint64_t tail = 0, tailAll = ~uint64_t(0);
    std::memcpy(&tail, data + i, size - i);
    std::memcpy(&tailAll, data + i, size - i);
    all_ &= tailAll;
    // The tail's size goes into the top byte, so a single zero byte mixes differently from no tail
    // at all.
    Mix(lanes_[1], tail ^ (uint64_t(size - i) << 56));
    length_ += size;
  }
  // The bits set in every 8-byte word added since the start or ForgetAllSet.
  uint64_t AllSet() const { return all_; }
  // Resets the AND only; the lanes and the length carry on, so the checksum still spans everything
  // added.
  void ForgetAllSet() { all_ = ~uint64_t(0); }
  uint64_t Value() const {
    uint64_t h = length_;
    for (uint64_t lane : lanes_) {
      h ^= lane;
      h *= 0x9e3779b97f4a7c15ull;
      h ^= h >> 31;
    }
    return h;
  }

 private:
  // Each step can be undone (xor, an odd multiplier, a shifted xor), so two different words never
  // take a lane from one state to the same next state. Damage confined to one word therefore
  // always changes the checksum.
  static void Mix(uint64_t& lane, uint64_t word) {
    lane ^= word;
    lane *= 0xff51afd7ed558ccdull;
    lane ^= lane >> 33;
  }
  uint64_t lanes_[4] = {0x243f6a8885a308d3ull, 0x13198a2e03707344ull, 0xa4093822299f31d0ull,
                        0x082efa98ec4e6c89ull};
  uint64_t length_ = 0;
  uint64_t all_ = ~uint64_t(0);
};

// ARGB8888 words in memory: alpha is the top byte of each 32-bit half.
constexpr uint64_t kAlphaBits = 0xff000000ff000000ull;

// Leaves bytes 64 to 71 alone: Write fills in the checksum once it has summed the pixels.
void WriteHeader(uint8_t* out, const Header& h) {
  std::memcpy(out, kMagic, sizeof kMagic);
  Put(out + 8, h.version);
  Put(out + 12, h.width);
  Put(out + 16, h.height);
  Put(out + 20, h.artWidth);
  Put(out + 24, h.artHeight);
  Put(out + 28, h.flags);
  std::memcpy(out + 32, h.key.data(), h.key.size());
}

// Checks nothing; ReadEntry has compared the magic by now and judges each field afterwards.
Header ReadHeader(const uint8_t* in) {
  Header h;
  h.version = Get<uint32_t>(in + 8);
  h.width = Get<uint32_t>(in + 12);
  h.height = Get<uint32_t>(in + 16);
  h.artWidth = Get<float>(in + 20);
  h.artHeight = Get<float>(in + 24);
  h.flags = Get<uint32_t>(in + 28);
  std::memcpy(h.key.data(), in + 32, h.key.size());
  h.checksum = Get<uint64_t>(in + kChecksumAt);
  return h;
}

// Parts are hashed end to end with no separator, so {"ab", "c"} and {"a", "bc"} give the same
// digest. KeyOf avoids such ambiguity because each of its parts has a fixed length.
RasterCache::Digest Sha256(std::initializer_list<std::string_view> parts) {
  GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
  for (std::string_view part : parts)
    g_checksum_update(sum, reinterpret_cast<const guchar*>(part.data()), gssize(part.size()));
  RasterCache::Digest digest{};
  gsize length = digest.size();
  g_checksum_get_digest(sum, digest.data(), &length);
  g_checksum_free(sum);
  return digest;
}

// Why the entry in `file` cannot be used, or empty with `raster` holding its pixels.
std::string ReadEntry(std::FILE* file, const std::string& path, const RasterCache::Digest& key,
                      RasterCache::Raster& raster) {
  uint8_t head[kHeaderBytes];
  if (std::fread(head, 1, kHeaderBytes, file) != kHeaderBytes) return "shorter than its header";
  if (std::memcmp(head, kMagic, sizeof kMagic) != 0) return "not an art cache entry";
  Header h = ReadHeader(head);
  if (h.version != RasterCache::kFormatVersion)
    return "entry format " + std::to_string(h.version) + ", not " +
           std::to_string(RasterCache::kFormatVersion);
  if (h.key != key) return "made for other art";
  // The size limits come before the surface is allocated, bounding what a bad header can ask for.
  // Writing !(x > 0) also turns away NaN, which x <= 0 would let through.
  if (h.width == 0 || h.height == 0 || h.width > uint32_t(PngFile::kMaxSide) ||
      h.height > uint32_t(PngFile::kMaxSide) || !(h.artWidth > 0) || !(h.artHeight > 0))
    return "its sizes are out of range";
  if ((h.flags & ~kOpaqueFlag) != 0) return "unknown flags " + std::to_string(h.flags);
  const size_t pixelBytes = size_t(h.width) * h.height * 4;
  std::error_code sizeError;
  uintmax_t fileBytes = std::filesystem::file_size(path, sizeError);
  // The file must be exactly as long as its header implies: 100 x 50 pixels need 72 + 20000 =
  // 20072 bytes. Both a truncated file and one with extra bytes fail here, before any pixel is
  // read.
  if (sizeError || fileBytes != kHeaderBytes + pixelBytes)
    return std::to_string(fileBytes) + " bytes, not the " +
           std::to_string(kHeaderBytes + pixelBytes) + " its header gives";
  // Read straight into the surface, which the texture may keep as it is.
  raster.pixels =
      SDL_CreateRGBSurfaceWithFormat(0, int(h.width), int(h.height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!raster.pixels) return std::string("no surface for it: ") + SDL_GetError();
  // The pixels arrive in a single fread, so padding between the surface's rows would shift each
  // row after the first.
  if (size_t(raster.pixels->pitch) != size_t(h.width) * 4) return "no packed surface for it";
  auto* pixels = static_cast<uint8_t*>(raster.pixels->pixels);
  if (std::fread(pixels, 1, pixelBytes, file) != pixelBytes) return "cut short while reading";
  Checksum sum;
  sum.Add(head, kChecksumAt);
  sum.ForgetAllSet();  // opacity is the pixels' alone
  sum.Add(pixels, pixelBytes);
  if (sum.Value() != h.checksum) return "its checksum does not match its pixels";
  // One pixel with alpha 0xfe is enough to clear an alpha bit in the AND and make the raster not
  // opaque.
  bool opaque = (sum.AllSet() & kAlphaBits) == kAlphaBits;
  // The flag was supplied by Store's caller and is itself covered by the checksum, so a wrong one
  // passes the test above and is caught only here. Such an entry is discarded on its first read.
  if (opaque != ((h.flags & kOpaqueFlag) != 0)) return "its opacity flag does not match its pixels";
  raster.opaque = opaque;
  raster.artSize = {h.artWidth, h.artHeight};
  return "";
}

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset and falls through to the user database.
  if (home && *home) return home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

// A file that closes with an error, or fails to, says so in errno; the disk is full more often
// than not.
std::string LastError() {
  // errno is meaningful here only if it was cleared before the calls being judged, as Write does
  // before writing and again before closing.
  return errno ? std::strerror(errno) : "unknown error";
}

}  // namespace

std::string RasterCache::DefaultFolder() {
  // A variable that is set but empty is treated as unset. The value "off" yields an empty folder,
  // for which Read returns an empty lookup without touching the disk.
  if (const char* chosen = std::getenv(kFolderVariable); chosen && *chosen) {
    std::string value = chosen;
    return value == "off" ? std::string() : value;
  }
  // Relative values of XDG_CACHE_HOME are invalid and are to be ignored.
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  if (cacheHome && cacheHome[0] == '/') return std::string(cacheHome) + "/fennick/art";
  std::string home = HomeDirectory();
  return home.empty() ? std::string() : home + "/.cache/fennick/art";
}

RasterCache::Digest RasterCache::ContentDigest(std::string_view bytes) {
  return Sha256({bytes});
}

std::optional<RasterCache::Digest> RasterCache::FileDigest(const std::string& path,
                                                           std::string& error) {
  std::optional<std::string> bytes = ReadTextFile(path, kMaxArtFileBytes, error);
  if (!bytes) return std::nullopt;
  return ContentDigest(*bytes);
}

RasterCache::Digest RasterCache::KeyOf(const Digest& content, float scale, int maxSide) {
  // Whatever changes the painted pixels belongs in the key: the art, the size, the entry layout
  // and the libraries that paint.
  uint32_t facts[] = {kFormatVersion,
                      rsvg_major_version,
                      rsvg_minor_version,
                      rsvg_micro_version,
                      uint32_t(cairo_version()),
                      uint32_t(maxSide),
                      0};
  // The float's bits are copied, not its value converted: as integers, scales 1.25 and 1.5 would
  // both become 1 and share a key.
  std::memcpy(&facts[6], &scale, sizeof scale);
  return Sha256({"fennick raster",
                 std::string_view(reinterpret_cast<const char*>(content.data()), content.size()),
                 std::string_view(reinterpret_cast<const char*>(facts), sizeof facts)});
}

RasterCache::RasterCache(std::string folder, uintmax_t maxFolderBytes)
    : folder_(std::move(folder)), maxFolderBytes_(maxFolderBytes) {}

// Only the first 16 of the key's 32 bytes form the name, as 32 hex digits. Keys that agree in that
// half share a file, which is why ReadEntry compares the full key from the header.
std::string RasterCache::PathIn(const std::string& folder, const Digest& key) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name;
  for (size_t i = 0; i < 16; ++i) {
    name += kHex[key[i] >> 4];
    name += kHex[key[i] & 15];
  }
  return folder + "/" + name + ".raster";
}

RasterCache::Raster::Raster() = default;

RasterCache::Raster::Raster(Raster&& other) noexcept
    : pixels(other.pixels), artSize(other.artSize), opaque(other.opaque) {
  // Ownership moves with the pointer; left in place, both destructors would free the same surface.
  other.pixels = nullptr;
}

RasterCache::Raster& RasterCache::Raster::operator=(Raster&& other) noexcept {
  // Without this test, moving a raster onto itself would free its pixels and then keep the
  // dangling pointer.
  if (this != &other) {
    if (pixels) SDL_FreeSurface(pixels);
    pixels = other.Take();
    artSize = other.artSize;
    opaque = other.opaque;
  }
  return *this;
}

RasterCache::Raster::~Raster() {
  if (pixels) SDL_FreeSurface(pixels);
}

// Hands the surface to the caller, who must free it from now on; the destructor then finds null.
SDL_Surface* RasterCache::Raster::Take() {
  SDL_Surface* taken = pixels;
  pixels = nullptr;
  return taken;
}

std::optional<RasterCache::Raster> RasterCache::Find(const Digest& key) {
  if (!Enabled()) return std::nullopt;
  return Settle(key, Read(folder_, key));
}

// Writes no log and changes no counter, leaving both to Settle. A file that cannot be opened gives
// neither raster nor problem, which is a plain miss; a file that fails its checks gives a problem
// and no raster.
RasterCache::Lookup RasterCache::Read(const std::string& folder, const Digest& key) {
  Lookup lookup;
  if (folder.empty()) return lookup;
  std::string path = PathIn(folder, key);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return lookup;
  lookup.raster.emplace();
  lookup.problem = ReadEntry(file, path, key, *lookup.raster);
  std::fclose(file);
  if (!lookup.problem.empty()) {
    // ReadEntry may have failed after allocating the surface; the reset frees it.
    lookup.raster.reset();
    return lookup;
  }
  // Marks it as used, for trimming; a folder that cannot be written simply keeps the old time.
  std::error_code ignored;
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
  return lookup;
}

std::optional<RasterCache::Raster> RasterCache::Settle(const Digest& key, Lookup lookup) {
  if (!lookup.problem.empty()) {
    // Discard counts the miss itself, so returning here keeps it from being counted twice.
    Discard(key, lookup.problem);
    return std::nullopt;
  }
  if (lookup.raster)
    ++hits_;
  else
    ++misses_;
  // The raster is a member of the parameter, so it would not be moved out implicitly.
  return std::move(lookup.raster);
}

void RasterCache::Discard(const Digest& key, const std::string& why) {
  std::string path = PathOf(key);
  Log::Error("art cache: " + path + ": " + why + "; ignored, the art is painted again");
  ++misses_;
  std::error_code ignored;
  // If the file cannot be removed, the next lookup of this key meets it and reports it again.
  std::filesystem::remove(path, ignored);
}

void RasterCache::FreeSurface::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

// Takes ownership of `pixels` on every path, so the caller must not use or free the surface
// afterwards, even when this returns false. True means the entry is queued, not that it has
// reached the disk.
bool RasterCache::Store(const Digest& key, Vec2 artSize, SDL_Surface* pixels, bool opaque) {
  ReportWriteFailure();
  Pending entry;
  entry.pixels.reset(pixels);
  // A surface that needs locking is refused because Write reads its memory directly, without
  // SDL_LockSurface.
  if (!Enabled() || !pixels || pixels->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      pixels->w <= 0 || pixels->h <= 0 || SDL_MUSTLOCK(pixels))
    return false;
  Header h;
  h.version = kFormatVersion;
  h.width = uint32_t(pixels->w);
  h.height = uint32_t(pixels->h);
  h.artWidth = artSize.x;
  h.artHeight = artSize.y;
  h.flags = opaque ? kOpaqueFlag : 0;
  h.key = key;
  static_assert(sizeof entry.header == kHeaderBytes);
  WriteHeader(entry.header.data(), h);
  entry.path = PathOf(key);
  // The process id and the counter keep apart two processes, or two stores of one key, writing at
  // the same time. Trim recognises leftovers by the ".raster.tmp" in the name.
  entry.temporary =
      entry.path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(temporaries_++);
  std::lock_guard<std::mutex> lock(mutex_);
  if (!writable_) return false;
  queue_.push_back(std::move(entry));
  // The thread starts with the first accepted entry, so a run that stores nothing neither creates
  // it nor trims the folder.
  if (!writer_.joinable()) writer_ = std::thread([this] { WriteLoop(); });
  wake_.notify_one();
  return true;
}

void RasterCache::Flush() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // Both conditions are needed: the writer takes an entry off the queue before writing it
    // unlocked, so an empty queue can still have a write in progress.
    idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
  }
  ReportWriteFailure();
}

RasterCache::~RasterCache() {
  // Flushing first gets the queued entries written and any failure logged. stopping_ must then be
  // set before the join, or the writer would go on waiting for work.
  Flush();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (writer_.joinable()) writer_.join();
}

void RasterCache::ReportWriteFailure() {
  std::string failure;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping empties the shared string, so a failure is logged once, and the logging itself
    // happens off the lock.
    failure.swap(writeFailure_);
  }
  if (!failure.empty()) Log::Error(failure);
}

void RasterCache::WriteLoop() {
  // Entries are for later runs: the writer takes only time no other thread of the machine
  // wants, so on a few cores it never slows the art being painted or the frame being drawn.
  sched_param idle{};
  // The result is ignored: if the policy is refused, the writer simply runs at its normal
  // priority.
  pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
  // Runs before the lock is taken, so Store can queue meanwhile. The limit is applied only here,
  // so entries written later in this run may exceed it until another run trims.
  Trim(folder_, maxFolderBytes_);
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing left
    Pending entry = std::move(queue_.front());
    queue_.pop_front();
    // After a failure, entries are still taken off the queue but dropped unwritten, so the queue
    // drains and Flush can return.
    if (writable_) {
      writing_ = true;
      lock.unlock();
      std::string failure = Write(folder_, entry);
      lock.lock();
      writing_ = false;
      if (!failure.empty() && writable_) {
        writable_ = false;
        writeFailure_ = "art cache: cannot write " + entry.path + ": " + failure +
                        "; art is painted afresh and not kept for the rest of this run";
      }
    }
    // Stands outside the branch above so that dropped entries wake Flush as well.
    if (queue_.empty()) idle_.notify_all();
  }
}

void RasterCache::Trim(const std::string& folder, uintmax_t maxBytes) {
  namespace fs = std::filesystem;
  struct Found {
    fs::path path;
    fs::file_time_type used;
    uintmax_t bytes;
  };
  std::vector<Found> entries;
  uintmax_t total = 0;
  const auto now = fs::file_time_type::clock::now();
  std::error_code error;
  // A folder that does not exist yet sets `error`, the loop body never runs and the total stays 0.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& p = it->path();
    std::string name = p.filename().string();
    std::error_code fileError;
    fs::file_time_type used = fs::last_write_time(p, fileError);
    if (fileError || !it->is_regular_file(fileError)) continue;
    // A temporary this old was left by a run that crashed or lost its disk mid-write.
    if (name.find(".raster.tmp") != std::string::npos) {
      // A younger temporary may belong to another process that is still writing it, so it is left
      // alone.
      if (now - used > std::chrono::minutes(10)) fs::remove(p, fileError);
      continue;
    }
    if (p.extension() != ".raster") continue;
    uintmax_t bytes = it->file_size(fileError);
    if (fileError) continue;
    entries.push_back({p, used, bytes});
    total += bytes;
  }
  if (total <= maxBytes) return;
  std::sort(entries.begin(), entries.end(),
            [](const Found& a, const Found& b) { return a.used < b.used; });
  // Goes from the least recently used, since Read refreshes an entry's time. With a limit of 100
  // and entries of 50, 40 and 30 from the oldest, only the 50 is removed, leaving 70. A file that
  // could not be removed still counts, so the next one is tried.
  for (const Found& e : entries) {
    if (total <= maxBytes) break;
    std::error_code removeError;
    if (fs::remove(e.path, removeError)) total -= e.bytes;
  }
}

// Returns an empty string on success, otherwise the reason. WriteLoop calls it with the mutex
// released, so it uses only its arguments.
std::string RasterCache::Write(const std::string& folder, Pending& entry) {
  const SDL_Surface* pixels = entry.pixels.get();
  const size_t row = size_t(pixels->w) * 4;
  auto rowAt = [&](int y) {
    return static_cast<const uint8_t*>(pixels->pixels) + size_t(y) * size_t(pixels->pitch);
  };
  Checksum sum;
  sum.Add(entry.header.data(), kChecksumAt);
  // Rows that already touch are summed in place, which spares the packed copy.
  if (size_t(pixels->pitch) == row) {
    sum.Add(rowAt(0), row * size_t(pixels->h));
  } else {
    // The checksum runs over 32-byte blocks, so rows are summed as one run of bytes.
    std::vector<uint8_t> packed(row * size_t(pixels->h));
    for (int y = 0; y < pixels->h; ++y) std::memcpy(packed.data() + row * size_t(y), rowAt(y), row);
    sum.Add(packed.data(), packed.size());
  }
  // Has to come before the header is written out below, or the file would carry no valid checksum.
  Put(entry.header.data() + kChecksumAt, sum.Value());

  std::error_code dirError;
  std::filesystem::create_directories(folder, dirError);
  if (dirError) return "cannot make the folder (" + dirError.message() + ")";
  // Written aside and renamed into place: readers see a whole entry or none.
  std::FILE* file = std::fopen(entry.temporary.c_str(), "wb");
  if (!file) return LastError();
  errno = 0;
  bool written = std::fwrite(entry.header.data(), 1, kHeaderBytes, file) == kHeaderBytes;
  // Writing row by row leaves out the surface's padding, giving the exact length ReadEntry
  // expects.
  for (int y = 0; written && y < pixels->h; ++y)
    written = std::fwrite(rowAt(y), 1, row, file) == row;
  std::string failure = written ? "" : LastError();
  errno = 0;
  // fclose flushes what is still buffered, so a full disk may show up only here. It is called even
  // after a failed write, but then the earlier reason is kept.
  if (std::fclose(file) != 0 && written) {
    written = false;
    failure = LastError();
  }
  std::error_code ignored;
  if (!written) {
    std::filesystem::remove(entry.temporary, ignored);
    return failure;
  }
  // Both names are in the same folder, so the rename stays on one filesystem; it replaces any
  // entry already stored under this key.
  if (std::rename(entry.temporary.c_str(), entry.path.c_str()) != 0) {
    failure = LastError();
    std::filesystem::remove(entry.temporary, ignored);
    return failure;
  }
  return "";
}

}  // namespace fen
