/*
 * Checks that art rasterised once is stored in a folder and reused by a later start, and that a
 * stored entry which cannot be trusted costs a repaint and never wrong pixels. The fixture makes a
 * fresh temporary folder and an offscreen device. Start then builds a library over that folder,
 * loads one sprite and waits for the cache's writer, so the next Start finds finished files. Tests
 * tell a hit from a repaint by the library's raster count, and compare kept pixels, the files on
 * disk and the shared log. The last test covers how environment variables choose the folder.
 */
#include "engine/gfx/RasterCache.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "GfxTestSupport.h"
#include "engine/base/Log.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/Texture.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

// The rectangle stops at column 30 of 40, so the strip on the right stays fully transparent. The
// half-transparent circle spans columns 12 to 28 and so blends over the rectangle alone. At 100
// pixels per world unit the art is painted 40x20.
constexpr const char* kArt =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
    R"(<rect width="30" height="20" fill="#204080"/><circle cx="20" cy="10" r="8" )"
    R"(fill="#f0c020" fill-opacity="0.5"/></svg>)";

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and a
// library started next reads the full contents.
void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Each "run" is a new sprite library over the same art folder and cache folder, as a new start
// of the game would be.
class RasterCacheTest : public ::testing::Test {
 protected:
  // The log is shared by the whole process, so it is cleared here for the tests that expect it to
  // stay empty. The cache folder is only named, not created: a test may put something else at that
  // path first.
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
    // X's.
    char pattern[] = "/tmp/fen_raster_cache_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    cacheDir = root / "cache";
    WriteBytes(root / "art.svg", kArt);
    device = GraphicsDevice::CreateOffscreen(64, 64);
    ASSERT_NE(device, nullptr);
  }
  // The error_code overloads keep a failed clean-up from throwing. Owner rights are added back
  // first, since a folder without them could not be emptied.
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root, ignored);
  }

  struct Run {
    std::unique_ptr<SpriteLibrary> library;
    const Texture* texture = nullptr;
  };
  // How a run's library works: a window's keeps no pixels in memory and paints on workers.
  struct Way {
    bool keepPixels = true, inBackground = false, cached = true;
  };
  // An overload stands in for a default argument: common compilers reject Way{} there, as its
  // member initialisers are needed before the enclosing class is complete. Inside a function body
  // they are available.
  Run Start(float pixelsPerWorldUnit = 100, const std::string& name = "art.svg") {
    return Start(pixelsPerWorldUnit, name, Way{});
  }
  // The library is fully configured before Get, which is what loads or paints the sprite. Ready
  // has to be true straight after it, even when painting runs in the background, so that the
  // texture can be examined. cacheLimit is read on each call, so a test can change it between
  // runs.
  Run Start(float pixelsPerWorldUnit, const std::string& name, Way way) {
    Run run;
    run.library = std::make_unique<SpriteLibrary>(device->Sdl(), root.string());
    run.library->SetKeepPixels(way.keepPixels);
    run.library->SetPixelsPerWorldUnit(pixelsPerWorldUnit);
    if (way.cached)
      run.library->SetRasterCache(std::make_unique<RasterCache>(cacheDir.string(), cacheLimit));
    run.library->SetPaintInBackground(way.inBackground);
    const Sprite* sprite = run.library->Get(name);
    EXPECT_FALSE(sprite->placeholder);
    EXPECT_TRUE(run.library->Ready(*sprite));
    run.texture = sprite->texture;
    // Entries are written on a thread of their own.
    if (way.cached) run.library->GetRasterCache()->Flush();
    return run;
  }

  // Lists whatever is in the folder, temporary files included, in no particular order. If the
  // folder is missing or is a plain file, the error is dropped and the list is empty.
  std::vector<fs::path> Entries() const {
    std::vector<fs::path> found;
    std::error_code ignored;
    for (const auto& e : fs::directory_iterator(cacheDir, ignored)) found.push_back(e.path());
    return found;
  }

  fs::path root, cacheDir;
  uintmax_t cacheLimit = RasterCache::kMaxFolderBytes;
  // Runs are locals of the test bodies, so their libraries are destroyed before the device whose
  // renderer they were given.
  std::unique_ptr<GraphicsDevice> device;
};

TEST_F(RasterCacheTest, ALaterRunTakesTheSamePixelsFromTheCacheWithoutPainting) {
  Run first = Start();
  EXPECT_EQ(first.library->RasterCount(), 1);
  std::vector<fs::path> entries = Entries();
  ASSERT_EQ(entries.size(), 1u);  // written aside and renamed: no temporary file is left
  EXPECT_EQ(entries[0].extension(), ".raster");
  // A 72-byte header, then four bytes a pixel: 72 + 3200 = 3272 bytes.
  EXPECT_EQ(fs::file_size(entries[0]), 72u + 40 * 20 * 4);

  Run second = Start();
  EXPECT_EQ(second.library->RasterCount(), 0);
  EXPECT_EQ(second.library->GetRasterCache()->Hits(), 1);
  EXPECT_EQ(second.texture->ArtWidth(), 40);
  EXPECT_EQ(second.texture->ArtHeight(), 20);
  EXPECT_EQ(second.texture->Width(), 40);
  EXPECT_FALSE(second.texture->Opaque());  // the uncovered strip came back transparent
  EXPECT_EQ(gfxtest::KeptPixels(*second.texture), gfxtest::KeptPixels(*first.texture));
  EXPECT_TRUE(Log::Lines().empty());
}

// A library hands its painted pixels on to the cache's writer once they are uploaded (a copy
// of them when it keeps them in memory too): what it stores must be what it painted, however
// it painted.
TEST_F(RasterCacheTest, WhatALibraryStoresIsWhatItPaintedHoweverItWorks) {
  // The reference is painted with no cache at all. The temporary Run lives until the end of this
  // statement, so its library still exists while the pixels are copied out.
  const std::vector<uint8_t> painted =
      gfxtest::KeptPixels(*Start(100, "art.svg", {.cached = false}).texture);
  ASSERT_FALSE(painted.empty());
  const Way ways[] = {{.keepPixels = false, .inBackground = false},
                      {.keepPixels = false, .inBackground = true},
                      {.keepPixels = true, .inBackground = false},
                      {.keepPixels = true, .inBackground = true}};
  for (const Way& way : ways) {
    SCOPED_TRACE(std::string(way.keepPixels ? "kept" : "not kept") +
                 (way.inBackground ? ", in the background" : ", at once"));
    // Without this the second way would find the entry of the first and paint nothing.
    fs::remove_all(cacheDir);
    Run first = Start(100, "art.svg", way);
    EXPECT_EQ(first.library->RasterCount(), 1);
    if (way.keepPixels) {
      EXPECT_EQ(gfxtest::KeptPixels(*first.texture), painted);
    }
    // The default way keeps pixels, so the stored entry can be compared even when the run that
    // wrote it kept none.
    Run second = Start();
    EXPECT_EQ(second.library->GetRasterCache()->Hits(), 1);
    EXPECT_EQ(gfxtest::KeptPixels(*second.texture), painted);
  }
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(RasterCacheTest, ChangedArtOrAnotherScaleIsPaintedAndKeptBesideTheOld) {
  Run first = Start();
  Run zoomed = Start(150);  // a new key: painted at 60x30, not the 40x20 entry stretched
  EXPECT_EQ(zoomed.library->RasterCount(), 1);
  EXPECT_EQ(zoomed.texture->Width(), 60);
  EXPECT_EQ(Entries().size(), 2u);

  // The replacement has the same length, so name and file size stay the same and only the content
  // can reveal the edit.
  std::string edited = kArt;
  edited.replace(edited.find("#204080"), 7, "#ff0000");
  WriteBytes(root / "art.svg", edited);
  Run repainted = Start();
  EXPECT_EQ(repainted.library->RasterCount(), 1);
  EXPECT_NE(gfxtest::KeptPixels(*repainted.texture), gfxtest::KeptPixels(*first.texture));
  const SDL_Surface* s = repainted.texture->Pixels();
  // The pixel is read as one ARGB8888 value: alpha ff, red ff, green and blue 00.
  EXPECT_EQ(static_cast<const uint32_t*>(s->pixels)[0], 0xffff0000u);  // the new red corner
  EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(RasterCacheTest, ARezoomLaterInTheRunPaintsArtThatCameFromTheCache) {
  Start();
  Run run = Start();  // from the cache: the file was never parsed
  ASSERT_EQ(run.library->RasterCount(), 0);
  // The loaded sprite is repainted inside this call, as this run does not paint in the background.
  // run.texture stays the same object and only its raster size changes, from 40 to 80 pixels,
  // while the art size remains 40.
  run.library->SetPixelsPerWorldUnit(200);
  EXPECT_EQ(run.library->RasterCount(), 1);
  EXPECT_EQ(run.texture->Width(), 80);
  EXPECT_EQ(run.texture->ArtWidth(), 40);
  run.library->SetPixelsPerWorldUnit(100);  // back to a size the cache holds
  EXPECT_EQ(run.library->RasterCount(), 1);
  EXPECT_EQ(run.texture->Width(), 40);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(RasterCacheTest, AWholeEntryOfTheWrongSizeForItsArtIsThrownOut) {
  std::string error;
  std::optional<RasterCache::Digest> content =
      RasterCache::FileDigest((root / "art.svg").string(), error);
  ASSERT_TRUE(content) << error;
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  {
    // The entry goes under the very key that Start() looks up: this content at scale 1, which is
    // 100 pixels per unit. Its header and checksum agree with its 10x10 pixels, so only a
    // comparison with the 40x20 art can reject it.
    RasterCache cache(cacheDir.string());
    ASSERT_TRUE(cache.Store(RasterCache::KeyOf(*content, 1.0f, SpriteLibrary::kMaxTextureSize),
                            {40, 20}, small));
  }

  Run run = Start();
  EXPECT_EQ(run.library->RasterCount(), 1);
  EXPECT_EQ(run.texture->Width(), 40);
  EXPECT_TRUE(Log::ContainsError("does not match its art"));
  EXPECT_EQ(Start().library->RasterCount(), 0);  // and the painted one took its place
}

TEST_F(RasterCacheTest, OpacityComesBackWithTheEntryAndIsCheckedAgainstItsPixels) {
  WriteBytes(root / "solid.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8">)"
                                 R"(<rect width="16" height="8" fill="#10c060"/></svg>)");
  Start(100, "solid.svg");
  Run solid = Start(100, "solid.svg");
  EXPECT_EQ(solid.library->RasterCount(), 0);
  EXPECT_TRUE(solid.texture->Opaque());

  // An entry that claims opacity its pixels do not have, whole and checksummed otherwise.
  Run first = Start();
  std::vector<uint8_t> pixels = gfxtest::KeptPixels(*first.texture);
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  // The kept pixels are packed at 40 * 4 = 160 bytes a row, but a surface's pitch may be larger,
  // so rows are copied one at a time.
  for (int y = 0; y < 20; ++y)
    std::memcpy(static_cast<uint8_t*>(copy->pixels) + size_t(y) * copy->pitch,
                pixels.data() + size_t(y) * 160, 160);
  std::string error;
  std::optional<RasterCache::Digest> content =
      RasterCache::FileDigest((root / "art.svg").string(), error);
  {
    RasterCache cache(cacheDir.string());
    // The last argument claims the pixels are opaque, which the transparent strip contradicts.
    ASSERT_TRUE(cache.Store(RasterCache::KeyOf(*content, 1.0f, SpriteLibrary::kMaxTextureSize),
                            {40, 20}, copy, true));
  }
  Log::Clear();
  Run lied = Start();
  EXPECT_EQ(lied.library->RasterCount(), 1);
  EXPECT_FALSE(lied.texture->Opaque());
  EXPECT_TRUE(Log::ContainsError("opacity flag does not match")) << Log::Lines().at(0).text;
}

struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
  const char* logged;  // a fragment of the one line that reports it
};

// Overwrites four bytes in the machine's own byte order. The bytes must reach at least to at + 4.
// The cases below use offset 8 for the format, 12 and 16 for width and height, and 28 for the
// flags.
void PutU32(std::string& bytes, size_t at, uint32_t value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST_F(RasterCacheTest, ADamagedEntryIsReportedOnceIgnoredAndRewritten) {
  // The expected messages also pin the order of the checks: a bad format, size or flag must be
  // named as such and not as a wrong length or checksum. Halving the 3272 bytes leaves 1636, so
  // the header survives and the length is at fault. Swapping 40x20 to 20x40 keeps 800 pixels and
  // passes the length check, so the checksum has to cover the dimensions too.
  const Damage cases[] = {
      {.name = "empty", .apply = [](std::string& b) { b.clear(); }, .logged = "header"},
      {.name = "cut inside the header",
       .apply = [](std::string& b) { b.resize(30); },
       .logged = "header"},
      {.name = "cut inside the pixels",
       .apply = [](std::string& b) { b.resize(b.size() / 2); },
       .logged = "bytes, not the"},
      {.name = "a byte too long",
       .apply = [](std::string& b) { b += 'x'; },
       .logged = "bytes, not the"},
      {.name = "not an entry",
       .apply = [](std::string& b) { b[0] = 'X'; },
       .logged = "not an art cache entry"},
      {.name = "another format",
       .apply = [](std::string& b) { PutU32(b, 8, 99); },
       .logged = "format 99"},
      {.name = "another size, pixels to match",
       .apply = [](std::string& b) { PutU32(b, 12, 20), PutU32(b, 16, 40); },
       .logged = "checksum"},
      {.name = "an absurd size",
       .apply = [](std::string& b) { PutU32(b, 12, 1u << 30); },
       .logged = "out of range"},
      {.name = "a pixel changed",
       .apply = [](std::string& b) { b[b.size() - 7] ^= 0x10; },
       .logged = "checksum"},
      {.name = "another key",
       .apply = [](std::string& b) { b[40] ^= 1; },
       .logged = "made for other art"},
      {.name = "flags of a later format",
       .apply = [](std::string& b) { PutU32(b, 28, 4); },
       .logged = "unknown flags"},
  };
  Run first = Start();
  const fs::path entry = Entries().at(0);
  const std::string good = ReadBytes(entry);
  // Each case starts again from the good bytes and writes to the same path, because unchanged art
  // at the same scale maps to the same file.
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    std::string bad = good;
    d.apply(bad);
    WriteBytes(entry, bad);
    Log::Clear();

    Run damaged = Start();
    EXPECT_EQ(damaged.library->RasterCount(), 1);
    EXPECT_EQ(gfxtest::KeptPixels(*damaged.texture), gfxtest::KeptPixels(*first.texture));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find(entry.string()), std::string::npos);
    EXPECT_TRUE(Log::ContainsError(d.logged)) << Log::Lines()[0].text;
    // Comparing whole files requires that an entry holds nothing that varies between runs, such as
    // a time.
    EXPECT_EQ(ReadBytes(entry), good);  // rewritten whole

    Run after = Start();
    EXPECT_EQ(after.library->RasterCount(), 0);
  }
}

TEST_F(RasterCacheTest, AFolderThatCannotBeWrittenCostsOnlyTheCache) {
  WriteBytes(root / "other.svg", kArt);
  // A plain file in the folder's place makes writing fail even for root, which permission bits
  // would not stop.
  WriteBytes(cacheDir, "a file where the folder should be");
  Run run = Start();
  const Sprite* other = run.library->Get("other.svg");
  // Start flushed before this second sprite was asked for, so its own failed write must be waited
  // for before the log lines are counted.
  run.library->GetRasterCache()->Flush();
  EXPECT_FALSE(other->placeholder);
  EXPECT_EQ(run.library->RasterCount(), 2);
  EXPECT_EQ(gfxtest::KeptPixels(*other->texture), gfxtest::KeptPixels(*run.texture));
  ASSERT_EQ(Log::Lines().size(), 1u);  // one line, not one per file
  EXPECT_TRUE(Log::ContainsError("art cache: cannot write"));
  EXPECT_TRUE(fs::is_regular_file(cacheDir));
}

TEST_F(RasterCacheTest, AFullFolderLosesTheEntriesUsedLongestAgoAndNothingElse) {
  Start(100);
  Start(150);
  Start(200);
  ASSERT_EQ(Entries().size(), 3u);
  // Finds an entry by the width in its header, as file names do not show it. Scales 100, 150, 200
  // and 250 give widths 40, 60, 80 and 100. An empty path means that entry is gone.
  auto entryOfWidth = [&](uint32_t width) {
    for (const fs::path& p : Entries()) {
      std::string bytes = ReadBytes(p);
      uint32_t w = 0;
      std::memcpy(&w, bytes.data() + 12, 4);
      if (w == width) return p;
    }
    return fs::path();
  };
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  for (const fs::path& p : Entries()) fs::last_write_time(p, longAgo);
  // Must follow the loop, which would otherwise overwrite it. The 40-pixel entry is now three
  // hours old and the others two.
  fs::last_write_time(entryOfWidth(40), longAgo - std::chrono::hours(1));
  Start(150);  // a hit marks the 60-pixel entry as used: now the newest
  WriteBytes(cacheDir / "notes.txt", "not the cache's");
  const fs::path leftover = cacheDir / "0123.raster.tmp99-0";  // from a run that crashed
  WriteBytes(leftover, "half");
  fs::last_write_time(leftover, longAgo);

  // Room for two entries: the run that writes the 250-scale one first trims the folder.
  cacheLimit = fs::file_size(entryOfWidth(60)) + fs::file_size(entryOfWidth(80));
  // The limit is 7272 + 12872 = 20144 bytes. The three entries total 23416, and dropping the
  // 40-pixel one (3272) lands exactly on the limit, so trimming must stop there. The notes file
  // must not count, or the 80-pixel entry would go as well. The new 100-pixel entry is written
  // after the trim and may take the folder over the limit.
  Start(250);
  EXPECT_TRUE(entryOfWidth(40).empty());  // used longest ago, and removing it was enough
  EXPECT_FALSE(entryOfWidth(60).empty());
  EXPECT_FALSE(entryOfWidth(80).empty());
  EXPECT_FALSE(entryOfWidth(100).empty());
  EXPECT_TRUE(fs::exists(cacheDir / "notes.txt"));
  EXPECT_FALSE(fs::exists(leftover));
}

// Sets a variable, or unsets it for a null value, and puts the former state back on destruction.
// The old value is copied because setenv may invalidate what getenv returned, and the optional
// keeps "was unset" apart from "was empty". The name is held by pointer and must outlive the
// object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(RasterCacheFolderTest, TheEnvironmentMovesOrDisablesTheCache) {
  struct Case {
    const char* chosen;
    const char* cacheHome;
    const char* home;
    std::string folder;
  };
  // A relative cache home is passed over in favour of the home folder, while an explicitly chosen
  // folder is used as it is, with no subfolder appended.
  const Case cases[] = {
      {.chosen = nullptr, .cacheHome = "/c", .home = "/h", .folder = "/c/fennick/art"},
      {.chosen = nullptr, .cacheHome = "relative", .home = "/h", .folder = "/h/.cache/fennick/art"},
      {.chosen = nullptr, .cacheHome = nullptr, .home = "/h", .folder = "/h/.cache/fennick/art"},
      {.chosen = "/elsewhere", .cacheHome = "/c", .home = "/h", .folder = "/elsewhere"},
      {.chosen = "off", .cacheHome = "/c", .home = "/h", .folder = ""},
  };
  for (const Case& c : cases) {
    // All three variables are set or unset in every case, so the machine's own environment cannot
    // affect the result. They are restored at the end of each pass.
    ScopedEnv chosen(RasterCache::kFolderVariable, c.chosen);
    ScopedEnv cacheHome("XDG_CACHE_HOME", c.cacheHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(RasterCache::DefaultFolder(), c.folder)
        << (c.chosen ? c.chosen : "-") << " " << (c.cacheHome ? c.cacheHome : "-");
  }
}

}  // namespace
}  // namespace fen
