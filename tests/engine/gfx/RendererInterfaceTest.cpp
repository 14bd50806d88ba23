// The interface and overlay passes, screenshots and the window's absence. Interface rects are
// logical units of the 1280 x 720 view, which the 1280 x 720 offscreen frame maps one to one.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "GfxTestSupport.h"
#include "engine/gfx/GraphicsDevice.h"

namespace fen {
namespace {

using namespace gfxtest;

// Adds nothing to OffscreenTest, and only gives these tests a suite name of their own.
class RendererInterfaceTest : public OffscreenTest {};

TEST_F(RendererInterfaceTest, ImagesFillFromTheLeftOrClockwiseFromTheTop) {
  const struct {
    const char* what;
    // The fill amount runs from 0 to 1. Horizontal 0.5 puts the edge at 500 + 0.5 x 200 = 600,
    // between the sample columns 550 and 650. Horizontal 0.8 puts it at 660, just past the
    // right-hand samples, where 0.75 would land exactly on one. The amount 7 must act as a full
    // circle.
    ImageFill fill;
    // Samples of the 200 x 200 rect at (500, 200): quarter centres, clockwise from top-right.
    bool topRight, bottomRight, bottomLeft, topLeft;
  } cases[] = {
      {"whole", {}, true, true, true, true},
      {"left half", {FillMethod::Horizontal, 0.5f}, false, false, true, true},
      {"left three quarters", {FillMethod::Horizontal, 0.8f}, true, true, true, true},
      {"nothing", {FillMethod::Horizontal, 0}, false, false, false, false},
      {"quarter turn", {FillMethod::Radial, 0.25f}, true, false, false, false},
      {"half turn", {FillMethod::Radial, 0.5f}, true, true, false, false},
      {"three quarter turn", {FillMethod::Radial, 0.75f}, true, true, true, false},
      {"over full", {FillMethod::Radial, 7}, true, true, true, true},
  };
  for (const auto& c : cases) {
    for (bool withSprite : {false, true}) {
      SCOPED_TRACE(std::string(c.what) +
                   (withSprite ? " with a white sprite" : " as a plain colour"));
      // A null sprite draws the bare colour, so each fill is checked both with and without a
      // texture.
      const Sprite* white = withSprite ? Get("quads.png#3") : nullptr;
      Image frame = Frame([&](Renderer& r) {
        r.DrawImage(white, {500, 200, 200, 200}, {0, 1, 0, 1}, c.fill);
      });
      EXPECT_PIXEL(frame, 650, 250, c.topRight ? kGreen : kBlack);
      EXPECT_PIXEL(frame, 650, 350, c.bottomRight ? kGreen : kBlack);
      EXPECT_PIXEL(frame, 550, 350, c.bottomLeft ? kGreen : kBlack);
      EXPECT_PIXEL(frame, 550, 250, c.topLeft ? kGreen : kBlack);
      // These two points lie 5 pixels left of the rect and 5 below it, and stay black whatever the
      // fill.
      EXPECT_PIXEL(frame, 495, 300, kBlack);
      EXPECT_PIXEL(frame, 600, 405, kBlack);
    }
  }
}

// Interface art drawn stretched at a steady size gets a raster of that size, so it is copied
// and its edges stay sharp; an animated size never settles and is never rasterised again.
TEST_F(RendererInterfaceTest, StretchedArtAtASteadySizeIsRasterisedAtThatSize) {
  SpriteLibrary& sprites = renderer->Sprites();
  const Sprite* flag = Get("flag.svg");  // 64 x 32, red then blue
  ASSERT_NE(flag, nullptr);
  // Counted after Get, so that any raster made while loading the flag is not taken for one made by
  // drawing.
  const int painted = sprites.RasterCount();
  auto draw = [&](Rect rect) { return Frame([&](Renderer& r) { r.DrawImage(flag, rect); }); };
  // This many frames at one size must not yet cause a raster; the next frame, drawn below, is the
  // one that does.
  for (int i = 0; i < SpriteLibrary::kDrawnSizeFrames; ++i) draw({100, 100, 320, 160});
  EXPECT_EQ(sprites.RasterCount(), painted) << "not yet settled";
  Image frame = draw({100, 100, 320, 160});
  // The flag is 64 wide and drawn 320 wide, a scale of 5, so its colours meet at 100 + 32 x 5 =
  // 260.
  EXPECT_EQ(sprites.RasterCount(), painted + 1);
  // The colours meet at x = 260 with no blend of the two around it.
  EXPECT_PIXEL(frame, 258, 180, kRed);
  EXPECT_PIXEL(frame, 261, 180, kBlue);
  // The rect covers pixels 100 to 419, so 99 and 420 are the first ones outside it on either side.
  EXPECT_PIXEL(frame, 99, 180, kBlack);
  EXPECT_PIXEL(frame, 420, 180, kBlack);
  for (int i = 0; i < 20; ++i) draw({100, 100, 320, 160});
  EXPECT_EQ(sprites.RasterCount(), painted + 1) << "kept";

  // The width grows by one pixel a frame, so no size comes twice in a row, although the run is
  // three times as long as a steady size needs to settle.
  for (int i = 0; i < 3 * SpriteLibrary::kDrawnSizeFrames; ++i)
    draw({100, 300, 200.0f + float(i), 100});
  EXPECT_EQ(sprites.RasterCount(), painted + 1) << "a growing image is only stretched";
}

TEST_F(RendererInterfaceTest, AHorizontalFillOfAStretchedImageMovesSmoothly) {
  // Two texels stretched over 400 pixels: the fill edge still lands at 30% of the way.
  Image frame = Frame([&](Renderer& r) {
    // The edge belongs at 100 + 0.3 x 400 = 220, and the samples stand 5 pixels to either side of
    // it.
    r.DrawImage(Get("quads.png#0"), {100, 100, 400, 100}, Color::White(),
                {FillMethod::Horizontal, 0.3f});
  });
  EXPECT_PIXEL(frame, 215, 150, kRed);
  EXPECT_PIXEL(frame, 225, 150, kBlack);
}

TEST_F(RendererInterfaceTest, TextSitsWhereItsAlignmentPutsIt) {
  const Rect box{200, 200, 600, 200};
  const struct {
    HAlign h;
    VAlign v;
  } cases[] = {{HAlign::Left, VAlign::Top},     {HAlign::Center, VAlign::Middle},
               {HAlign::Right, VAlign::Bottom}, {HAlign::Right, VAlign::Top},
               {HAlign::Left, VAlign::Bottom},  {HAlign::Center, VAlign::Top}};
  for (const auto& c : cases) {
    // The trace packs both enum values into one number, the horizontal one in the tens.
    SCOPED_TRACE(int(c.h) * 10 + int(c.v));
    TextStyle style{.size = 40, .colour = {1, 0, 0, 1}, .horizontal = c.h, .vertical = c.v};
    Image frame = Frame([&](Renderer& r) { r.DrawText("Fennick", box, style); });
    // The bounds start inside out, each minimum at the frame size and each maximum at 0, so the
    // first lit pixel sets all four.
    int x0 = 1280, x1 = 0, y0 = 720, y1 = 0, lit = 0;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) {
        Rgba8 p = frame.At(x, y);
        // Skips the black background and the faintest edge pixels of the glyphs, which would widen
        // the bounds.
        if (p.r < 60) continue;
        EXPECT_LT(p.g, 30) << "text keeps its colour";
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y),
        ++lit;
      }
    // Must come before the bounds are checked: with nothing lit they keep their starting values,
    // and x0 = 1280 and x1 = 0 would pass the box checks below.
    ASSERT_GT(lit, 300);
    EXPECT_GE(x0, 200);
    EXPECT_LE(x1, 800);
    EXPECT_GE(y0, 200);
    EXPECT_LE(y1, 400);
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // The checks on placement leave some slack, because the ink of the glyphs need not touch the
    // edge of the box.
    if (c.h == HAlign::Left) {
      EXPECT_LT(x0, 215);
    }
    if (c.h == HAlign::Center) {
      EXPECT_NEAR(cx, 500, 6);
    }
    if (c.h == HAlign::Right) {
      EXPECT_GT(x1, 785);
    }
    if (c.v == VAlign::Top) {
      EXPECT_LT(y0, 220);
    }
    if (c.v == VAlign::Middle) {
      EXPECT_NEAR(cy, 300, 8);
    }
    // The slack is wider here: "Fennick" has no letters that hang below the baseline, so its ink
    // ends above the bottom of its line.
    if (c.v == VAlign::Bottom) {
      EXPECT_GT(y1, 375);
    }
  }
}

TEST_F(RendererInterfaceTest, WrappedTextBreaksAtTheRectWidth) {
  const char* line = "the quick brown fox jumps over the lazy dog";
  TextStyle style{.size = 24};
  Vec2 single = renderer->MeasureText(line, style);
  Vec2 wrapped = renderer->MeasureText(line, style, 200);
  EXPECT_GT(single.x, 300);
  EXPECT_LE(wrapped.x, 200);
  // More than twice the height of a single line means at least three lines.
  EXPECT_GT(wrapped.y, 2 * single.y);
  // Empty text has no size at all, not even the height of one line.
  EXPECT_EQ(renderer->MeasureText("", style), (Vec2{0, 0}));

  // MeasureText was given its wrap width as an argument; DrawText wraps at the rect's width once
  // this is set.
  style.wrap = true;
  Image frame = Frame([&](Renderer& r) { r.DrawText(line, {100, 100, 200, 300}, style); });
  auto lit = [](Rgba8 p) { return p.r > 100; };
  EXPECT_EQ(CountPixels(frame, 301, 0, 1280, 720, lit), 0);
  // Counting starts one line height below the top of the rect, so only the second and later lines
  // can supply these pixels.
  EXPECT_GT(CountPixels(frame, 100, 100 + int(single.y), 300, 400, lit), 100);
}

TEST_F(RendererInterfaceTest, TheOverlayTintsEverythingDrawnBefore) {
  const struct {
    const char* what;
    Color overlay;
    // The colour expected where the overlay falls on the white background, such as 255 x (1 - 0.5)
    // = 127.5, rounded to 128.
    Rgba8 onWhite;
  } cases[] = {
      {"half black fade", {0, 0, 0, 0.5f}, {128, 128, 128, 255}},
      {"opaque red", {1, 0, 0, 1}, kRed},
      {"clear", {0, 0, 0, 0}, kWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Image frame = Frame(
        [&](Renderer& r) {
          r.DrawImage(nullptr, {0, 0, 100, 100}, Color::Black());
          r.DrawText("HUD", {0, 0, 100, 100}, {});
          r.DrawOverlay(c.overlay);
        },
        Color::White());
    // The centre and the very last pixel, so an overlay that falls short of the right or bottom
    // edge is noticed.
    EXPECT_PIXEL(frame, 640, 360, c.onWhite);
    EXPECT_PIXEL(frame, 1279, 719, c.onWhite);
    // This point is inside the black square, so it shows the overlay on top of interface art, not
    // of the cleared background.
    Rgba8 underBlack = frame.At(90, 90);
    EXPECT_LE(underBlack.g, uint8_t(255 - c.onWhite.g + 2));
  }
}

TEST_F(RendererInterfaceTest, ScreenshotsSaveTheFrameAsPng) {
  // The sprite is centred on pixel (640, 360) and 64 pixels wide, so x = 624 is in its red half
  // and x = 656 in its blue half.
  Image frame = Frame([&](Renderer& r) { r.DrawSprite(Get("flag.svg"), {0, 0}); });
  // The process id keeps test processes that run at the same time from writing to the same file.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("fen_gfx_shot_" + std::to_string(getpid()) + ".png"))
                         .string();
  ASSERT_TRUE(renderer->SavePng(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which the
  // lambda below relies on when it reads single bytes.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  EXPECT_EQ(rgba->w, 1280);
  EXPECT_EQ(rgba->h, 720);
  auto at = [&](int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Rgba8{p[0], p[1], p[2], p[3]};
  };
  // PNG is lossless, so the pixel must match the frame exactly.
  EXPECT_EQ(at(624, 360), frame.At(624, 360));
  EXPECT_TRUE(Near(at(656, 360), kBlue));
  EXPECT_TRUE(Near(at(10, 10), kBlack));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(path);

  EXPECT_FALSE(renderer->SavePng("/no/such/folder/shot.png"));
  EXPECT_TRUE(Log::ContainsError("/no/such/folder/shot.png"));
}

class SquareWindowTest : public OffscreenTest {
 protected:
  // The size has to be set before the base SetUp runs, so that the frame is made square.
  void SetUp() override {
    width = height = 1000;
    OffscreenTest::SetUp();
  }
};

TEST_F(SquareWindowTest, TheViewIsLetterboxedWithBlackBars) {
  Image frame = Frame(
      [&](Renderer& r) {
        r.DrawSprite(Get("flag.svg"), {0, 0});
        r.DrawImage(nullptr, {0, 0, 1280, 720}, {0, 0, 1, 0.5f});
        r.DrawOverlay({0, 1, 0, 0.25f});
      },
      Color::White());
  EXPECT_PIXEL(frame, 500, 100, kBlack);  // top bar: not cleared, tinted or drawn on
  EXPECT_PIXEL(frame, 500, 900, kBlack);
  // A 16:9 view 1000 wide is 562.5 high, which leaves bars of (1000 - 562.5) / 2 = 218.75. The
  // view spans y = 218.75 to 781.25, so 217 and 783 are just inside the bars.
  EXPECT_PIXEL(frame, 500, 217, kBlack);
  EXPECT_PIXEL(frame, 500, 783, kBlack);
  // Red goes 255, 127.5, 95.6; green 255, 127.5, then 127.5 x 0.75 + 63.75 = 159.4; blue stays
  // 255, then drops to 191.25.
  const Rgba8 tinted{96, 159, 191, 255};  // white, then half blue, then a quarter green
  EXPECT_PIXEL(frame, 5, 230, tinted);
  EXPECT_PIXEL(frame, 995, 770, tinted);
  // The flag is 0.64 units wide, and the view shows 7.2 units in 562.5 pixels: 50 pixels.
  Rgba8 left = frame.At(500 - 12, 500), right = frame.At(500 + 12, 500);
  // The tints go over both halves alike and leave them about 96 levels apart in red and in blue,
  // well over the 40 asked for.
  EXPECT_GT(left.r, right.r + 40);
  EXPECT_GT(right.b, left.b + 40);
  // Half the flag is 25 pixels, so 28 from the centre is just past its edge.
  EXPECT_PIXEL(frame, 500 - 28, 500, tinted);
  EXPECT_PIXEL(frame, 500 + 28, 500, tinted);
}

// Changes environment variables and puts them back when it goes out of scope, also when a test
// returns early. Set each name once per scope: values are restored in the order they were saved,
// so the last one saved for a name would win.
class EnvironmentScope {
 public:
  ~EnvironmentScope() {
    for (auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied before setenv runs, which may invalidate the pointer from getenv. An
    // empty optional records that the variable was not set, which is different from set but empty.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    // A null value removes the variable.
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Window, WithoutADisplayCreationFailsWithOneClearLine) {
  const struct {
    const char* what;
    const char* driver;
    const char* display;
  } cases[] = {
      {"an X11 display that is not there", "x11", ":987654"},
      {"nothing at all, so SDL would fall back to drawing nowhere", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Log::SetEcho(false);
    // Cleared for each case, so that the single line expected below comes from this case alone.
    Log::Clear();
    // Lives inside the loop, so each case starts from the environment the process came with.
    EnvironmentScope env;
    env.Set("SDL_VIDEODRIVER", c.driver);
    env.Set("DISPLAY", c.display);
    env.Set("WAYLAND_DISPLAY", nullptr);
    // SDL connects to D-Bus when video starts and never frees that connection, which the
    // sanitizer build reports as a leak; no bus, no connection.
    env.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    env.Set("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    auto renderer = Renderer::CreateWindowed();
    // With no driver forced, SDL may find a real display that needs none of these variables, and
    // then there is no failure to test.
    if (renderer && !c.driver) GTEST_SKIP() << "this machine has a console display";
    EXPECT_EQ(renderer, nullptr);
    // Stops the test here if the log is empty, before the first line is read.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
    // Searching backwards from position 0 can only match at the start, so this checks how the line
    // begins.
    EXPECT_EQ(Log::Lines()[0].text.rfind("no display: ", 0), 0u) << Log::Lines()[0].text;
  }
}

// What Mesa and the GPU drivers call their OpenGL renderers: only the CPU rasterisers send the
// window to the software path ("LLVM" alone is in real GPU drivers' names too).
TEST(Window, OnlyCpuRasterisersCountAsSoftwareOpenGl) {
  // Words about the CPU do not decide it either: the NVIDIA name ends in SSE2, a CPU instruction
  // set, and must still give false. So must an empty name.
  const struct {
    const char* name;
    bool cpu;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"Software Rasterizer", true},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(GraphicsDevice::IsCpuRasteriser(c.name), c.cpu) << c.name;
}

}  // namespace
}  // namespace fen
