// A line through a list of points, `width` world units wide. The points are world positions,
// or, with useWorldSpace off, positions in the object's own space that move with it.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/components/Drawable.h"
#include "engine/core/Component.h"

namespace fen {

class LineRenderer final : public Component, public WorldDrawable {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;
  Color color = Color::White();
  bool useWorldSpace = true;
  bool loop = false;  // join the last point back to the first
  int sortingOrder = 0;

  int PositionCount() const { return int(points.size()); }
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (reads give the origin), as a line that is shorter than
  // the caller thought should not bring the game down.
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  // The points in world space.
  std::vector<Vec2> WorldPoints() const;
  // Bounds of the points, widened by half the width; zero-sized with fewer than two points.
  Bounds GetBounds() const;

  int SortingOrder() const override { return sortingOrder; }
  void DrawWorld(Renderer& renderer) override;
};

}  // namespace fen
