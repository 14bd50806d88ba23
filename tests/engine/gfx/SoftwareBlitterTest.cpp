// The software blitter on small ARGB8888 surfaces: which texel lands on which pixel for quarter
// turns and mirrors (rows longer than its run buffer included), how a texel blends wherever it
// falls in a row, and that thin, huge or half-outside quads stay inside the clip.
#include "engine/gfx/SoftwareBlitter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace fen {
namespace {

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Surface Make(int w, int h, uint32_t fill) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, fill);
  return s;
}

uint32_t& At(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// An opaque texel whose colour names its place, so a wrong pick says which one it was.
uint32_t Named(int u, int v) {
  return 0xFF000000u | uint32_t(u & 1023) << 10 | uint32_t(v & 1023);
}

std::string Where(uint32_t texel) {
  return "texel (" + std::to_string((texel >> 10) & 1023) + ", " + std::to_string(texel & 1023) +
         ")";
}

constexpr uint32_t kBackground = 0xFF204060u;

// An atlas with the art at (3, 2), inside a frame of texels that must never be picked.
struct Atlas {
  Surface surface;
  Rect art;
};

Atlas MakeAtlas(int w, int h) {
  Atlas a{Make(w + 5, h + 4, 0xFFFF00FFu), {3, 2, float(w), float(h)}};
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u) At(a.surface.get(), 3 + u, 2 + v) = Named(u, v);
  return a;
}

TEST(SoftwareBlitterTest, QuarterTurnsAndMirrorsPickEveryTexelOnce) {
  // Corners: where the art's top-left, top-right, bottom-right and bottom-left land, and for
  // each target pixel (x, y) inside the w x h (or h x w) result, the texel it shows.
  struct Case {
    const char* what;
    int w, h;
    std::array<Vec2, 4> corners;
    int (*u)(int x, int y, int w, int h);
    int (*v)(int x, int y, int w, int h);
    bool turned = false;  // the result is h wide and w tall
  };
  const Case cases[] = {
      {.what = "mirrored left to right, through the exact path",
       .w = 7,
       .h = 5,
       .corners = {{{17, 10}, {10, 10}, {10, 15}, {17, 15}}},
       .u = [](int x, int, int w, int) { return w - 1 - x; },
       .v = [](int, int y, int, int) { return y; }},
      {.what = "half turn, through the exact path",
       .w = 7,
       .h = 5,
       .corners = {{{17, 15}, {10, 15}, {10, 10}, {17, 10}}},
       .u = [](int x, int, int w, int) { return w - 1 - x; },
       .v = [](int, int y, int, int h) { return h - 1 - y; }},
      // A hair off level, as a turn by sine and cosine comes out: the general path.
      {.what = "half turn",
       .w = 7,
       .h = 5,
       .corners = {{{17, 15}, {10, 15.0001f}, {10, 10.0001f}, {17, 10}}},
       .u = [](int x, int, int w, int) { return w - 1 - x; },
       .v = [](int, int y, int, int h) { return h - 1 - y; }},
      {.what = "quarter turn anticlockwise",
       .w = 7,
       .h = 5,
       .corners = {{{10, 17}, {10, 10}, {15, 10}, {15, 17}}},
       .u = [](int, int y, int w, int) { return w - 1 - y; },
       .v = [](int x, int, int, int) { return x; },
       .turned = true},
      {.what = "quarter turn clockwise",
       .w = 7,
       .h = 5,
       .corners = {{{15, 10}, {15, 17}, {10, 17}, {10, 10}}},
       .u = [](int, int y, int, int) { return y; },
       .v = [](int x, int, int, int h) { return h - 1 - x; },
       .turned = true},
      {.what = "half turn of a row longer than a run",
       .w = 601,
       .h = 3,
       .corners = {{{611, 13}, {10, 13.0001f}, {10, 10.0001f}, {611, 10}}},
       .u = [](int x, int, int w, int) { return w - 1 - x; },
       .v = [](int, int y, int, int h) { return h - 1 - y; }},
      {.what = "mirror of a row longer than a run",
       .w = 601,
       .h = 2,
       .corners = {{{611, 10}, {10, 10}, {10, 12}, {611, 12}}},
       .u = [](int x, int, int w, int) { return w - 1 - x; },
       .v = [](int, int y, int, int) { return y; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Atlas atlas = MakeAtlas(c.w, c.h);
    Surface target = Make(640, 40, kBackground);
    ASSERT_TRUE(atlas.surface && target);
    SDL_Rect clip{0, 0, 640, 40};
    SoftwareBlitter::DrawQuad(target.get(), clip, atlas.surface.get(), atlas.art, c.corners,
                              Color::White());
    int outW = c.turned ? c.h : c.w, outH = c.turned ? c.w : c.h;
    int wrong = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 640; ++x) {
        bool inside = x >= 10 && x < 10 + outW && y >= 10 && y < 10 + outH;
        uint32_t want = inside ? Named(c.u(x - 10, y - 10, c.w, c.h), c.v(x - 10, y - 10, c.w, c.h))
                               : kBackground;
        uint32_t got = At(target.get(), x, y);
        if (got != want && ++wrong <= 3) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") shows "
                        << (got == kBackground ? "the background" : Where(got)) << ", not "
                        << (inside ? Where(want) : "the background");
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// The blend of each channel, src * tint * a + dst * (1 - a), computed exactly; the blitter's
// integer weights (in 256ths) may land up to two levels below it.
uint32_t Expected(uint32_t src, uint32_t dst, Color tint) {
  double a = double(src >> 24) / 255 * tint.a;
  auto channel = [&](int shift, float weight) {
    double s = double((src >> shift) & 255) * weight, d = double((dst >> shift) & 255);
    return uint32_t(std::lround(s * a + d * (1 - a))) << shift;
  };
  uint32_t outA = uint32_t(std::lround(a * 255 + double(dst >> 24) * (1 - a)));
  return outA << 24 | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

bool WithinTwoLevels(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16, 24}) {
    if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 2) return false;
  }
  return true;
}

TEST(SoftwareBlitterTest, ATexelBlendsAlikeWhereverItFallsInARow) {
  // Every alpha level in turn, with colours that vary too; drawn at each offset so that every
  // texel takes both the four-at-a-time and the one-at-a-time paths somewhere.
  constexpr int kTexels = 259;
  Surface source = Make(kTexels, 1, 0);
  ASSERT_TRUE(source);
  for (int i = 0; i < kTexels; ++i) {
    uint32_t alpha = uint32_t(i % 256);
    if (i >= 256) alpha = 255;
    At(source.get(), i, 0) = alpha << 24 | uint32_t(i * 37 % 256) << 16 |
                             uint32_t(i * 91 % 256) << 8 | uint32_t(255 - i % 256);
  }
  const Rect art{0, 0, kTexels, 1};
  const struct {
    const char* what;
    Color tint;
    bool rotated;  // a half turn a hair off level: the general path
  } cases[] = {
      {"no tint", Color::White(), false},
      {"orange, half faded", {1, 0.5f, 0.25f, 0.5f}, false},
      {"no tint, turned", Color::White(), true},
      {"green, turned", {0.2f, 1, 0.4f, 0.9f}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t first[kTexels] = {};
    for (int offset = 0; offset < 4; ++offset) {
      SCOPED_TRACE("offset " + std::to_string(offset));
      Surface target = Make(300, 1, kBackground);
      ASSERT_TRUE(target);
      float l = float(offset), r = l + kTexels;
      std::array<Vec2, 4> corners =
          c.rotated ? std::array<Vec2, 4>{{{r, 1}, {l, 1.0001f}, {l, 0}, {r, 0}}}
                    : std::array<Vec2, 4>{{{l, 0}, {r, 0}, {r, 1}, {l, 1}}};
      SoftwareBlitter::DrawQuad(target.get(), {0, 0, 300, 1}, source.get(), art, corners, c.tint);
      int bad = 0;
      for (int i = 0; i < kTexels; ++i) {
        int x = c.rotated ? offset + kTexels - 1 - i : offset + i;
        uint32_t got = At(target.get(), x, 0), src = At(source.get(), i, 0);
        if (offset == 0) first[i] = got;
        if (got != first[i] && ++bad <= 3)
          ADD_FAILURE() << "texel " << i << " blends to " << std::hex << got << " at this offset, "
                        << first[i] << " at offset 0";
        if (!WithinTwoLevels(got, Expected(src, kBackground, c.tint)) && ++bad <= 3)
          ADD_FAILURE() << "texel " << i << " " << std::hex << src << " blends to " << got
                        << ", not " << Expected(src, kBackground, c.tint);
      }
      EXPECT_EQ(bad, 0);
      // Clear texels leave the background exactly as it was, and nothing lands past the art.
      EXPECT_EQ(At(target.get(), c.rotated ? offset + kTexels - 1 : offset, 0), kBackground);
      if (offset > 0) {
        EXPECT_EQ(At(target.get(), offset - 1, 0), kBackground);
      }
      EXPECT_EQ(At(target.get(), offset + kTexels, 0), kBackground);
    }
  }
}

TEST(SoftwareBlitterTest, ThinHugeAndHalfOutsideQuadsStayInsideTheClip) {
  const struct {
    const char* what;
    std::array<Vec2, 4> corners;
  } cases[] = {
      {"a sliver a thousandth of a pixel thick", {{{5, 5}, {55, 30}, {55.001f, 30}, {5.001f, 5}}}},
      {"a needle across the whole clip",
       {{{-4000, 20}, {4000, 21}, {4000, 21.0005f}, {-4000, 20.0005f}}}},
      {"far larger than the target, turned",
       {{{-9000, -3000}, {9000, -2000}, {8000, 9000}, {-10000, 8000}}}},
      {"hanging off every edge", {{{-20, 30}, {30, -20}, {80, 30}, {30, 80}}}},
      {"an eighth turn inside", {{{20, 10}, {40, 30}, {20, 50}, {0, 30}}}},
  };
  Atlas atlas = MakeAtlas(9, 6);
  ASSERT_TRUE(atlas.surface);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Surface target = Make(80, 60, kBackground);
    ASSERT_TRUE(target);
    const SDL_Rect clip{10, 8, 50, 40};
    SoftwareBlitter::DrawQuad(target.get(), clip, atlas.surface.get(), atlas.art, c.corners,
                              Color::White());
    int outside = 0, frame = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 80; ++x) {
        uint32_t p = At(target.get(), x, y);
        bool inClip = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
        if (!inClip && p != kBackground) ++outside;
        if (p == 0xFFFF00FFu) ++frame;  // a texel from around the art
      }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(frame, 0);
  }
}

}  // namespace
}  // namespace fen
