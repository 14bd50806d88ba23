// The Box2D pieces that make up one shape, in the frame of the body that carries it.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <span>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace fen {

class ShapeGeometry final {
 public:
  // Why `desc` can never make a shape (bad size, radius, point count, a concave polygon,
  // non-finite numbers, layer outside 0..31), or empty when it is fine.
  static std::string Validate(const ShapeDesc& desc);

  // Replaces the pieces with those of a valid `desc` placed by `frame` (scale, then rotation,
  // then translation into the body frame). Pieces that the scale squeezes below Box2D's
  // tolerances are left out, so a shape scaled to zero has no pieces until it grows back.
  void Build(const ShapeDesc& desc, const Pose& frame);

  bool Empty() const { return polygons.empty() && circles.empty() && edges.empty(); }
  // Tight world bounds of the pieces placed by `xf` (Box2D's own boxes add a collision skin).
  b2AABB Bounds(const b2Transform& xf) const;
  // The same for the pieces as Box2D fixtures.
  static b2AABB Bounds(std::span<b2Fixture* const> fixtures, const b2Transform& xf);

  template <typename F>
  void ForEach(F&& f) const {
    for (const b2PolygonShape& s : polygons) f(static_cast<const b2Shape&>(s));
    for (const b2CircleShape& s : circles) f(static_cast<const b2Shape&>(s));
    for (const b2EdgeShape& s : edges) f(static_cast<const b2Shape&>(s));
  }

 private:
  void BuildBox(const ShapeDesc& desc, const b2Transform& xf, b2Vec2 scale);
  void BuildCircle(const ShapeDesc& desc, const b2Transform& xf, b2Vec2 scale);
  void BuildPolygon(const ShapeDesc& desc, const b2Transform& xf, b2Vec2 scale);
  void BuildEdges(const ShapeDesc& desc, const b2Transform& xf, b2Vec2 scale);

  std::vector<b2PolygonShape> polygons;
  std::vector<b2CircleShape> circles;
  std::vector<b2EdgeShape> edges;
};

}  // namespace fen
