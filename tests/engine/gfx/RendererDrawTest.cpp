// World-pass drawing, checked on pixels of offscreen frames. The camera puts world (0, 0) at
// pixel (640, 360) with 100 pixels per unit; flag.svg is 64 x 32 art pixels at 100 per unit,
// red on the left half and blue on the right; quads.png is 8 x 8 with red, green / blue, white
// quarters, 8 pixels per unit, pivot at its bottom centre.
#include <gtest/gtest.h>

#include "GfxTestSupport.h"

namespace fen {
namespace {

using namespace gfxtest;

class RendererDrawTest : public OffscreenTest {};

TEST_F(RendererDrawTest, ASpriteLandsWhereTheCameraPutsItsPivot) {
  Image frame = Frame([&](Renderer& r) { r.DrawSprite(Get("flag.svg"), {1, 0.5f}); });
  // Pivot at the centre: pixel (740, 310); 64 x 32 pixels around it.
  EXPECT_PIXEL(frame, 740 - 16, 310, kRed);
  EXPECT_PIXEL(frame, 740 + 16, 310, kBlue);
  EXPECT_PIXEL(frame, 740 - 31, 310 - 15, kRed);
  EXPECT_PIXEL(frame, 740 + 31, 310 + 15, kBlue);
  EXPECT_PIXEL(frame, 740 - 34, 310, kBlack);
  EXPECT_PIXEL(frame, 740 + 34, 310, kBlack);
  EXPECT_PIXEL(frame, 740, 310 - 18, kBlack);
  EXPECT_PIXEL(frame, 740, 310 + 18, kBlack);
  EXPECT_PIXEL(frame, 640, 360, kBlack);
}

TEST_F(RendererDrawTest, NegativeScaleFlipsAboutThePivot) {
  const struct {
    const char* what;
    Vec2 scale;
    Rgba8 topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {
      {"plain", {1, 1}, kRed, kGreen, kBlue, kWhite},
      {"flipped on x", {-1, 1}, kGreen, kRed, kWhite, kBlue},
      {"flipped on y", {1, -1}, kBlue, kWhite, kRed, kGreen},
      {"flipped on both", {-1, -1}, kWhite, kBlue, kGreen, kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // quads.png is 1 x 1 unit; pivot at the bottom centre, placed at (0, 1) = pixel (640, 260).
    Image frame = Frame([&](Renderer& r) { r.DrawSprite(Get("quads.png"), {0, 1}, 0, c.scale); });
    int top = c.scale.y > 0 ? 160 : 260;  // a y flip hangs the sprite below its pivot
    EXPECT_PIXEL(frame, 615, top + 25, c.topLeft);
    EXPECT_PIXEL(frame, 665, top + 25, c.topRight);
    EXPECT_PIXEL(frame, 615, top + 75, c.bottomLeft);
    EXPECT_PIXEL(frame, 665, top + 75, c.bottomRight);
    EXPECT_PIXEL(frame, 640, top - 5, kBlack);
    EXPECT_PIXEL(frame, 640, top + 105, kBlack);
  }
}

TEST_F(RendererDrawTest, RotationTurnsTheSpriteAnticlockwiseAboutItsPivot) {
  const struct {
    const char* what;
    float rotation;
    Vec2 scale;
    Vec2 red, blue, empty;  // pixel offsets from the centre of the frame
  } cases[] = {
      {"quarter turn", 90, {1, 1}, {0, 16}, {0, -16}, {28, 0}},
      {"half turn", 180, {1, 1}, {16, 0}, {-16, 0}, {0, 20}},
      {"quarter turn back", -90, {1, 1}, {0, -16}, {0, 16}, {-28, 0}},
      {"one and a quarter turns", 450, {1, 1}, {0, 16}, {0, -16}, {28, 0}},
      {"eighth turn", 45, {1, 1}, {-11, 11}, {11, -11}, {30, 14}},
      {"flipped, then a quarter turn", 90, {-1, 1}, {0, -16}, {0, 16}, {28, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Image frame = Frame([&](Renderer& r) {
      r.DrawSprite(Get("flag.svg"), {0, 0}, c.rotation, c.scale);
    });
    EXPECT_PIXEL(frame, 640 + int(c.red.x), 360 + int(c.red.y), kRed);
    EXPECT_PIXEL(frame, 640 + int(c.blue.x), 360 + int(c.blue.y), kBlue);
    EXPECT_PIXEL(frame, 640 + int(c.empty.x), 360 + int(c.empty.y), kBlack);
  }
}

TEST_F(RendererDrawTest, TintedArtAtItsRasterisedSizeKeepsItsPlaceAndFlip) {
  const struct {
    const char* what;
    Vec2 scale;
    Color tint;
    Rgba8 left, right;  // the halves of flag.svg drawn at the centre of the frame
  } cases[] = {
      {"half transparent", {1, 1}, {1, 1, 1, 0.5f}, {128, 0, 0, 255}, {0, 0, 128, 255}},
      {"cyan tint takes the red away", {1, 1}, {0, 1, 1, 1}, kBlack, kBlue},
      {"flipped and faded", {-1, 1}, {1, 1, 1, 0.5f}, {0, 0, 128, 255}, {128, 0, 0, 255}},
      {"flipped upside down", {1, -1}, {1, 0, 1, 1}, kRed, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Image frame = Frame([&](Renderer& r) {
      r.DrawSprite(Get("flag.svg"), {0, 0}, 0, c.scale, c.tint);
    });
    EXPECT_PIXEL(frame, 624, 360, c.left);
    EXPECT_PIXEL(frame, 656, 360, c.right);
    // 64 x 32 pixels exactly: columns 608..671, rows 344..375.
    EXPECT_PIXEL(frame, 608, 344, c.left);
    EXPECT_PIXEL(frame, 671, 375, c.right);
    EXPECT_PIXEL(frame, 607, 360, kBlack);
    EXPECT_PIXEL(frame, 672, 360, kBlack);
    EXPECT_PIXEL(frame, 640, 343, kBlack);
    EXPECT_PIXEL(frame, 640, 376, kBlack);
  }
}

TEST_F(RendererDrawTest, LaterDrawsCoverEarlierOnes) {
  for (bool blueLast : {true, false}) {
    SCOPED_TRACE(blueLast ? "blue last" : "red last");
    Image frame = Frame([&](Renderer& r) {
      // Two 32 x 32 halves placed over the same square.
      auto red = [&] { r.DrawSprite(Get("flag.svg#left"), {0, 0}); };
      auto blue = [&] { r.DrawSprite(Get("flag.svg#right"), {-0.16f, -0.16f}); };
      if (blueLast) {
        red();
        blue();
      } else {
        blue();
        red();
      }
    });
    EXPECT_PIXEL(frame, 640, 360, blueLast ? kBlue : kRed);
  }
}

TEST_F(RendererDrawTest, TintMultipliesColourAndAlpha) {
  const struct {
    const char* what;
    Color tint;
    Rgba8 white, red;  // what the white and red quarters of quads.png become over black
  } cases[] = {
      {"none", Color::White(), kWhite, kRed},
      {"orange", {1, 0.5f, 0, 1}, {255, 128, 0, 255}, kRed},
      {"half transparent", {1, 1, 1, 0.5f}, {128, 128, 128, 255}, {128, 0, 0, 255}},
      {"invisible", {1, 1, 1, 0}, kBlack, kBlack},
      {"alpha not a number", {1, 1, 1, NAN}, kBlack, kBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Image frame = Frame([&](Renderer& r) {
      r.DrawSprite(Get("quads.png"), {0, 0}, 0, {1, 1}, c.tint);
    });
    EXPECT_PIXEL(frame, 665, 335, c.white);
    EXPECT_PIXEL(frame, 615, 285, c.red);
  }
}

TEST_F(RendererDrawTest, TiledSpritesWrapTheirTextureOffset) {
  const struct {
    const char* what;
    Rect area;
    Vec2 offset, tiling;
    // Samples as fractions across the area from its top-left, with the colour expected there.
    std::vector<std::pair<Vec2, Rgba8>> samples;
  } cases[] = {
      {"no offset",
       {-1, -1, 2, 2},
       {0, 0},
       {1, 1},
       {{{0.25f, 0.25f}, kRed},
        {{0.75f, 0.25f}, kGreen},
        {{0.25f, 0.75f}, kBlue},
        {{0.75f, 0.75f}, kWhite}}},
      {"half offset both ways",
       {-1, -1, 2, 2},
       {0.5f, 0.5f},
       {1, 1},
       {{{0.25f, 0.25f}, kWhite},
        {{0.75f, 0.25f}, kBlue},
        {{0.25f, 0.75f}, kGreen},
        {{0.75f, 0.75f}, kRed}}},
      {"offsets wrap past one and below zero",
       {-1, -1, 2, 2},
       {1.5f, -0.5f},
       {1, 1},
       {{{0.25f, 0.25f}, kWhite}, {{0.75f, 0.75f}, kRed}}},
      {"repeated twice across",
       {-1, -1, 2, 2},
       {0, 0},
       {2, 1},
       {{{0.125f, 0.25f}, kRed},
        {{0.375f, 0.25f}, kGreen},
        {{0.625f, 0.25f}, kRed},
        {{0.875f, 0.75f}, kWhite}}},
      // Far wider than the view: the visible slice must still show the right part of the texture.
      {"mostly off screen",
       {-20, -1, 40, 2},
       {0, 0},
       {1, 1},
       {{{0.4375f, 0.25f}, kRed}, {{0.5625f, 0.25f}, kGreen}, {{0.5625f, 0.75f}, kWhite}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Image frame = Frame(
        [&](Renderer& r) { r.DrawSpriteTiled(Get("quads.png"), c.area, c.offset, c.tiling); });
    for (const auto& [at, colour] : c.samples) {
      Vec2 world{c.area.x + at.x * c.area.w, c.area.y + c.area.h - at.y * c.area.h};
      Vec2 pixel = renderer->View().WorldToPixel(world);
      EXPECT_PIXEL(frame, int(pixel.x), int(pixel.y), colour);
    }
    EXPECT_PIXEL(frame, 640, 360 - 105, kBlack);  // nothing above the area
  }
}

// A tile within half a pixel of its texel size (200.4 pixels for 200 texels, at a fractional
// position) lands texel on pixel: the quarters' borders stay hard, with no filtered mix.
TEST_F(RendererDrawTest, TilesWithinHalfAPixelOfTheirSizeAreCopiedTexelForTexel) {
  Image frame = Frame([&](Renderer& r) {
    r.DrawSpriteTiled(Get("quarters.svg"), {-0.997f, -1.0f, 2.004f, 1.997f}, {0, 0}, {1, 1});
  });
  int mixed = CountPixels(frame, 535, 255, 745, 465, [](Rgba8 c) {
    for (Rgba8 pure : {kRed, kGreen, kBlue, kWhite, kBlack})
      if (c.r == pure.r && c.g == pure.g && c.b == pure.b) return false;
    return true;
  });
  EXPECT_EQ(mixed, 0);
  EXPECT_PIXEL(frame, 590, 300, kRed);
  EXPECT_PIXEL(frame, 690, 420, kWhite);
}

// Art stretched with filtering, here half a red square drawn over red at odd scales, fades
// its edge into its own colour: no darker row or column where the paint ends.
TEST_F(RendererDrawTest, StretchedArtFadesItsEdgesIntoItsOwnColour) {
  for (Vec2 scale : {Vec2{1.37f, 1.37f}, Vec2{2.6f, 0.8f}, Vec2{0.7f, 3.1f}}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale.x << " x " << scale.y);
    Image frame = Frame(
        [&](Renderer& r) {
          r.DrawSprite(Get("half_red.svg"), {0, 0}, 0, scale);
        },
        Color{1, 0, 0, 1});
    int dark = CountPixels(frame, 440, 160, 840, 560, [](Rgba8 c) { return c.r < 250; });
    EXPECT_EQ(dark, 0);
  }
}

TEST_F(RendererDrawTest, LinesAndRectsUseWorldUnits) {
  Image frame = Frame([&](Renderer& r) {
    r.DrawLine({-1, 0}, {1, 0}, 0.1f, {0, 1, 0, 1});        // 10 pixels thick
    r.DrawLine({-1, 2}, {1, 2}, 0, {0, 1, 0, 1});           // hairline: still one pixel
    r.DrawRect({2, 1, 1, 1}, {0, 0, 1, 1});                 // filled
    r.DrawRect({-3, 1, 1, 1}, {1, 0, 0, 1}, false, 0.04f);  // 4 pixel outline
    Vec2 zigzag[] = {{-4, -2}, {-3, -1}, {-2, -2}, {-1, -1}};
    r.DrawPolyline(zigzag, 0.06f, Color::White());
  });
  EXPECT_PIXEL(frame, 640, 360, kGreen);
  EXPECT_PIXEL(frame, 640, 364, kGreen);
  EXPECT_PIXEL(frame, 640, 368, kBlack);
  EXPECT_PIXEL(frame, 735, 360, kGreen);
  EXPECT_PIXEL(frame, 760, 360, kBlack);
  EXPECT_GT(CountPixels(frame, 600, 158, 680, 163, [](Rgba8 p) { return p.g > 100; }), 40);
  EXPECT_PIXEL(frame, 890, 210, kBlue);
  EXPECT_PIXEL(frame, 1000, 210, kBlack);
  EXPECT_PIXEL(frame, 340 + 1, 210, kRed);  // left edge of the outline
  EXPECT_PIXEL(frame, 390, 210, kBlack);    // hollow inside
  EXPECT_PIXEL(frame, 390, 160 + 1, kRed);  // top edge
  EXPECT_PIXEL(frame, 290, 510, kWhite);    // on the zigzag's first segment
  EXPECT_PIXEL(frame, 290, 480, kBlack);
}

TEST_F(RendererDrawTest, SvgArtIsPaintedAgainOnceANewZoomHolds) {
  const Sprite* flag = Get("flag.svg");
  auto frameAt = [&](float halfHeight) {
    renderer->BeginFrame(Color::Black());
    renderer->SetCamera({0, 0}, halfHeight);
    renderer->DrawSprite(flag, {0, 0});
    renderer->EndFrame();
    return renderer->Capture();
  };
  frameAt(3.6f);  // the first frame's camera applies at once, as nothing has been shown yet
  int painted = renderer->Sprites().RasterCount();
  // A zoom animation changes the scale every frame: nothing is painted again meanwhile.
  for (int i = 0; i < 2 * Renderer::kRasterSettleFrames; ++i) frameAt(3.6f - 0.05f * float(i + 1));
  EXPECT_EQ(renderer->Sprites().RasterCount(), painted);

  Image zoomed;
  for (int i = 0; i < Renderer::kRasterSettleFrames; ++i) {
    zoomed = frameAt(1.8f);  // 200 pixels per unit: the flag is 128 x 64 on screen
    EXPECT_PIXEL(zoomed, 640 - 60, 360, kRed);
    EXPECT_PIXEL(zoomed, 640 + 60, 360, kBlue);
    EXPECT_PIXEL(zoomed, 640 + 68, 360, kBlack);
  }
  EXPECT_EQ(renderer->Sprites().RasterCount(), painted + 1);
  EXPECT_EQ(flag->texture->Width(), 128);
  zoomed = frameAt(1.8f);
  EXPECT_PIXEL(zoomed, 640 - 63, 360 - 31, kRed);
  EXPECT_PIXEL(zoomed, 640 + 63, 360 + 31, kBlue);
  EXPECT_PIXEL(zoomed, 640 + 66, 360, kBlack);
}

// At a zoom where the art is a fraction of a pixel off whole pixels (97.3 pixels a unit: the
// 0.64-unit flag is 62.3 pixels wide, painted 62), the flag is copied texel for texel wherever
// it stands: as wide as its art, with hard colours, never squeezed a pixel and filtered.
TEST_F(RendererDrawTest, ArtNotTileSizedKeepsItsTexelSizeAtEveryPosition) {
  const Sprite* flag = Get("flag.svg");
  const float halfHeight = 3.7f;
  auto frameAt = [&](float x) {
    renderer->BeginFrame(Color::Black());
    renderer->SetCamera({0, 0}, halfHeight);
    renderer->DrawSprite(flag, {x, 0});
    renderer->EndFrame();
    return renderer->Capture();
  };
  for (int i = 0; i < 2 * Renderer::kRasterSettleFrames; ++i) frameAt(0);
  const int texels = flag->texture->Width();
  ASSERT_EQ(texels, 62);
  for (int step = 0; step < 10; ++step) {
    const float x = 0.001f * float(step * 13);  // about an eighth of a pixel further each time
    SCOPED_TRACE(testing::Message() << "at x = " << x);
    Image frame = frameAt(x);
    int red = 0, blue = 0, other = 0;
    for (int px = 560; px < 720; ++px) {
      Rgba8 c = frame.At(px, 360);
      if (c == kRed)
        ++red;
      else if (c == kBlue)
        ++blue;
      else if (!(c == kBlack))
        ++other;
    }
    EXPECT_EQ(red + blue, texels);
    EXPECT_EQ(other, 0);
  }
}

TEST_F(RendererDrawTest, AMissingSpriteDrawsAMagentaAndBlackChecker) {
  const Sprite* missing = Get("art/nowhere.svg");
  EXPECT_TRUE(Log::ContainsError("art/nowhere.svg"));
  Image frame = Frame([&](Renderer& r) { r.DrawSprite(missing, {0, 0}); }, {0.5f, 0.5f, 0.5f, 1});
  auto magenta = [](Rgba8 p) { return Near(p, kMagenta); };
  auto black = [](Rgba8 p) { return Near(p, kBlack); };
  EXPECT_GT(CountPixels(frame, 608, 328, 672, 392, magenta), 1500);
  EXPECT_GT(CountPixels(frame, 608, 328, 672, 392, black), 1500);
  EXPECT_EQ(CountPixels(frame, 0, 0, 600, 720, magenta), 0);
}

TEST_F(RendererDrawTest, BadValuesDrawNothingAndNeverCrash) {
  const Sprite* flag = Get("flag.svg");
  const struct {
    const char* what;
    std::function<void(Renderer&)> draw;
  } cases[] = {
      {"null sprite",
       [](Renderer& r) {
         r.DrawSprite(nullptr, {0, 0});
       }},
      {"position not a number",
       [&](Renderer& r) {
         r.DrawSprite(flag, {NAN, 0});
       }},
      {"infinite position",
       [&](Renderer& r) {
         r.DrawSprite(flag, {INFINITY, 0});
       }},
      {"rotation not a number",
       [&](Renderer& r) {
         r.DrawSprite(flag, {0, 0}, NAN);
       }},
      {"zero scale",
       [&](Renderer& r) {
         r.DrawSprite(flag, {0, 0}, 0, {0, 1});
       }},
      {"scale not a number",
       [&](Renderer& r) {
         r.DrawSprite(flag, {0, 0}, 0, {1, NAN});
       }},
      {"far away",
       [&](Renderer& r) {
         r.DrawSprite(flag, {1e30f, -1e30f}, 33);
       }},
      {"tiled with NaN offset",
       [&](Renderer& r) {
         r.DrawSpriteTiled(flag, {-1, -1, 2, 2}, {NAN, 0});
       }},
      {"tiled a billion times",
       [&](Renderer& r) {
         r.DrawSpriteTiled(flag, {-1, -1, 2, 2}, {0, 0}, {1e9f, 1});
       }},
      {"tiled over no area",
       [&](Renderer& r) {
         r.DrawSpriteTiled(flag, {0, 0, 0, 2}, {0, 0});
       }},
      {"line through NaN",
       [](Renderer& r) {
         r.DrawLine({0, 0}, {NAN, 1}, 0.1f, Color::White());
       }},
      {"line of NaN width",
       [](Renderer& r) {
         r.DrawLine({0, 0}, {1, 1}, NAN, Color::White());
       }},
      {"polyline of one point",
       [](Renderer& r) {
         Vec2 one[] = {{0, 0}};
         r.DrawPolyline(one, 0.1f, Color::White());
       }},
      {"rect of NaN size",
       [](Renderer& r) {
         r.DrawRect({0, 0, NAN, 1}, Color::White());
       }},
      {"image in a NaN rect",
       [](Renderer& r) {
         r.DrawImage(nullptr, {NAN, 0, 10, 10}, Color::White());
       }},
      {"image filled NaN",
       [](Renderer& r) {
         r.DrawImage(nullptr, {0, 0, 10, 10}, Color::White(), {FillMethod::Radial, NAN});
       }},
      {"empty text",
       [](Renderer& r) {
         r.DrawText("", {0, 0, 100, 100}, {});
       }},
      {"text of NaN size",
       [](Renderer& r) {
         r.DrawText("x", {0, 0, 100, 100}, {.size = NAN});
       }},
      {"text of huge size",
       [](Renderer& r) {
         r.DrawText("x", {0, 0, 100, 100}, {.size = 1e7f});
       }},
      {"overlay of NaN alpha",
       [](Renderer& r) {
         r.DrawOverlay({1, 1, 1, NAN});
       }},
      {"camera not a number",
       [&](Renderer& r) {
         r.SetCamera({NAN, 0}, 0);
         r.DrawSprite(flag, {100, 100});  // off screen under the kept camera
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Image frame = Frame(c.draw);
    EXPECT_EQ(CountPixels(frame, 0, 0, 1280, 720, [](Rgba8 p) { return !Near(p, kBlack, 0); }), 0);
  }
}

TEST_F(RendererDrawTest, HugeShapesAreClippedAndStillDrawn) {
  const Sprite* flag = Get("flag.svg");
  Image frame = Frame([&](Renderer& r) {
    r.DrawSprite(flag, {0, 0}, 30, {1e7f, 1e7f});
    r.DrawLine({-1e8f, 3}, {1e8f, 3.1f}, 0.05f, Color::White());
  });
  Rgba8 centre = frame.At(640, 360);
  EXPECT_TRUE(Near(centre, kRed) || Near(centre, kBlue));
  EXPECT_GT(CountPixels(frame, 0, 40, 1280, 60, [](Rgba8 p) { return Near(p, kWhite); }), 1000);
}

}  // namespace
}  // namespace fen
