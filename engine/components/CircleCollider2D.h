/*
 * A collider shaped as a circle, half a unit in radius by default.
 */
#pragma once

#include "engine/components/Collider2D.h"

namespace fen {

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;
  ShapeDesc Describe() const override;
};

}  // namespace fen
