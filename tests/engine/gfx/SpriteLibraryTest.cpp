#include "engine/gfx/SpriteLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GfxTestSupport.h"
#include "engine/base/Log.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/SvgDocument.h"

#include <SDL.h>
#include "engine/gfx/Texture.h"

namespace fen {
namespace {

using gfxtest::FixtureDir;
using gfxtest::kBlue;
using gfxtest::Near;

class SpriteLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    device = GraphicsDevice::CreateOffscreen(64, 64);
    ASSERT_NE(device, nullptr);
    library = std::make_unique<SpriteLibrary>(device->Sdl(), FixtureDir());
  }

  void ExpectBounds(const Sprite* s, Vec2 center, Vec2 extents) {
    Bounds b = s->LocalBounds();
    EXPECT_NEAR(b.center.x, center.x, 1e-5);
    EXPECT_NEAR(b.center.y, center.y, 1e-5);
    EXPECT_NEAR(b.extents.x, extents.x, 1e-5);
    EXPECT_NEAR(b.extents.y, extents.y, 1e-5);
  }

  std::unique_ptr<GraphicsDevice> device;
  std::unique_ptr<SpriteLibrary> library;
};

TEST_F(SpriteLibraryTest, AnSvgWithASidecarGivesSizedAndPivotedFrames) {
  const Sprite* whole = library->Get("flag.svg");
  ASSERT_FALSE(whole->placeholder);
  EXPECT_EQ(whole->rect.w, 64);
  EXPECT_EQ(whole->rect.h, 32);
  EXPECT_EQ(whole->pixelsPerUnit, 100);
  ExpectBounds(whole, {0, 0}, {0.32f, 0.16f});

  const Sprite* right = library->Get("flag.svg#right");
  ASSERT_FALSE(right->placeholder);
  EXPECT_EQ(right->rect.x, 32);
  ExpectBounds(right, {0.16f, 0.16f}, {0.16f, 0.16f});  // pivot at its lower-left corner
  EXPECT_EQ(library->Get("flag.svg#1")->rect.x, 32);    // frames answer to their index too
  EXPECT_EQ(right->texture, whole->texture);
  EXPECT_EQ(library->Get("flag"), library->Get("flag"));  // the extension is optional
  EXPECT_FALSE(library->Get("flag")->placeholder);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SpriteLibraryTest, AViewBoxOnlySvgTakesItsSizeFromTheViewBox) {
  const Sprite* badge = library->Get("badge.svg");
  ASSERT_FALSE(badge->placeholder);
  EXPECT_EQ(badge->rect.w, 40);
  EXPECT_EQ(badge->rect.h, 20);
  ExpectBounds(badge, {0, 0}, {0.2f, 0.1f});  // 100 pixels per unit by default
}

TEST_F(SpriteLibraryTest, APngSheetIsCutByItsGrid) {
  const Sprite* cell = library->Get("quads.png#3");
  ASSERT_FALSE(cell->placeholder);
  EXPECT_EQ(cell->rect.x, 4);
  EXPECT_EQ(cell->rect.y, 4);
  EXPECT_EQ(cell->rect.w, 4);
  ExpectBounds(cell, {0, 0.25f}, {0.25f, 0.25f});  // 8 pixels per unit, pivot at the bottom
  EXPECT_EQ(cell->texture->Width(), 8);
}

TEST_F(SpriteLibraryTest, AnAtlasNamesSpritesOverItsImages) {
  const Sprite* flag = library->Get("props.atlas.json#flag_right");
  ASSERT_FALSE(flag->placeholder);
  EXPECT_EQ(flag->rect.x, 32);
  EXPECT_EQ(flag->pivot, (Vec2{1, 1}));
  ExpectBounds(flag, {-0.5f, -0.5f}, {0.5f, 0.5f});             // 32 pixels per unit from the atlas
  EXPECT_EQ(flag->texture, library->Get("flag.svg")->texture);  // one texture per image

  const Sprite* tiles = library->Get("props.atlas.json#tiles");
  EXPECT_EQ(tiles->rect.w, 8);
  EXPECT_EQ(tiles->pixelsPerUnit, 4);
  // The entry whose rect overhangs its image was reported when the atlas was read.
  EXPECT_TRUE(
      Log::ContainsError("props.atlas.json: sprites.outside: rect [48, 0, 32, 32] lies outside"));
  EXPECT_TRUE(library->Get("props.atlas.json#outside")->placeholder);
}

// Art whose size in pixels rounds to a slightly different shape still covers the whole canvas:
// a part-covered edge column would show as a hairline where two tiles meet.
TEST(SvgDocumentTest, OpaqueArtCoversEveryEdgePixelAtAnyRoundedSize) {
  std::string error;
  auto svg =
      SvgDocument::Open(std::string(FEN_SOURCE_DIR) + "/tests/fixtures/render/red.svg", error);
  ASSERT_NE(svg, nullptr) << error;
  for (auto [w, h] : {std::pair{31, 30}, std::pair{62, 63}, std::pair{125, 124}}) {
    SDL_Surface* s = svg->Render(w, h, error);
    ASSERT_NE(s, nullptr) << error;
    int seeThrough = 0;
    for (int y = 0; y < h; ++y)
      for (int x : {0, w - 1}) {
        auto* row = static_cast<const uint32_t*>(s->pixels) + y * (s->pitch / 4);
        seeThrough += (row[x] >> 24) != 255;
      }
    for (int x = 0; x < w; ++x)
      for (int y : {0, h - 1}) {
        auto* row = static_cast<const uint32_t*>(s->pixels) + y * (s->pitch / 4);
        seeThrough += (row[x] >> 24) != 255;
      }
    EXPECT_EQ(seeThrough, 0) << w << " x " << h;
    SDL_FreeSurface(s);
  }
}

// Painted art comes back in straight alpha: a faded pixel keeps its own colour, and a clear one
// takes the colour of the paint around it, weighed by its alpha (a faded red row above, an
// opaque blue one below), so that filtering fades an edge into its own colour.
TEST(SvgDocumentTest, AClearPixelTakesTheColourOfThePaintAroundIt) {
  std::string error;
  auto svg = SvgDocument::Open(FixtureDir() + "/faded_over_clear.svg", error);
  ASSERT_NE(svg, nullptr) << error;
  SDL_Surface* s = svg->Render(4, 3, error);
  ASSERT_NE(s, nullptr) << error;
  auto at = [&](int x, int y) {
    uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
    return Rgba8{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
  };
  EXPECT_TRUE(Near(at(1, 0), {255, 0, 0, 128}, 2)) << testing::PrintToString(at(1, 0));
  EXPECT_TRUE(Near(at(1, 2), kBlue, 0)) << testing::PrintToString(at(1, 2));
  // Three faded red neighbours (alpha 128) and three opaque blue ones: red 3 x 128 and blue
  // 3 x 255 over a summed alpha of 3 x 383.
  EXPECT_TRUE(Near(at(1, 1), {85, 0, 170, 0}, 2)) << testing::PrintToString(at(1, 1));
  SDL_FreeSurface(s);
}

TEST_F(SpriteLibraryTest, SvgArtIsRasterisedForTheScreenScale) {
  const Sprite* flag = library->Get("flag.svg");
  EXPECT_EQ(flag->texture->Width(), 64);  // 100 screen pixels per unit, 100 art pixels per unit
  int painted = library->RasterCount();
  library->SetPixelsPerWorldUnit(200);
  EXPECT_EQ(flag->texture->Width(), 128);
  EXPECT_EQ(flag->texture->Height(), 64);
  EXPECT_EQ(library->RasterCount(), painted + 1);
  library->SetPixelsPerWorldUnit(200.5f);  // within tolerance: not worth painting again
  EXPECT_EQ(library->RasterCount(), painted + 1);
  library->SetPixelsPerWorldUnit(1e9f);  // capped, never a giant texture
  EXPECT_LE(flag->texture->Width(), SpriteLibrary::kMaxTextureSize);
  EXPECT_EQ(flag->rect.w, 64);  // sprite rects stay in art pixels throughout
  EXPECT_EQ(library->Get("quads.png")->texture->Width(), 8);  // PNG art is never resampled
}

class BadAssetTest : public SpriteLibraryTest {
 protected:
  void SetUp() override {
    SpriteLibraryTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("fen_gfx_assets_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    Write("broken.svg", "this is not an svg");
    Write("sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)");
    Write("broken.png", "not a png either");
    Write("odd.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
    Write("odd.sprite.json", R"({"pixelsPerUnit": -3, "frames": [{"rect": [0, 0, 20, 20]}]})");
    library->SetRoot(dir.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
  }

  std::filesystem::path dir;
};

TEST_F(BadAssetTest, AnAssetThatCannotLoadIsReportedOnceAndShownAsAPlaceholder) {
  const struct {
    std::string name;
    std::string error;  // besides the name itself
  } cases[] = {
      {"missing.svg", "no such file"},
      {"missing", "no such file"},
      {"broken.svg", "cannot load sprite image"},
      {"sizeless.svg", "neither a width and height nor a viewBox"},
      {"broken.png", "cannot load sprite image"},
      {FixtureDir() + "/flag.svg#middle", "has no frame 'middle'"},
      {FixtureDir() + "/flag.svg#7", "has no frame '7'"},
      {"odd.svg#0", "has no frame '0'"},
      {FixtureDir() + "/props.atlas.json", "name one after '#'"},
      {FixtureDir() + "/props.atlas.json#nothing", "has no usable sprite 'nothing'"},
      {"gone.atlas.json#x", "cannot read sprite atlas"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    const Sprite* sprite = library->Get(c.name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->placeholder);
    EXPECT_EQ(sprite->name, c.name);
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_GT(sprite->WorldSize().x, 0);
    std::string file = c.name.substr(0, c.name.find('#'));
    file = file.substr(file.find_last_of('/') + 1);
    EXPECT_TRUE(Log::ContainsError(file)) << "the error names the file";
    EXPECT_TRUE(Log::ContainsError(c.error));
    size_t lines = Log::Lines().size();
    EXPECT_EQ(library->Get(c.name), sprite) << "cached by name";
    EXPECT_EQ(Log::Lines().size(), lines) << "reported once";
  }
}

TEST_F(BadAssetTest, BadMetadataIsReportedAndTheImageStillLoadsWithDefaults) {
  const Sprite* odd = library->Get("odd.svg");
  EXPECT_FALSE(odd->placeholder);
  EXPECT_EQ(odd->pixelsPerUnit, 100);
  EXPECT_TRUE(Log::ContainsError("odd.sprite.json: pixelsPerUnit: must be greater than 0"));
  EXPECT_TRUE(Log::ContainsError("odd.sprite.json: frames[0]: rect [0, 0, 20, 20] lies outside"));
}

}  // namespace
}  // namespace fen
