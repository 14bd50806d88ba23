/*
 * Turns sprites, repeated textures, radial fills, lines and clipped polygons into plain corner
 * lists, without touching any renderer. The functions keep no state between calls and return their
 * results by value. Degenerate input such as a zero width or a fill amount of zero gives an empty
 * list, so a caller can draw whatever comes back.
 */
#include "engine/gfx/Geometry.h"

#include <cmath>

namespace fen::geometry {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kMaxMiter = 2.0f;  // joins sharper than this many half-widths are cut short

Vec2 Perpendicular(Vec2 v) {
  return {-v.y, v.x};
}

// Casts a ray from the centre, clockwise from straight up, and stops at the nearer of the side and
// the top or bottom edge. For a 200 by 100 rect at angle 0 the direction is (0, -1), tx is
// infinite and ty is 50, which gives the middle of the top edge.
Vec2 RectBoundary(const Rect& r, float angle) {
  Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  Vec2 d{std::sin(angle), -std::cos(angle)};
  float tx = std::fabs(d.x) > 1e-6f ? (r.w * 0.5f) / std::fabs(d.x) : INFINITY;
  float ty = std::fabs(d.y) > 1e-6f ? (r.h * 0.5f) / std::fabs(d.y) : INFINITY;
  return c + d * std::min(tx, ty);
}

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

// One Sutherland-Hodgman pass: keeps the side where `inside` holds.
template <class Inside, class Cross>
std::vector<Vertex> ClipEdge(const std::vector<Vertex>& in, Inside inside, Cross cross) {
  std::vector<Vertex> out;
  if (in.empty()) return out;
  out.reserve(in.size() + 2);
  for (size_t i = 0; i < in.size(); ++i) {
    const Vertex& a = in[i];
    const Vertex& b = in[(i + 1) % in.size()];
    bool aIn = inside(a.position), bIn = inside(b.position);
    if (aIn) out.push_back(a);
    // The crossing is worked out only when the ends lie on different sides, so their coordinates
    // differ and `cross` never divides by zero.
    if (aIn != bIn) out.push_back(Lerp(a, b, cross(a.position, b.position)));
  }
  return out;
}

std::vector<Vec2> DistinctPoints(std::span<const Vec2> points, bool closed) {
  std::vector<Vec2> out;
  for (Vec2 p : points) {
    // Squared length: points within 0.0001 of the last kept one are dropped, as a segment that
    // short has no dependable direction.
    if (out.empty() || (p - out.back()).SqrLength() > 1e-8f) out.push_back(p);
  }
  if (closed && out.size() > 2 && (out.front() - out.back()).SqrLength() <= 1e-8f) out.pop_back();
  return out;
}

// Offset from a point to the left edge of the stroke, given the normals of the segments
// before and after it (either may be missing at the ends of an open line).
Vec2 JoinOffset(const Vec2* before, const Vec2* after, float halfWidth) {
  if (!before) return *after * halfWidth;
  if (!after) return *before * halfWidth;
  // The offset runs along the bisector, lengthened so that it still lies halfWidth from both
  // segments. At a right-angle turn the cosine is 0.707 and the offset 1.41 half-widths. Past a
  // 120 degree turn the cosine falls below 0.5 and the plain normal is used; a line that doubles
  // back has normals that cancel, leaving no bisector.
  Vec2 mid = (*before + *after).Normalized();
  float cosine = Vec2::Dot(mid, *after);
  if (mid.SqrLength() < 0.5f || cosine < 1.0f / kMaxMiter) return *after * halfWidth;
  return mid * (halfWidth / cosine);
}

}  // namespace

std::array<Vec2, 4> SpriteCorners(Vec2 position, float rotation, Vec2 scale, Vec2 size,
                                  Vec2 pivot) {
  // The pivot is a fraction of the size from the bottom-left: size (2, 1) with pivot (0.5, 0.5)
  // spans -1 to 1 and -0.5 to 0.5.
  float left = -pivot.x * size.x, right = (1 - pivot.x) * size.x;
  float bottom = -pivot.y * size.y, top = (1 - pivot.y) * size.y;
  std::array<Vec2, 4> local{Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom},
                            Vec2{left, bottom}};
  float radians = rotation * kDeg2Rad;
  float c = std::cos(radians), s = std::sin(radians);
  for (Vec2& p : local) {
    Vec2 scaled{p.x * scale.x, p.y * scale.y};
    p = position + Vec2{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c};
  }
  return local;
}

std::vector<TileSpan> TileSpans(float offset, float tiling, int maxSpans) {
  std::vector<TileSpan> spans;
  if (!std::isfinite(offset) || !std::isfinite(tiling) || tiling <= 0 || tiling > float(maxSpans)) {
    return spans;
  }
  // Only the fractional part of the offset matters; dropping the rest keeps precision for
  // offsets that have scrolled a long way.
  float start = offset - std::floor(offset);
  float end = start + tiling;
  // Offset 2.75 with tiling 1.5 runs from 0.75 to 2.25 and gives three pieces: texture 0.75 to 1,
  // 0 to 1 and 0 to 0.25, ending at 1/6, 5/6 and 1 of the quad.
  for (float whole = 0; whole < end; whole += 1) {
    float a = std::max(start, whole), b = std::min(end, whole + 1);
    if (b - a <= 1e-6f) continue;
    spans.push_back({a - whole, b - whole, (a - start) / tiling, (b - start) / tiling});
  }
  return spans;
}

std::vector<Vec2> RadialFan(const Rect& rect, float amount) {
  std::vector<Vec2> fan;
  // Written this way round so that NaN is turned away as well.
  if (!(amount > 0)) return fan;
  float sweep = std::min(amount, 1.0f) * kTwoPi;
  float corner = std::atan2(rect.w * 0.5f, rect.h * 0.5f);
  fan.push_back({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f});
  fan.push_back(RectBoundary(rect, 0));
  // The four corners in clockwise order from the top right. On a square with amount 0.25 only the
  // first, at 45 degrees, is passed, so the fan is centre, top middle, top-right corner, right
  // middle.
  for (float a : {corner, kTwoPi * 0.5f - corner, kTwoPi * 0.5f + corner, kTwoPi - corner}) {
    if (a < sweep) fan.push_back(RectBoundary(rect, a));
  }
  fan.push_back(RectBoundary(rect, sweep));
  return fan;
}

std::vector<Vec2> StrokePolyline(std::span<const Vec2> points, float halfWidth, bool closed) {
  std::vector<Vec2> tris;
  std::vector<Vec2> p = DistinctPoints(points, closed);
  if (p.size() < 2 || !(halfWidth > 0)) return tris;
  closed = closed && p.size() > 2;
  size_t n = p.size();
  size_t segments = closed ? n : n - 1;
  std::vector<Vec2> normals(segments);
  for (size_t i = 0; i < segments; ++i)
    normals[i] = Perpendicular((p[(i + 1) % n] - p[i]).Normalized());
  std::vector<Vec2> offsets(n);
  for (size_t i = 0; i < n; ++i) {
    // A closed line wraps round, so its first point joins the last segment to the first; an open
    // line has no neighbour there.
    const Vec2* before = i > 0 ? &normals[i - 1] : (closed ? &normals[segments - 1] : nullptr);
    const Vec2* after = i < segments ? &normals[i] : nullptr;
    offsets[i] = JoinOffset(before, after, halfWidth);
  }
  tris.reserve(segments * 6);
  for (size_t i = 0; i < segments; ++i) {
    size_t j = (i + 1) % n;
    Vec2 l0 = p[i] + offsets[i], r0 = p[i] - offsets[i];
    Vec2 l1 = p[j] + offsets[j], r1 = p[j] - offsets[j];
    // Neighbouring segments use the same offset at their shared point, so their quads meet without
    // a gap.
    tris.insert(tris.end(), {l0, r0, l1, r0, r1, l1});
  }
  return tris;
}

std::vector<Vertex> ClipPolygon(const std::vector<Vertex>& polygon, const Rect& clip) {
  float x0 = clip.x, x1 = clip.x + clip.w, y0 = clip.y, y1 = clip.y + clip.h;
  auto out = ClipEdge(
      polygon, [&](Vec2 p) { return p.x >= x0; },
      [&](Vec2 a, Vec2 b) { return (x0 - a.x) / (b.x - a.x); });
  out = ClipEdge(
      out, [&](Vec2 p) { return p.x <= x1; },
      [&](Vec2 a, Vec2 b) { return (x1 - a.x) / (b.x - a.x); });
  out = ClipEdge(
      out, [&](Vec2 p) { return p.y >= y0; },
      [&](Vec2 a, Vec2 b) { return (y0 - a.y) / (b.y - a.y); });
  out = ClipEdge(
      out, [&](Vec2 p) { return p.y <= y1; },
      [&](Vec2 a, Vec2 b) { return (y1 - a.y) / (b.y - a.y); });
  return out;
}

bool AllFinite(std::span<const Vec2> points) {
  for (Vec2 p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

}  // namespace fen::geometry
