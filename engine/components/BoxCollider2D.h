/*
 * A collider shaped as a box, one unit square by default.
 */
#pragma once

#include "engine/components/Collider2D.h"

namespace fen {

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1, 1};
  ShapeDesc Describe() const override;
};

}  // namespace fen
