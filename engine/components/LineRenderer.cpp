/*
 * Stores a line's points and draws them as one polyline. GetBounds and DrawWorld both go through
 * WorldPoints, so they agree on where the line is. SetPosition never grows the list:
 * SetPositionCount has to make room first.
 */
#include "engine/components/LineRenderer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"

namespace fen {

void LinkLineRenderer() {}

FEN_REGISTER(LineRenderer) {
  t.Field("points", &LineRenderer::points);
  t.Field("width", &LineRenderer::width);
  t.Field("color", &LineRenderer::color);
  t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
  t.Field("loop", &LineRenderer::loop);
  t.Field("sortingOrder", &LineRenderer::sortingOrder);
}

void LineRenderer::SetPositionCount(int count) {
  // A negative count empties the line; cast directly to size_t it would become a huge size.
  points.resize(size_t(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= PositionCount()) {
    Log::Error("LineRenderer::SetPosition: index " + std::to_string(index) + " outside the " +
               std::to_string(points.size()) + " points of " +
               (Object() ? Object()->Path() : std::string("a line")));
    return;
  }
  points[size_t(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return {};
  return points[size_t(index)];
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
  std::vector<Vec2> out;
  out.reserve(points.size());
  // A line without an object has no transform to apply, so its points are taken as they are.
  bool local = !useWorldSpace && Object();
  for (Vec3 p : points) out.push_back(local ? Vec2(transform().TransformPoint(p)) : Vec2(p));
  return out;
}

Bounds LineRenderer::GetBounds() const {
  std::vector<Vec2> world = WorldPoints();
  if (world.size() < 2) return {world.empty() ? Vec2{} : world[0], {}};
  Vec2 lo = world[0], hi = world[0];
  for (Vec2 p : world) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  float half = std::fabs(width) * 0.5f;
  // Centre and half size: points (0, 0) and (4, 2) with width 1 give centre (2, 1) and half size
  // (2.5, 1.5).
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vec2{half, half}};
}

void LineRenderer::DrawWorld(Renderer& renderer) {
  std::vector<Vec2> world = WorldPoints();
  if (world.size() < 2) return;
  // Closing a line of two points would only retrace its one segment.
  renderer.DrawPolyline(world, width, color, loop && world.size() > 2);
}

}  // namespace fen
