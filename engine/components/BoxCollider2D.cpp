/*
 * Registers the box collider with its size and describes it to the physics code as a Box shape.
 */
#include "engine/components/BoxCollider2D.h"

#include "engine/core/TypeRegistry.h"

namespace fen {

void LinkBoxCollider2D() {}

FEN_REGISTER(BoxCollider2D) {
  t.Base<Collider2D>();
  t.Field("size", &BoxCollider2D::size);
}

ShapeDesc BoxCollider2D::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Box;
  d.size = size;
  return d;
}

}  // namespace fen
