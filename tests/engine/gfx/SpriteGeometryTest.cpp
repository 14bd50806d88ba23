/*
 * Checks how SpriteSheets turns a name such as "file", "file#frame" or "atlas#entry" into an
 * image, a rect, a pivot and a scale, without a renderer. Quiet sheets, the default, put the cause
 * of a failure in the caller's error string; reporting ones log it and leave that string empty.
 * The log is shared state that many checks read, so the base fixture clears it before each test.
 * The derived fixture adds a temporary folder of faulty files.
 */
#include "engine/gfx/SpriteGeometry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "GfxTestSupport.h"
#include "engine/base/Log.h"

namespace fen {
namespace {

using gfxtest::FixtureDir;

class SpriteGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }

  static void ExpectRect(const Rect& r, Rect want) {
    EXPECT_FLOAT_EQ(r.x, want.x);
    EXPECT_FLOAT_EQ(r.y, want.y);
    EXPECT_FLOAT_EQ(r.w, want.w);
    EXPECT_FLOAT_EQ(r.h, want.h);
  }
};

TEST_F(SpriteGeometryTest, FramesGridsAndAtlasEntriesAreMeasuredWithoutARenderer) {
  SpriteSheets sheets(FixtureDir());
  std::string error;

  auto right = sheets.Measure("flag#right", error);
  ASSERT_TRUE(right) << error;
  // The name was given without an extension, and the result holds the file it was resolved to.
  EXPECT_EQ(right->image, "flag.svg");
  ExpectRect(right->rect, {32, 0, 32, 32});
  EXPECT_FLOAT_EQ(right->pivot.x, 0);
  // 32 pixels at 100 pixels per unit.
  EXPECT_FLOAT_EQ(right->WorldSize().x, 0.32f);

  // The grid's last cell, with the sidecar's pivot and scale.
  auto cell = sheets.Measure("quads.png#3", error);
  ASSERT_TRUE(cell) << error;
  // Cells count along the rows: in an 8 x 8 image of 4 x 4 cells, index 3 is column 1 of row 1, at
  // (4, 4).
  ExpectRect(cell->rect, {4, 4, 4, 4});
  EXPECT_FLOAT_EQ(cell->pivot.y, 0);
  EXPECT_FLOAT_EQ(cell->pixelsPerUnit, 8);

  // An entry without a rect is its whole image; one without a pivot takes the atlas's.
  auto tiles = sheets.Measure("props.atlas.json#tiles", error);
  ASSERT_TRUE(tiles) << error;
  EXPECT_EQ(tiles->path, FixtureDir() + "/quads.png");
  ExpectRect(tiles->rect, {0, 0, 8, 8});
  EXPECT_FLOAT_EQ(tiles->pivot.x, 0.5f);
  EXPECT_FLOAT_EQ(tiles->pixelsPerUnit, 4);
  auto flagRight = sheets.Measure("props.atlas.json#flag_right", error);
  ASSERT_TRUE(flagRight) << error;
  // The scale is settled for each entry: 32 here, 4 for the tiles of the same atlas.
  EXPECT_FLOAT_EQ(flagRight->pixelsPerUnit, 32);
  EXPECT_FLOAT_EQ(flagRight->pivot.x, 1);

  EXPECT_FALSE(sheets.Measure("props.atlas.json#outside", error));
  EXPECT_NE(error.find("has no usable sprite 'outside'"), std::string::npos) << error;
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SpriteGeometryTest, EachImageIsReadOnceWhateverAsksForIt) {
  // The sprite library loads textures in the reader, so a second read would load one twice.
  std::map<std::string, int> reads;
  SpriteSheets sheets(
      FixtureDir(), false,
      [&](const std::string& path, const SheetMeta& sheet, Vec2& art, std::string& error) {
        // Counts by bare file name, so the expected map does not depend on where the fixtures are.
        ++reads[path.substr(path.find_last_of('/') + 1)];
        return SpriteSheets::ReadArtSize(path, sheet, art, error);
      });
  std::string error;
  // The results do not matter here, only which files the reader is asked for.
  for (const char* name :
       {"flag.svg", "flag", "flag.svg#left", "flag.svg#1", "props.atlas.json#flag_right",
        "props.atlas.json#tiles", "quads.png#0", "missing.svg", "missing.svg#0"})
    sheets.Measure(name, error);
  // The whole map is compared, so it also shows that the reader is never called for a file that
  // does not exist.
  EXPECT_EQ(reads, (std::map<std::string, int>{{"flag.svg", 1}, {"quads.png", 1}}));
}

class SpriteGeometryProblemTest : public SpriteGeometryTest {
 protected:
  void SetUp() override {
    SpriteGeometryTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("fen_geometry_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    Write("box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
    // The image is 10 x 10: "wide" reaches x = 20 and lies outside, while the unnamed frame ends
    // exactly at its corner.
    Write("box.sprite.json",
          R"({"frames": [{"name": "wide", "rect": [0, 0, 20, 5]}, {"rect": [5, 5, 5, 5]}]})");
    // The atlas itself can be read, but the image it names is not there.
    Write("lost.atlas.json", R"({"image": "gone.svg", "sprites": {"x": {}}})");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
  }

  std::filesystem::path dir;
};

TEST_F(SpriteGeometryProblemTest, QuietSheetsPutTheCauseInTheErrorAndLogNothing) {
  SpriteSheets sheets(dir.string());
  std::string error;
  // The frame outside the image is dropped, so the second frame is index 0.
  auto first = sheets.Measure("box.svg#0", error);
  ASSERT_TRUE(first) << error;
  EXPECT_FLOAT_EQ(first->rect.x, 5);
  // A dropped frame cannot be found by its name either.
  EXPECT_FALSE(sheets.Measure("box.svg#wide", error));
  EXPECT_NE(error.find("has no frame 'wide'"), std::string::npos) << error;
  EXPECT_FALSE(sheets.Measure("lost.atlas.json#x", error));
  EXPECT_NE(error.find("has no usable sprite 'x'"), std::string::npos) << error;
  // The same string also carries the cause beneath, the image that the atlas could not find.
  EXPECT_NE(error.find("gone.svg: no such file"), std::string::npos) << error;
  EXPECT_FALSE(sheets.Measure("gone.atlas.json#x", error));
  EXPECT_NE(error.find("gone.atlas.json: cannot read sprite atlas"), std::string::npos) << error;
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SpriteGeometryProblemTest, ReportingSheetsLogEachBadFileOnceAndLeaveTheErrorEmpty) {
  SpriteSheets sheets(dir.string(), true);
  std::string error;
  // One bad frame does not spoil the image: measuring succeeds and the fault goes to the log.
  ASSERT_TRUE(sheets.Measure("box.svg", error));
  EXPECT_TRUE(Log::ContainsError("box.sprite.json: frames[0]: rect [0, 0, 20, 5] lies outside"));
  for (int i = 0; i < 2; ++i) {
    // A marker value, so an empty string afterwards proves that Measure cleared it.
    error = "unset";
    EXPECT_FALSE(sheets.Measure("gone.svg", error));
    EXPECT_EQ(error, "");
    error = "unset";
    EXPECT_FALSE(sheets.Measure("gone.atlas.json#x", error));
    EXPECT_EQ(error, "");
  }
  EXPECT_TRUE(Log::ContainsError("gone.svg: cannot load sprite image: no such file"));
  EXPECT_TRUE(Log::ContainsError("gone.atlas.json: cannot read sprite atlas"));
  // One line each for the sidecar, the image and the atlas; the second round of the loop added
  // none.
  EXPECT_EQ(Log::Lines().size(), 3u);
}

}  // namespace
}  // namespace fen
