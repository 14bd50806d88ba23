// The shape arithmetic behind the draw calls, kept apart from SDL so it can be checked alone.
// Screen-space functions work in pixels with y down.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace fen::geometry {

struct Vertex {
  Vec2 position;
  Vec2 uv;
};

// One piece of a repeated texture along one axis: texture coordinates [texture0, texture1]
// (0..1 within the image) land on [quad0, quad1] (0..1 across the quad).
struct TileSpan {
  float texture0, texture1, quad0, quad1;
};

// The corners of a sprite of `size` world units placed at `position` by its pivot, scaled then
// rotated (degrees, anticlockwise). Order: top-left, top-right, bottom-right, bottom-left of the
// unflipped sprite, so texture coordinates follow the corners through any flip.
std::array<Vec2, 4> SpriteCorners(Vec2 position, float rotation, Vec2 scale, Vec2 size, Vec2 pivot);

// Splits the texture coordinates offset .. offset + tiling at whole numbers, as a repeating
// texture wraps. Empty for a tiling that is not positive, not finite, or above maxSpans.
std::vector<TileSpan> TileSpans(float offset, float tiling, int maxSpans);

// The outline of the part of `rect` swept clockwise from twelve o'clock through
// `amount` (0..1) of a turn, starting at the centre: a fan to draw as triangles.
std::vector<Vec2> RadialFan(const Rect& rect, float amount);

// Triangles (three vertices each) covering a line of `halfWidth` through the points, with
// mitred joins. Repeated points are skipped; fewer than two distinct points give nothing.
std::vector<Vec2> StrokePolyline(std::span<const Vec2> points, float halfWidth, bool closed);

// The convex polygon cut to `clip` (x, y top-left), texture coordinates interpolated.
std::vector<Vertex> ClipPolygon(const std::vector<Vertex>& polygon, const Rect& clip);

bool AllFinite(std::span<const Vec2> points);

}  // namespace fen::geometry
