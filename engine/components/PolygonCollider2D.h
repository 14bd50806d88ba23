#pragma once

#include <vector>

#include "engine/components/Collider2D.h"

namespace fen {

// A convex polygon of 3 to 8 points.
class PolygonCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  ShapeDesc Describe() const override;
};

}  // namespace fen
