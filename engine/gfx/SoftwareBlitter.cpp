#include "engine/gfx/SoftwareBlitter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fen {
namespace {

// Channel weights in 0..256, so a weight of 256 passes a channel through unchanged.
uint32_t Weight(float v) {
  if (!(v > 0)) return 0;
  return v >= 1 ? 256u : uint32_t(std::lround(v * 256.0f));
}

struct Tint {
  uint32_t r, g, b, a;
};

// No early out for clear texels: a weight of 0 leaves the pixel as it was, and a loop
// without branches is one the compiler can vectorise.
inline uint32_t BlendPixel(uint32_t src, uint32_t dst, const Tint& t) {
  uint32_t alpha = ((src >> 24) * t.a) >> 8;
  uint32_t a = alpha + (alpha >> 7);  // 0..256
  uint32_t ia = 256 - a;
  uint32_t r = ((((src >> 16) & 255) * t.r) >> 8) * a + ((dst >> 16) & 255) * ia;
  uint32_t g = ((((src >> 8) & 255) * t.g) >> 8) * a + ((dst >> 8) & 255) * ia;
  uint32_t b = (((src & 255) * t.b) >> 8) * a + (dst & 255) * ia;
  uint32_t outA = alpha + (((dst >> 24) * ia) >> 8);
  return (std::min(outA, 255u) << 24) | ((r >> 8) << 16) | ((g >> 8) << 8) | (b >> 8);
}

// The range of pixel centres x where f(x) = f0 + k * x lies in [0, 1).
void Narrow(float f0, float k, float& lo, float& hi) {
  if (std::fabs(k) < 1e-12f) {
    if (f0 < 0 || f0 >= 1) hi = lo - 1;
    return;
  }
  float a = -f0 / k, b = (1 - f0) / k;
  lo = std::max(lo, std::min(a, b));
  hi = std::min(hi, std::max(a, b));
}

const uint32_t* Row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                           size_t(y) * s->pitch);
}

uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
}

// Texel for pixel, possibly mirrored: the common case of art drawn at its rasterised size.
bool DrawExact(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source,
               const Rect& sourceRect, const std::array<Vec2, 4>& corners, const Tint& tint) {
  Vec2 across = corners[1] - corners[0], down = corners[3] - corners[0];
  if (across.y != 0 || down.x != 0 || std::fabs(across.x) != sourceRect.w ||
      std::fabs(down.y) != sourceRect.h) {
    return false;
  }
  bool flipX = across.x < 0, flipY = down.y < 0;
  int w = int(sourceRect.w), h = int(sourceRect.h);
  int left = int(std::lround(std::min(corners[0].x, corners[1].x)));
  int top = int(std::lround(std::min(corners[0].y, corners[3].y)));
  int x0 = std::max(left, clip.x), x1 = std::min(left + w, clip.x + clip.w);
  int y0 = std::max(top, clip.y), y1 = std::min(top + h, clip.y + clip.h);
  int srcX = int(sourceRect.x), srcY = int(sourceRect.y);
  for (int y = y0; y < y1; ++y) {
    int row = flipY ? h - 1 - (y - top) : y - top;
    const uint32_t* src = Row(source, srcY + row) + srcX;
    uint32_t* dst = Row(target, y);
    if (flipX) {
      for (int x = x0; x < x1; ++x) dst[x] = BlendPixel(src[w - 1 - (x - left)], dst[x], tint);
    } else {
      for (int x = x0; x < x1; ++x) dst[x] = BlendPixel(src[x - left], dst[x], tint);
    }
  }
  return true;
}

}  // namespace

void SoftwareBlitter::DrawQuad(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source,
                               const Rect& sourceRect, const std::array<Vec2, 4>& corners,
                               Color tint) {
  Vec2 origin = corners[0];
  Vec2 across = corners[1] - corners[0], down = corners[3] - corners[0];
  float det = across.x * down.y - across.y * down.x;
  if (!(std::fabs(det) > 1e-6f) || sourceRect.w < 1 || sourceRect.h < 1) return;
  Tint t{Weight(tint.r), Weight(tint.g), Weight(tint.b), Weight(tint.a)};
  if (t.a == 0 || DrawExact(target, clip, source, sourceRect, corners, t)) return;

  // s and t run 0..1 across and down the source rect; both are linear in the pixel centre.
  float dsdx = down.y / det, dtdx = -across.y / det;
  float dsdy = -down.x / det, dtdy = across.x / det;
  float x0f = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  float x1f = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  float y0f = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  float y1f = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  int y0 = std::max(clip.y, int(std::floor(y0f))),
      y1 = std::min(clip.y + clip.h, int(std::ceil(y1f)));
  int left = std::max(clip.x, int(std::floor(x0f))),
      right = std::min(clip.x + clip.w, int(std::ceil(x1f)));
  if (y0 >= y1 || left >= right) return;

  const int srcX = int(sourceRect.x), srcY = int(sourceRect.y);
  const int lastU = int(sourceRect.w) - 1, lastV = int(sourceRect.h) - 1;
  const auto* srcPixels = static_cast<const uint8_t*>(source->pixels);
  auto* dstPixels = static_cast<uint8_t*>(target->pixels);
  for (int y = y0; y < y1; ++y) {
    float cy = float(y) + 0.5f - origin.y;
    // s and t at pixel centre x = 0 of this row.
    float s0 = (-origin.x) * dsdx + cy * dsdy, t0 = (-origin.x) * dtdx + cy * dtdy;
    float lo = float(left) + 0.5f, hi = float(right) - 0.5f;
    Narrow(s0, dsdx, lo, hi);
    Narrow(t0, dtdx, lo, hi);
    int xs = std::max(left, int(std::ceil(lo - 0.5f))),
        xe = std::min(right - 1, int(std::floor(hi - 0.5f)));
    if (xs > xe) continue;
    auto* dst = reinterpret_cast<uint32_t*>(dstPixels + size_t(y) * target->pitch);
    float u = (s0 + (float(xs) + 0.5f) * dsdx) * sourceRect.w,
          v = (t0 + (float(xs) + 0.5f) * dtdx) * sourceRect.h;
    float du = dsdx * sourceRect.w, dv = dtdx * sourceRect.h;
    for (int x = xs; x <= xe; ++x, u += du, v += dv) {
      int ui = std::clamp(int(u), 0, lastU), vi = std::clamp(int(v), 0, lastV);
      uint32_t src = reinterpret_cast<const uint32_t*>(srcPixels + size_t(srcY + vi) *
                                                                       source->pitch)[srcX + ui];
      dst[x] = BlendPixel(src, dst[x], t);
    }
  }
}

}  // namespace fen
