/*
 * Registers the polygon collider's points on top of Collider2D's fields and describes its shape to
 * physics from them.
 */
#include "engine/components/PolygonCollider2D.h"

#include "engine/core/TypeRegistry.h"

namespace fen {

void LinkPolygonCollider2D() {}

FEN_REGISTER(PolygonCollider2D) {
  t.Base<Collider2D>();
  t.Field("points", &PolygonCollider2D::points);
}

ShapeDesc PolygonCollider2D::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Polygon;
  d.points = points;
  return d;
}

}  // namespace fen
