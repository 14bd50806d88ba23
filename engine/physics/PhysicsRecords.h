// What the world keeps about each shape, body and spring next to the Box2D objects.
#pragma once

#include <box2d/b2_math.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/InlineList.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SlotTable.h"

class b2Body;
class b2Fixture;
class b2Joint;

namespace fen {

// The fields every query, move and trigger pass reads come first and together (about three
// cache lines), so that a candidate shape or a walker's own shape costs few lines rather than one
// per field; `desc` and the rest follow. What a gathering or a trigger pair reads of a candidate
// (the ground under a walker: id, serial, owner, body, placement) lies in its first 64 bytes.
struct ShapeRecord {
  ShapeId id;
  uint64_t serial = 0;  // creation order: overlaps and trigger pairs are sorted by it
  uint64_t owner = 0;   // desc.owner, kept here by SetDesc
  BodyId body;          // kNoBody: the shape has a static Box2D body of its own
  // For a shape on a rigid body, that body's Box2D body, which places the fixtures. A trigger's
  // fixtures are parked on a disabled body of their own instead (`host`), out of Box2D's broad
  // phase: Box2D never pairs them, and a crowd of moving triggers would only cost it moves.
  b2Body* rigid = nullptr;
  // A bodyless shape's own pose as a transform. Its host follows only while some dynamic body
  // could touch it (`hostBehind` meanwhile), so queries read this instead.
  b2Transform placement;
  int queryGroup = 0;
  bool hostBehind = false;
  bool trigger = false;    // desc.trigger, kept here by SetDesc
  b2Body* host = nullptr;  // the Box2D body that carries the fixtures
  // A shape of one polygon (a mover's box) keeps its vertices' box in its body's frame: while
  // unrotated, its world box comes from here, without reading the cold Box2D fixture.
  struct LocalBox {
    b2Vec2 lower, upper;
    float radius = 0;  // the polygon's collision skin
    bool valid = false;
  } localBox;
  InlineList<b2Fixture*, 1> fixtures;   // empty while disabled or scaled to nothing
  InlineList<int32_t, 1> queryProxies;  // the fixtures in the query grid of `queryGroup`
  Pose pose;
  ShapeDesc desc;                         // set through SetDesc only
  InlineList<int32_t, 1> triggerProxies;  // a bodyless trigger's fixtures in the trigger grid
  bool OnRigidBody() const { return !body.IsNull(); }
  bool Parked() const { return rigid && host != rigid; }
  void SetDesc(const ShapeDesc& d) {
    desc = d;
    trigger = d.trigger;
    owner = d.owner;
  }
};

static_assert(offsetof(ShapeRecord, trigger) < 64, "a candidate's fields span one cache line");

struct BodyRecord {
  BodyId id;
  uint64_t owner = 0;
  b2Body* body = nullptr;
  float mass = 1;  // applied whatever the shapes' areas, as designers set it
  // Where the body was when its shapes' boxes in the query grids were last brought up to date:
  // every move by code does it at once, a step only for the bodies it moved.
  b2Transform indexedAt;
  InlineList<ShapeId, 1> shapes;
  std::vector<SpringId> springs;
};

struct SpringRecord {
  SpringId id;
  BodyId body;
  SpringDesc desc;
  b2Joint* joint = nullptr;  // null while disabled
};

using ShapeTable = SlotTable<ShapeRecord, ShapeId>;
using BodyTable = SlotTable<BodyRecord, BodyId>;
using SpringTable = SlotTable<SpringRecord, SpringId>;

}  // namespace fen
