#include "engine/gfx/SoftwareBlitter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace fen {
namespace {

// Channel weights in 0..256, so a weight of 256 passes a channel through unchanged.
uint32_t Weight(float v) {
  if (!(v > 0)) return 0;
  return v >= 1 ? 256u : uint32_t(std::lround(v * 256.0f));
}

struct Tint {
  uint32_t r, g, b, a;
  bool White() const { return r == 256 && g == 256 && b == 256 && a == 256; }
};

// One pixel, and the rule every faster path below keeps to the bit: a weight of 0 leaves the
// pixel as it was.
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

#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// Four pixels at a time in 16-bit lanes (SSE2 on x86-64, NEON on ARM). Every product and sum
// of the blend stays below 65536, so the lanes compute exactly what BlendPixel does.
using U8x16 = uint8_t __attribute__((vector_size(16)));
using U16x8 = uint16_t __attribute__((vector_size(16)));

inline U16x8 LowHalf(U8x16 v) {
  return U16x8(
      __builtin_shufflevector(v, U8x16{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
inline U16x8 HighHalf(U8x16 v) {
  return U16x8(__builtin_shufflevector(v, U8x16{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14,
                                       30, 15, 31));
}

// Two pixels as lanes b, g, r, a, b, g, r, a; `tint` the weights in the same order.
template <bool kWhite>
inline U16x8 BlendTwo(U16x8 s, U16x8 d, U16x8 tint) {
  if constexpr (!kWhite) s = (s * tint) >> 8;
  U16x8 alpha = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
  U16x8 a = alpha + (alpha >> 7);
  U16x8 ia = U16x8{} + 256 - a;
  U16x8 dia = d * ia;
  U16x8 colour = (s * a + dia) >> 8;
  U16x8 coverage = s + (dia >> 8);  // never above 255
  // A mask, not a shuffle: SSE2 has no lane blend, and GCC takes that shuffle apart lane by lane.
  const U16x8 alphaLanes{0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
  return (colour & ~alphaLanes) | (coverage & alphaLanes);
}

template <bool kWhite>
void BlendRun(uint32_t* dst, const uint32_t* src, int n, const Tint& t) {
  const U16x8 tint{uint16_t(t.b), uint16_t(t.g), uint16_t(t.r), uint16_t(t.a),
                   uint16_t(t.b), uint16_t(t.g), uint16_t(t.r), uint16_t(t.a)};
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    uint32_t any = src[i] | src[i + 1] | src[i + 2] | src[i + 3];
    if (any < 0x01000000u) continue;  // all four clear: nothing changes
    if (kWhite && (src[i] & src[i + 1] & src[i + 2] & src[i + 3]) >= 0xFF000000u) {
      std::memcpy(dst + i, src + i, 4 * sizeof *src);  // all four opaque
      continue;
    }
    U8x16 s, d;
    std::memcpy(&s, src + i, sizeof s);
    std::memcpy(&d, dst + i, sizeof d);
    U16x8 lo = BlendTwo<kWhite>(LowHalf(s), LowHalf(d), tint);
    U16x8 hi = BlendTwo<kWhite>(HighHalf(s), HighHalf(d), tint);
    U8x16 out = __builtin_shufflevector(U8x16(lo), U8x16(hi), 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20,
                                        22, 24, 26, 28, 30);
    std::memcpy(dst + i, &out, sizeof out);
  }
  for (; i < n; ++i) dst[i] = BlendPixel(src[i], dst[i], t);
}

void Blend(uint32_t* dst, const uint32_t* src, int n, const Tint& t) {
  if (t.White()) {
    BlendRun<true>(dst, src, n, t);
  } else {
    BlendRun<false>(dst, src, n, t);
  }
}
#else
void Blend(uint32_t* dst, const uint32_t* src, int n, const Tint& t) {
  for (int i = 0; i < n; ++i) dst[i] = BlendPixel(src[i], dst[i], t);
}
#endif

// Texels are gathered a run at a time into a buffer on the stack, then blended in one pass.
constexpr int kRun = 256;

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

// The frame is larger than a core's cache, so a sprite's pixels usually come from far away;
// asking for the next rows' pixels while this row is blended hides most of that wait.
constexpr int kAhead = 2;

void Prefetch(SDL_Surface* target, int y, int x0, int x1) {
#if defined(__GNUC__)
  if (y < 0 || y >= target->h || x1 <= x0) return;
  const uint32_t* row = Row(target, y);
  for (int x = x0; x < x1; x += 16) __builtin_prefetch(row + x, 1);
  __builtin_prefetch(row + x1 - 1, 1);
#else
  (void)target, (void)y, (void)x0, (void)x1;
#endif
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
  uint32_t mirrored[kRun];
  for (int y = y0; y < y1; ++y) {
    int row = flipY ? h - 1 - (y - top) : y - top;
    const uint32_t* src = Row(source, srcY + row) + srcX;
    uint32_t* dst = Row(target, y);
    Prefetch(target, y + kAhead, x0, x1);
    if (!flipX) {
      Blend(dst + x0, src + (x0 - left), x1 - x0, tint);
      continue;
    }
    for (int x = x0; x < x1; x += kRun) {
      int n = std::min(kRun, x1 - x);
      const uint32_t* from = src + (w - 1 - (x - left));
      for (int i = 0; i < n; ++i) mirrored[i] = from[-i];
      Blend(dst + x, mirrored, n, tint);
    }
  }
  return true;
}

// Texel coordinates in 32.32 fixed point: exact steps across a row, however long. A quad so
// thin that a step passes a million texels shows at most one pixel a row, so bounding the
// values there changes nothing and keeps every sum far inside 64 bits.
constexpr double kOne = 4294967296.0;
constexpr double kFar = 1048576.0;

int64_t Fixed(double texels) {
  return int64_t(std::clamp(texels, -kFar, kFar) * kOne);  // a 2^-32 texel error is nothing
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
  const int64_t lastU = int64_t(sourceRect.w) - 1, lastV = int64_t(sourceRect.h) - 1;
  const int64_t endU = (lastU + 1) << 32, endV = (lastV + 1) << 32;
  const size_t pitch = size_t(source->pitch);
  const auto* srcPixels =
      static_cast<const uint8_t*>(source->pixels) + size_t(srcY) * pitch + size_t(srcX) * 4;
  const int64_t du = Fixed(double(dsdx) * sourceRect.w), dv = Fixed(double(dtdx) * sourceRect.h);
  uint32_t texels[kRun];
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
    uint32_t* dst = Row(target, y);
    Prefetch(target, y + kAhead, xs, xe + 1);
    float u = (s0 + (float(xs) + 0.5f) * dsdx) * sourceRect.w,
          v = (t0 + (float(xs) + 0.5f) * dtdx) * sourceRect.h;
    int64_t fu = Fixed(u), fv = Fixed(v);
    for (int x = xs; x <= xe; x += kRun) {
      int n = std::min(kRun, xe + 1 - x);
      // The ends of a run decide for all of it, coordinates being linear: only a run that
      // rounding pushed past the rect's edge needs each texel clamped.
      int64_t lastFu = fu + du * (n - 1), lastFv = fv + dv * (n - 1);
      bool inside = std::min(fu, lastFu) >= 0 && std::max(fu, lastFu) < endU &&
                    std::min(fv, lastFv) >= 0 && std::max(fv, lastFv) < endV;
      if (inside) {
        for (int i = 0; i < n; ++i, fu += du, fv += dv) {
          texels[i] =
              reinterpret_cast<const uint32_t*>(srcPixels + size_t(fv >> 32) * pitch)[fu >> 32];
        }
      } else {
        for (int i = 0; i < n; ++i, fu += du, fv += dv) {
          int64_t ui = std::clamp<int64_t>(fu >> 32, 0, lastU);
          int64_t vi = std::clamp<int64_t>(fv >> 32, 0, lastV);
          texels[i] = reinterpret_cast<const uint32_t*>(srcPixels + size_t(vi) * pitch)[ui];
        }
      }
      Blend(dst + x, texels, n, t);
    }
  }
}

}  // namespace fen
