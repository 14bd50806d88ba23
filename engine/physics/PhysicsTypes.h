// Value types of the physics world: handles, shape and body descriptions, query results,
// trigger events and debug outlines. Lengths are world units (1 unit = 1 metre to Box2D),
// masses kilograms, forces newtons, angles degrees, times seconds.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace fen {

// A handle with a generation: a destroyed object's handle stays invalid even after its slot is
// reused. The default handle (generation 0) never names anything.
template <typename Tag>
struct PhysicsHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool IsNull() const { return generation == 0; }
  constexpr auto operator<=>(const PhysicsHandle&) const = default;
};

using ShapeId = PhysicsHandle<struct ShapeTag>;
using BodyId = PhysicsHandle<struct BodyTag>;
using SpringId = PhysicsHandle<struct SpringTag>;

// Pass as the body of CreateShape for a shape that is not on a rigid body.
inline constexpr BodyId kNoBody{};

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// Positions, scales and sizes beyond this are refused: float precision there is coarser than
// Box2D's tolerances, and larger values overflow its area and mass sums.
inline constexpr float kMaxCoordinate = 1.0e6f;

enum class BodyType { Static, Kinematic, Dynamic };

// Where a shape sits. For a shape without a body this is its world pose; for a shape on a body
// it is the pose relative to the body (a child object's collider on its parent's body).
// Scale multiplies the shape's local geometry before rotation; a circle takes the larger |scale|.
struct Pose {
  Vec2 position;
  float rotationDeg = 0;
  Vec2 scale{1, 1};
  constexpr bool operator==(const Pose&) const = default;
};

struct ShapeDesc {
  enum class Kind { Box, Circle, Polygon, Edge };
  Kind kind = Kind::Box;
  Vec2 offset;               // added to the local geometry before scale
  Vec2 size{1, 1};           // box: full width and height
  float radius = 0.5f;       // circle
  std::vector<Vec2> points;  // polygon: 3..8 convex points; edge: a polyline of 2 or more points
  bool trigger = false;      // found by queries and trigger passes, never pushes bodies
  bool enabled = true;       // a disabled shape is invisible to everything
  int layer = 0;             // 0..31
  uint64_t owner = 0;        // opaque to the world; given back in hits and events
  float friction = 0.4f;
  float bounciness = 0;
};

// Which shapes a query sees. Converts from a bare layer mask, so `RayCast(o, d, len, mask)` reads
// naturally; triggers are seen unless switched off. A caster can leave out its own shape or all
// shapes of its own body (rays from inside a mover's box would otherwise find the box first).
struct QueryFilter {
  uint32_t mask = kAllLayers;
  bool hitTriggers = true;
  ShapeId ignoreShape;
  BodyId ignoreBody;
  constexpr QueryFilter(uint32_t mask_ = kAllLayers, bool hitTriggers_ = true)  // NOLINT: implicit
      : mask(mask_), hitTriggers(hitTriggers_) {}
  constexpr QueryFilter Ignoring(ShapeId shape) const {
    QueryFilter f = *this;
    f.ignoreShape = shape;
    return f;
  }
  constexpr QueryFilter Ignoring(BodyId body) const {
    QueryFilter f = *this;
    f.ignoreBody = body;
    return f;
  }
  constexpr bool operator==(const QueryFilter&) const = default;
};

// One hit of a ray or circle cast. A cast that starts inside (or, for circles, overlapping) a
// shape reports it at distance 0 with point = origin and normal = -direction.
struct RayHit {
  ShapeId shape;
  uint64_t owner = 0;
  Vec2 point;   // on the shape's surface
  Vec2 normal;  // unit surface normal at the point, facing the caster
  float distance = 0;
  float fraction = 0;  // distance / cast length
};

// A spring pulls a point of a body towards a fixed world anchor.
struct SpringDesc {
  Vec2 anchor;           // on the body, in body coordinates
  Vec2 connectedAnchor;  // in the world
  float distance = 1;    // rest length
  float frequency = 1;   // Hz; 0 makes a rigid rod of the rest length
  float dampingRatio = 0;
  bool enabled = true;
};

enum class TriggerPhase { Enter, Stay, Exit };

// A trigger contact between two shapes; `a` is the shape created first. Owners are copied so an
// exit can still be dispatched after a shape is gone.
struct TriggerEvent {
  TriggerPhase phase = TriggerPhase::Enter;
  ShapeId a, b;
  uint64_t ownerA = 0, ownerB = 0;
};

// World-space outline of one piece of a shape, for the debug renderer.
struct DebugOutline {
  ShapeId shape;
  bool trigger = false;
  bool closed = true;  // false for edges
  std::vector<Vec2> points;
};

struct DebugRay {
  Vec2 from, to;
  bool hit = false;
};

}  // namespace fen
