/*
 * Feeds JSON text to the sheet and atlas parsers and checks both the value they return and the
 * errors they log. Bad entries are reported in a static log shared by all the tests, while the
 * returned value holds what could be kept; in these cases a sheet is missing altogether only when
 * the text is not a JSON object. A grid takes two steps: ParseSheet reads the counts, and
 * GridFrames cuts the frames once it is told the image size.
 */
#include "engine/gfx/SpriteMetadata.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace fen {
namespace {

class SpriteMetadataTest : public ::testing::Test {
 protected:
  // Lines left by an earlier test would break the checks for an empty log or for exactly one line.
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
};

TEST_F(SpriteMetadataTest, ReadsASidecarWithNamedAndNumberedFrames) {
  auto sheet = SpriteMetadata::ParseSheet(R"({
    "pixelsPerUnit": 64, "pivot": [0.5, 0],
    "frames": [{"name": "idle", "rect": [0, 0, 32, 48]},
               {"rect": [32, 0, 32, 48], "pivot": [0.25, 0.75], "pixelsPerUnit": 32}]})",
                                          "hero.sprite.json");
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(Log::Lines().empty());
  EXPECT_EQ(sheet->pixelsPerUnit, 64);
  EXPECT_EQ(sheet->pivot, (Vec2{0.5f, 0}));
  ASSERT_EQ(sheet->frames.size(), 2u);
  EXPECT_EQ(sheet->frames[0].name, "idle");
  EXPECT_FALSE(sheet->frames[0].pivot);  // falls back to the sheet's
  // A frame without a name is called after its index, counted from 0, so the second frame becomes
  // "1".
  EXPECT_EQ(sheet->frames[1].name, "1");
  EXPECT_EQ(sheet->frames[1].rect->x, 32);
  EXPECT_EQ(*sheet->frames[1].pivot, (Vec2{0.25f, 0.75f}));
  EXPECT_EQ(*sheet->frames[1].pixelsPerUnit, 32);
}

TEST_F(SpriteMetadataTest, CutsAGridIntoCellsRowByRow) {
  auto sheet = SpriteMetadata::ParseSheet(R"({"grid": {"columns": 3, "rows": 2, "count": 4}})",
                                          "run.sprite.json");
  ASSERT_TRUE(sheet);
  // The cell size comes from the image: 96 / 3 columns = 32 wide and 40 / 2 rows = 20 high. The
  // count of 4 leaves out the last two of the six cells.
  auto frames = SpriteMetadata::GridFrames(*sheet, {96, 40});
  ASSERT_EQ(frames.size(), 4u);
  // Frame 2 ends the first row at x = 2 * 32 = 64; frame 3 wraps to column 0 of the second row, at
  // y = 20.
  EXPECT_EQ(frames[2].rect->x, 64);
  EXPECT_EQ(frames[3].name, "3");
  EXPECT_EQ(frames[3].rect->x, 0);
  EXPECT_EQ(frames[3].rect->y, 20);
  EXPECT_EQ(frames[3].rect->w, 32);
  EXPECT_EQ(frames[3].rect->h, 20);
}

// A grid's cell count is checked in 64 bits against a frame cap, and against the image: a
// 100000 x 100000 grid overflowed an int, 46340 x 46340 asked for billions of frames.
TEST_F(SpriteMetadataTest, HugeGridsAreRefusedBeforeAnyFrameIsMade) {
  // 46340 squared is 2147395600, just under the int limit of 2147483647, so an overflow check
  // alone would let it through and the cap has to refuse it. 64 x 64 is exactly 4096 and still
  // allowed, which pins the cap as inclusive.
  const struct {
    const char* grid;
    Vec2 art;
    size_t frames;
    const char* error;  // empty: none
  } cases[] = {
      {.grid = R"({"columns": 100000, "rows": 100000})",
       .art = {96, 40},
       .frames = 0,
       .error = "run.sprite.json: grid: 100000 x 100000 cells is more than 4096 frames"},
      {.grid = R"({"columns": 46340, "rows": 46340})",
       .art = {96, 40},
       .frames = 0,
       .error = "run.sprite.json: grid: 46340 x 46340 cells is more than 4096 frames"},
      {.grid = R"({"columns": 64, "rows": 64})", .art = {4096, 4096}, .frames = 4096, .error = ""},
      // Cells narrower than a pixel of the image make no frames.
      {.grid = R"({"columns": 97, "rows": 1})", .art = {96, 40}, .frames = 0, .error = ""},
  };
  for (const auto& c : cases) {
    Log::Clear();
    auto sheet =
        SpriteMetadata::ParseSheet(std::string(R"({"grid": )") + c.grid + "}", "run.sprite.json");
    // A refused grid does not fail the whole sheet: the refusal shows as zero frames and a logged
    // error.
    ASSERT_TRUE(sheet) << c.grid;
    EXPECT_EQ(SpriteMetadata::GridFrames(*sheet, c.art).size(), c.frames) << c.grid;
    if (*c.error) {
      EXPECT_TRUE(Log::ContainsError(c.error)) << c.grid;
    }
  }
}

TEST_F(SpriteMetadataTest, ReportsBadEntriesByFileAndPlaceAndKeepsTheRest) {
  // Here parsed says whether a sheet comes back at all, and frames how many entries survive. A bad
  // rect drops its frame, but an unknown key such as "pivto" is only reported and its frame stays.
  const struct {
    const char* text;
    const char* error;
    bool parsed;
    size_t frames;
  } cases[] = {
      {R"({"pixelsPerUnit": 0})", "art/a.sprite.json: pixelsPerUnit: must be greater than 0", true,
       0},
      {R"({"pixelsPerUnit": "big"})", "art/a.sprite.json: pixelsPerUnit: expected a number", true,
       0},
      {R"({"pivot": [0.5]})", "art/a.sprite.json: pivot: expected [x, y]", true, 0},
      {R"({"frames": [{"rect": [0, 0, 10]}, {"rect": [0, 0, 4, 4]}]})",
       "art/a.sprite.json: frames[0].rect: expected [x, y, width, height]", true, 1},
      {R"({"frames": [{"rect": [0, 0, -1, 10]}]})",
       "frames[0].rect: width and height must be greater than 0", true, 0},
      {R"({"frames": [{"rect": [0, 0, 4, "4"]}]})", "frames[0].rect[3]: expected a number", true,
       0},
      {R"({"frames": [{"name": "a"}]})", "frames[0]: a frame needs a rect", true, 0},
      {R"({"frames": [{"rect": [0, 0, 4, 4], "pivto": [0, 0]}]})", "frames[0].pivto: unknown key",
       true, 1},
      {R"({"frames": {"a": 1}})", "frames: expected an array", true, 0},
      {R"({"grid": {"columns": 2}})", "grid: needs columns and rows", true, 0},
      {R"({"grid": {"columns": 2.5, "rows": 1}})", "grid.columns: expected a whole number", true,
       0},
      {R"({"frames": [{"rect": [0, 0, 4, 4]}], "grid": {"columns": 2, "rows": 2}})",
       "use either frames or grid", true, 1},
      {R"({"pixelPerUnit": 50})", "art/a.sprite.json: pixelPerUnit: unknown key", true, 0},
      {R"([1, 2])", "art/a.sprite.json: expected a JSON object", false, 0},
      {R"({"frames": [)", "art/a.sprite.json: not valid JSON", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Log::Clear();
    auto sheet = SpriteMetadata::ParseSheet(c.text, "art/a.sprite.json");
    // Several expected texts leave out the file name, so a match on part of the message is enough.
    // The log is tested for emptiness first because Lines()[0] on an empty list would be
    // undefined.
    EXPECT_TRUE(Log::ContainsError(c.error))
        << (Log::Lines().empty() ? "no error" : Log::Lines()[0].text);
    // One mistake gives one line: a frame dropped for its negative width is not reported a second
    // time for lacking a rect.
    EXPECT_EQ(Log::Lines().size(), 1u);
    ASSERT_EQ(sheet.has_value(), c.parsed);
    if (sheet) {
      EXPECT_EQ(sheet->frames.size(), c.frames);
      // No grid is kept in any of these cases: one with only columns is dropped whole, and when
      // both frames and grid are given the frames win.
      EXPECT_EQ(sheet->gridColumns, 0);
    }
  }
}

TEST_F(SpriteMetadataTest, AnAtlasNamesSpritesOverOneOrMoreImages) {
  auto atlas = SpriteMetadata::ParseAtlas(R"({
    "image": "props.svg", "pixelsPerUnit": 50,
    "sprites": {"crate": {"rect": [0, 0, 50, 50]},
                "sign": {"image": "sign.png", "pivot": [0.5, 0]},
                "lost": {"image": ""},
                "odd": {"rect": [0, 0, 5, 5], "name": "x"}}})",
                                          "art/props.atlas.json");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->pixelsPerUnit, 50);
  ASSERT_EQ(atlas->frames.size(), 3u);  // "odd" is kept; its unknown key is only reported
  // An empty image name is an error of its own and does not fall back to the atlas's "props.svg",
  // so "lost" is the one entry of four that is dropped.
  EXPECT_TRUE(
      Log::ContainsError("art/props.atlas.json: sprites.lost.image: expected a non-empty string"));
  EXPECT_TRUE(Log::ContainsError("art/props.atlas.json: sprites.odd.name: unknown key"));
  // Frames are looked up by name, so the test does not depend on the order in which the atlas
  // lists them.
  for (const FrameMeta& f : atlas->frames) {
    if (f.name == "crate") {
      // The crate names no image of its own and takes the atlas's.
      EXPECT_EQ(f.image, "props.svg");
    }
    if (f.name == "sign") {
      EXPECT_EQ(f.image, "sign.png");
      EXPECT_FALSE(f.rect);  // the whole image
    }
  }
}

TEST_F(SpriteMetadataTest, AnAtlasEntryWithoutAnyImageIsRefused) {
  auto atlas = SpriteMetadata::ParseAtlas(R"({"sprites": {"ghost": {"rect": [0, 0, 5, 5]}}})",
                                          "a.atlas.json");
  // The atlas itself still parses; only the entry that has neither its own image nor a shared one
  // is left out.
  ASSERT_TRUE(atlas);
  EXPECT_TRUE(atlas->frames.empty());
  EXPECT_TRUE(Log::ContainsError("a.atlas.json: sprites.ghost: no image"));
  Log::Clear();
  EXPECT_TRUE(SpriteMetadata::ParseAtlas(R"({"image": "a.png"})", "b.atlas.json"));
  EXPECT_TRUE(Log::ContainsError("b.atlas.json: sprites: expected an object"));
}

}  // namespace
}  // namespace fen
