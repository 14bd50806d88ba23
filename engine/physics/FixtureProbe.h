// Exact tests of one Box2D fixture placed by a given transform (its shape's, which for a
// bodyless shape may be ahead of its Box2D body): overlap with another shape and a swept
// circle. Polygons are tested without Box2D's collision skin, so queries agree with ray casts
// and with the geometry the scene describes.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cstdint>

#include "engine/physics/PhysicsRecords.h"

namespace fen {

struct SweepHit {
  float distance = 0;  // along the unit direction
  b2Vec2 point;        // on the fixture's surface
  b2Vec2 normal;       // unit, facing the swept circle
};

class FixtureProbe final {
 public:
  // Where a shape's fixtures are in the world now.
  static const b2Transform& TransformOf(const ShapeRecord& shape) {
    return shape.OnRigidBody() ? shape.rigid->GetTransform() : shape.placement;
  }

  // Slot of the shape that owns a fixture, as kept in its user data.
  static uint32_t ShapeIndexOf(const b2Fixture& fixture) {
    return static_cast<uint32_t>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
  }

  // Calls f(fixture) for each fixture whose broadphase box overlaps `box`.
  template <typename F>
  static void ForEachIn(const b2World& world, const b2AABB& box, F&& f) {
    struct Visitor final : b2QueryCallback {
      F& f;
      explicit Visitor(F& f_) : f(f_) {}
      bool ReportFixture(b2Fixture* fixture) override {
        f(*fixture);
        return true;
      }
    } visitor(f);
    world.QueryAABB(&visitor, box);
  }

  // Proxy of a fixture's geometry with its true radius (0 unless a circle).
  static b2DistanceProxy ProxyOf(const b2Fixture& fixture);

  // True when the fixture and `probe` (placed by `probeXf`) overlap or touch.
  static bool Overlaps(const b2Fixture& fixture, const b2Transform& xf,
                       const b2DistanceProxy& probe, const b2Transform& probeXf);
  static bool Overlaps(const b2Fixture& a, const b2Transform& xfA, const b2Fixture& b,
                       const b2Transform& xfB);

  // First contact of a circle of `radius` moved from `origin` along unit `direction` for up to
  // `maxDistance`. A circle that already overlaps at the start is not reported here.
  static bool SweepCircle(const b2Fixture& fixture, const b2Transform& xf, b2Vec2 origin,
                          b2Vec2 direction, float radius, float maxDistance, SweepHit& hit);
};

}  // namespace fen
