/*
 * Registers the circle collider with its radius and describes it to the physics code as a Circle
 * shape.
 */
#include "engine/components/CircleCollider2D.h"

#include "engine/core/TypeRegistry.h"

namespace fen {

void LinkCircleCollider2D() {}

FEN_REGISTER(CircleCollider2D) {
  t.Base<Collider2D>();
  t.Field("radius", &CircleCollider2D::radius);
}

ShapeDesc CircleCollider2D::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Circle;
  d.radius = radius;
  return d;
}

}  // namespace fen
