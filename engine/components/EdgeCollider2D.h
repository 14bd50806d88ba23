#pragma once

#include <vector>

#include "engine/components/Collider2D.h"

namespace fen {

// A chain of line segments: slopes and uneven ground.
class EdgeCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
  ShapeDesc Describe() const override;
};

}  // namespace fen
