/*
 * Registers the edge collider with its points and describes them to the physics code as an Edge
 * shape.
 */
#include "engine/components/EdgeCollider2D.h"

#include "engine/core/TypeRegistry.h"

namespace fen {

void LinkEdgeCollider2D() {}

FEN_REGISTER(EdgeCollider2D) {
  t.Base<Collider2D>();
  t.Field("points", &EdgeCollider2D::points);
}

ShapeDesc EdgeCollider2D::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Edge;
  d.points = points;
  return d;
}

}  // namespace fen
