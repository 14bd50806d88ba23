#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/physics/FixtureProbe.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/WorldQuery.h"

namespace fen {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kCircleOutlinePoints = 24;

b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
Vec2 ToVec(b2Vec2 v) {
  return {v.x, v.y};
}
bool Finite(float v) {
  return std::isfinite(v);
}
bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
bool InRange(Vec2 v) {
  return Finite(v) && std::fabs(v.x) <= kMaxCoordinate && std::fabs(v.y) <= kMaxCoordinate;
}
bool InRange(const Pose& p) {
  return InRange(p.position) && Finite(p.rotationDeg) && InRange(p.scale);
}

std::string Format(Vec2 v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ")";
  return out.str();
}

std::string PoseFault(Vec2 position) {
  return "pose at " + Format(position) + " is not finite or beyond 1e6";
}

void Error(const char* operation, const std::string& what) {
  Log::Error(std::string("PhysicsWorld::") + operation + ": " + what);
}

b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      return b2_dynamicBody;
  }
  return b2_staticBody;
}

BodyType FromB2(b2BodyType type) {
  if (type == b2_dynamicBody) return BodyType::Dynamic;
  if (type == b2_kinematicBody) return BodyType::Kinematic;
  return BodyType::Static;
}

// Triggers are found by our own pass (which also covers kinematic and static bodies, which
// Box2D never pairs), so Box2D need not keep sensor contacts at all.
class SensorFilter final : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return !a->IsSensor() && !b->IsSensor();
  }
};

bool SamePlace(const b2Transform& a, const b2Transform& b) {
  return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

b2Transform Placement(const Pose& pose) {
  return b2Transform(ToB2(pose.position), b2Rot(pose.rotationDeg * kDeg2Rad));
}

// Box2D's own box of a fixture at `xf` (with its collision skin).
b2AABB BoxAt(const b2Fixture& fixture, const b2Transform& xf) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, xf, 0);
  return box;
}

// A kinematic body moved by code with nothing Box2D could pair or pull (no fixtures: its
// triggers are parked; no springs) and no speed: Box2D's step has nothing to do for it but
// solve an island of one, so it may sleep (asleep it keeps its place and zero speed, and a
// velocity, a fixture or a spring wakes it), sparing that for each of a crowd of walkers.
bool Idle(const b2Body& body) {
  return body.GetType() == b2_kinematicBody && !body.GetFixtureList() && !body.GetJointList() &&
         body.GetLinearVelocity() == b2Vec2_zero && body.GetAngularVelocity() == 0;
}

// A rotation of exactly 0 (a negative zero sine would change the sign of a zero coordinate).
bool Unrotated(const b2Transform& xf) {
  return xf.q.c == 1 && xf.q.s == 0 && !std::signbit(xf.q.s);
}

// The polygon's vertices as b2Mul places them by an unrotated transform, before the
// translation: adding the translation to their box afterwards gives the very box of the placed
// vertices (rounding is monotonic).
void NoteLocalBox(ShapeRecord& shape) {
  shape.localBox = {};
  if (shape.fixtures.size() != 1) return;
  const b2Shape* piece = shape.fixtures[0]->GetShape();
  if (piece->GetType() != b2Shape::e_polygon) return;
  const auto& polygon = *static_cast<const b2PolygonShape*>(piece);
  const b2Rot q(0);
  auto at = [&](b2Vec2 v) { return b2Vec2(q.c * v.x - q.s * v.y, q.s * v.x + q.c * v.y); };
  b2Vec2 lower = at(polygon.m_vertices[0]), upper = lower;
  for (int i = 1; i < polygon.m_count; ++i) {
    b2Vec2 v = at(polygon.m_vertices[i]);
    lower = b2Min(lower, v);
    upper = b2Max(upper, v);
  }
  shape.localBox = {lower, upper, polygon.m_radius, true};
}

// Box2D's box of the fixture at `xf` (with its skin), from the local box where it serves.
b2AABB ShapeBoxAt(const ShapeRecord& shape, const b2Fixture& fixture, const b2Transform& xf) {
  if (!shape.localBox.valid || shape.fixtures[0] != &fixture || !Unrotated(xf))
    return BoxAt(fixture, xf);
  b2Vec2 r(shape.localBox.radius, shape.localBox.radius);
  return {(shape.localBox.lower + xf.p) - r, (shape.localBox.upper + xf.p) + r};
}

// A fixture's box where it is now: Box2D's own for fixtures on a rigid body, else computed at
// the shape's pose (parked and bodyless fixtures are not where Box2D thinks they are).
b2AABB FixtureBox(const ShapeRecord& shape, const b2Fixture& fixture) {
  if (shape.OnRigidBody() && !shape.Parked()) return fixture.GetAABB(0);
  return ShapeBoxAt(shape, fixture, FixtureProbe::TransformOf(shape));
}

void AppendOutline(const b2Fixture& fixture, const b2Transform& xf, DebugOutline& outline) {
  const b2Shape* shape = fixture.GetShape();
  if (shape->GetType() == b2Shape::e_polygon) {
    auto* polygon = static_cast<const b2PolygonShape*>(shape);
    for (int i = 0; i < polygon->m_count; ++i)
      outline.points.push_back(ToVec(b2Mul(xf, polygon->m_vertices[i])));
  } else if (shape->GetType() == b2Shape::e_circle) {
    auto* circle = static_cast<const b2CircleShape*>(shape);
    b2Vec2 center = b2Mul(xf, circle->m_p);
    for (int i = 0; i < kCircleOutlinePoints; ++i) {
      float angle = 2 * b2_pi * static_cast<float>(i) / kCircleOutlinePoints;
      outline.points.push_back(
          ToVec(center + circle->m_radius * b2Vec2(std::cos(angle), std::sin(angle))));
    }
  } else if (shape->GetType() == b2Shape::e_edge) {
    auto* edge = static_cast<const b2EdgeShape*>(shape);
    outline.closed = false;
    outline.points.push_back(ToVec(b2Mul(xf, edge->m_vertex1)));
    outline.points.push_back(ToVec(b2Mul(xf, edge->m_vertex2)));
  }
}

}  // namespace

struct PhysicsWorld::CastInput {
  b2Vec2 origin;
  b2Vec2 direction;  // unit, or zero for a zero-length cast
  float distance;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : world(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      parking(std::make_unique<b2World>(b2Vec2(0, 0))),
      contactFilter(std::make_unique<SensorFilter>()) {
  SetGravity(gravity);
  world->SetContactFilter(contactFilter.get());
  b2BodyDef def;
  anchorBody = world->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
  world.reset();
}

// ---------------------------------------------------------------- simulation

void PhysicsWorld::SetGravity(Vec2 gravity) {
  if (!Finite(gravity)) return Error("SetGravity", "gravity " + Format(gravity) + " is not finite");
  world->SetGravity(ToB2(gravity));
}

Vec2 PhysicsWorld::GetGravity() const {
  return ToVec(world->GetGravity());
}

void PhysicsWorld::Step(float dt) {
  if (!(Finite(dt) && dt > 0))
    return Error("Step", "time step " + std::to_string(dt) + " must be > 0");
  world->Step(dt, kVelocityIterations, kPositionIterations);
  ++steps;
  // A body that fell asleep in this step still moved in it, so sleeping ones are followed too;
  // one still where its shapes were last indexed (a crowd of walkers moved by code between
  // steps) needs nothing.
  bodies.ForEach([&](BodyRecord& body) {
    if (body.body->GetType() != b2_staticBody &&
        !SamePlace(body.body->GetTransform(), body.indexedAt))
      MoveBodyForQueries(body);
  });
}

const std::vector<TriggerEvent>& PhysicsWorld::StepTriggers() {
  triggers.BeginPass();
  CollectTriggerPairs();
  return triggers.EndPass();
}

// A pair counts when one side is a trigger and at least one side is on a rigid body, so the
// pass starts from the shapes of rigid bodies only: static ground is never walked. A trigger
// on a body may meet any shape; a solid shape on a body only meets bodyless triggers here (a
// trigger on a body finds it from its own side).
void PhysicsWorld::CollectTriggerPairs() {
  bodies.ForEach([&](const BodyRecord& body) {
    for (ShapeId id : body.shapes) {
      const ShapeRecord& shape = *shapes.Find(id);
      for (const b2Fixture* fixture : shape.fixtures) {
        if (shape.trigger)
          PairWithAnything(shape, *fixture);
        else
          PairWithBodylessTriggers(shape, *fixture);
      }
    }
  });
}

// Every shape of every layer is a candidate: the query grids hold them all where they are now.
void PhysicsWorld::PairWithAnything(const ShapeRecord& trigger, const b2Fixture& fixture) {
  const b2Transform& xf = FixtureProbe::TransformOf(trigger);
  queryGrids.Query(~uint64_t(0), FixtureBox(trigger, fixture), [&](const b2Fixture& other) {
    // Itself, told by its address: each of a crowd of triggers finds itself in its own grid, and
    // reading its fixture for that would cost one more cache line each.
    if (&other == &fixture) return;
    const ShapeRecord& otherShape = shapes.AtIndex(FixtureProbe::ShapeIndexOf(other));
    if (otherShape.body == trigger.body) return;  // same body, or the shape itself
    // Two triggers on bodies meet from both sides; keep one.
    if (otherShape.trigger && otherShape.OnRigidBody() && otherShape.serial < trigger.serial)
      return;
    if (FixtureProbe::Overlaps(fixture, xf, other, FixtureProbe::TransformOf(otherShape)))
      triggers.Add(trigger, otherShape);
  });
}

// Bodyless triggers never leave their Box2D bodies behind, so both sides are where Box2D has
// them.
void PhysicsWorld::PairWithBodylessTriggers(const ShapeRecord& shape, const b2Fixture& fixture) {
  const b2Transform& xf = shape.host->GetTransform();
  bodylessTriggers.Query(fixture.GetAABB(0), [&](const void* data) {
    const b2Fixture& other = *static_cast<const b2Fixture*>(data);
    if (FixtureProbe::Overlaps(fixture, xf, other, other.GetBody()->GetTransform()))
      triggers.Add(shape, shapes.AtIndex(FixtureProbe::ShapeIndexOf(other)));
  });
}

// Keeps the trigger grid in step with a bodyless trigger's fixtures.
void PhysicsWorld::IndexBodylessTrigger(ShapeRecord& shape) {
  for (int32_t proxy : shape.triggerProxies) bodylessTriggers.Remove(proxy);
  shape.triggerProxies.clear();
  if (shape.OnRigidBody() || !shape.desc.trigger) return;
  for (b2Fixture* fixture : shape.fixtures)
    shape.triggerProxies.push_back(
        bodylessTriggers.Insert(ShapeBoxAt(shape, *fixture, shape.placement), fixture));
}

// Keeps the query grids in step with a shape's fixtures.
void PhysicsWorld::IndexForQueries(ShapeRecord& shape) {
  for (int32_t proxy : shape.queryProxies) queryGrids.Remove(shape.queryGroup, proxy);
  shape.queryProxies.clear();
  shape.queryGroup = LayerGrids::GroupOf(shape.desc.layer, shape.desc.trigger);
  const b2Transform& xf = FixtureProbe::TransformOf(shape);
  for (b2Fixture* fixture : shape.fixtures)
    shape.queryProxies.push_back(
        queryGrids.Insert(shape.queryGroup, ShapeBoxAt(shape, *fixture, xf), fixture));
}

// Box2D keeps the boxes of fixtures on bodies up to date; a bodyless shape's may be behind.
void PhysicsWorld::MoveForQueries(const ShapeRecord& shape) {
  for (size_t i = 0; i < shape.queryProxies.size(); ++i) {
    const b2Fixture& fixture = *shape.fixtures[i];
    queryGrids.Move(shape.queryGroup, shape.queryProxies[i], FixtureBox(shape, fixture));
  }
}

// While no dynamic body exists, nothing in Box2D can touch a solid bodyless shape, so one moved
// by code leaves its Box2D body behind (sparing Box2D's broadphase the moves of a crowd of
// walkers); the first dynamic body brings them all up. Triggers always move at once: the trigger
// pass reads them from Box2D.
void PhysicsWorld::CatchUpHosts() {
  shapes.ForEach([&](ShapeRecord& shape) { CatchUpHost(shape); });
}

void PhysicsWorld::CatchUpHost(ShapeRecord& shape) {
  if (!shape.hostBehind) return;
  shape.hostBehind = false;
  shape.host->SetTransform(ToB2(shape.pose.position), shape.pose.rotationDeg * kDeg2Rad);
}

void PhysicsWorld::MoveBodyForQueries(BodyRecord& body) {
  body.indexedAt = body.body->GetTransform();
  for (ShapeId id : body.shapes) MoveForQueries(*shapes.Find(id));
}

// ---------------------------------------------------------------- bodies

BodyRecord* PhysicsWorld::FindBody(BodyId body, const char* operation) const {
  BodyRecord* record = bodies.Find(body);
  if (!record) Error(operation, "unknown or destroyed body");
  return record;
}

b2Body* PhysicsWorld::NativeBody(BodyId body, const char* operation) const {
  BodyRecord* record = FindBody(body, operation);
  return record ? record->body : nullptr;
}

BodyId PhysicsWorld::CreateBody(BodyType type, Vec2 position, float rotationDeg, uint64_t owner) {
  if (!InRange(position) || !Finite(rotationDeg)) {
    Error("CreateBody", PoseFault(position));
    return {};
  }
  b2BodyDef def;
  def.type = ToB2(type);
  def.position = ToB2(position);
  def.angle = rotationDeg * kDeg2Rad;
  BodyRecord record;
  record.owner = owner;
  record.body = world->CreateBody(&def);
  record.indexedAt = record.body->GetTransform();
  BodyId id = bodies.Add(std::move(record));
  if (type == BodyType::Dynamic && dynamicBodies++ == 0) CatchUpHosts();
  ApplyMass(*bodies.Find(id));
  return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
  BodyRecord* body = bodies.Find(id);
  if (!body) return;
  for (SpringId spring : std::vector<SpringId>(body->springs)) DestroySpring(spring);
  for (ShapeId shape : std::vector<ShapeId>(body->shapes.begin(), body->shapes.end()))
    if (ShapeRecord* record = shapes.Find(shape)) DestroyShapeRecord(*record);
  if (body->body->GetType() == b2_dynamicBody) --dynamicBodies;
  world->DestroyBody(body->body);
  bodies.Remove(id);
}

bool PhysicsWorld::IsValid(BodyId body) const {
  return bodies.Find(body) != nullptr;
}

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
  BodyRecord* body = FindBody(id, "SetBodyType");
  if (!body || body->body->GetType() == ToB2(type)) return;
  if (body->body->GetType() == b2_dynamicBody) --dynamicBodies;
  if (type == BodyType::Dynamic && dynamicBodies++ == 0) CatchUpHosts();
  body->body->SetType(ToB2(type));
  ApplyMass(*body);
}

BodyType PhysicsWorld::GetBodyType(BodyId id) const {
  b2Body* body = NativeBody(id, "GetBodyType");
  return body ? FromB2(body->GetType()) : BodyType::Static;
}

void PhysicsWorld::SetBodyPose(BodyId id, Vec2 position, float rotationDeg) {
  BodyRecord* body = FindBody(id, "SetBodyPose");
  if (!body) return;
  if (!InRange(position) || !Finite(rotationDeg)) return Error("SetBodyPose", PoseFault(position));
  bool isStatic = body->body->GetType() == b2_staticBody;
  // Box2D does not wake sleeping bodies for a static body moved by hand.
  if (isStatic)
    for (ShapeId shape : body->shapes) WakeTouching(*shapes.Find(shape));
  body->body->SetTransform(ToB2(position), rotationDeg * kDeg2Rad);
  body->body->SetAwake(!Idle(*body->body));
  MoveBodyForQueries(*body);
  if (isStatic)
    for (ShapeId shape : body->shapes) WakeBodiesAround(*shapes.Find(shape));
}

Vec2 PhysicsWorld::GetBodyPosition(BodyId id) const {
  b2Body* body = NativeBody(id, "GetBodyPosition");
  return body ? ToVec(body->GetPosition()) : Vec2{};
}

float PhysicsWorld::GetBodyRotation(BodyId id) const {
  b2Body* body = NativeBody(id, "GetBodyRotation");
  return body ? body->GetAngle() * kRad2Deg : 0;
}

void PhysicsWorld::SetVelocity(BodyId id, Vec2 velocity) {
  b2Body* body = NativeBody(id, "SetVelocity");
  if (!body) return;
  if (!Finite(velocity))
    return Error("SetVelocity", "velocity " + Format(velocity) + " is not finite");
  body->SetLinearVelocity(ToB2(velocity));
}

Vec2 PhysicsWorld::GetVelocity(BodyId id) const {
  b2Body* body = NativeBody(id, "GetVelocity");
  return body ? ToVec(body->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, float degreesPerSecond) {
  b2Body* body = NativeBody(id, "SetAngularVelocity");
  if (!body) return;
  if (!Finite(degreesPerSecond)) return Error("SetAngularVelocity", "value is not finite");
  body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

float PhysicsWorld::GetAngularVelocity(BodyId id) const {
  b2Body* body = NativeBody(id, "GetAngularVelocity");
  return body ? body->GetAngularVelocity() * kRad2Deg : 0;
}

void PhysicsWorld::AddForce(BodyId id, Vec2 force) {
  b2Body* body = NativeBody(id, "AddForce");
  if (!body) return;
  if (!Finite(force)) return Error("AddForce", "force " + Format(force) + " is not finite");
  body->ApplyForceToCenter(ToB2(force), true);
}

void PhysicsWorld::AddRelativeForce(BodyId id, Vec2 localForce) {
  b2Body* body = NativeBody(id, "AddRelativeForce");
  if (!body) return;
  if (!Finite(localForce))
    return Error("AddRelativeForce", "force " + Format(localForce) + " is not finite");
  body->ApplyForceToCenter(body->GetWorldVector(ToB2(localForce)), true);
}

void PhysicsWorld::AddTorque(BodyId id, float torque) {
  b2Body* body = NativeBody(id, "AddTorque");
  if (!body) return;
  if (!Finite(torque)) return Error("AddTorque", "torque is not finite");
  body->ApplyTorque(torque, true);
}

void PhysicsWorld::SetGravityScale(BodyId id, float scale) {
  b2Body* body = NativeBody(id, "SetGravityScale");
  if (!body) return;
  if (!Finite(scale)) return Error("SetGravityScale", "scale is not finite");
  body->SetGravityScale(scale);
  body->SetAwake(true);
}

float PhysicsWorld::GetGravityScale(BodyId id) const {
  b2Body* body = NativeBody(id, "GetGravityScale");
  return body ? body->GetGravityScale() : 0;
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
  BodyRecord* body = FindBody(id, "SetMass");
  if (!body) return;
  if (!(Finite(mass) && mass > 0))
    return Error("SetMass", "mass " + std::to_string(mass) + " must be > 0");
  body->mass = mass;
  ApplyMass(*body);
}

float PhysicsWorld::GetMass(BodyId id) const {
  BodyRecord* body = FindBody(id, "GetMass");
  return body ? body->mass : 0;
}

void PhysicsWorld::SetFixedRotation(BodyId id, bool fixed) {
  BodyRecord* body = FindBody(id, "SetFixedRotation");
  if (!body) return;
  body->body->SetFixedRotation(fixed);
  ApplyMass(*body);
}

void PhysicsWorld::SetDamping(BodyId id, float linear, float angular) {
  b2Body* body = NativeBody(id, "SetDamping");
  if (!body) return;
  if (!(Finite(linear) && Finite(angular) && linear >= 0 && angular >= 0))
    return Error("SetDamping", "damping must be finite and >= 0");
  body->SetLinearDamping(linear);
  body->SetAngularDamping(angular);
}

uint64_t PhysicsWorld::GetBodyOwner(BodyId id) const {
  BodyRecord* body = FindBody(id, "GetBodyOwner");
  return body ? body->owner : 0;
}

// Box2D derives mass from area and density; the game sets it per body instead. The inertia is
// scaled with it so a body's shape still decides how it turns.
void PhysicsWorld::ApplyMass(BodyRecord& body) {
  b2Body& b = *body.body;
  if (b.GetType() == b2_dynamicBody) {
    b.ResetMassData();
    b2MassData data;
    b.GetMassData(&data);
    float centerTerm = b2Dot(data.center, data.center);
    float inertiaAtCenter = data.I - data.mass * centerTerm;
    float ratio = body.mass / data.mass;
    data.mass = body.mass;
    data.I = inertiaAtCenter * ratio + data.mass * centerTerm;
    // Box2D asserts that the inertia about the centre stays positive; round-off near zero
    // (edges only, or a tiny shape far from the origin) means "does not turn".
    if (!(data.I - data.mass * centerTerm > 0)) data.I = 0;
    b.SetMassData(&data);
  }
  for (SpringId id : body.springs) {
    SpringRecord& spring = *springs.Find(id);
    if (spring.joint) {
      DestroyJoint(spring);
      CreateJoint(spring);
    }
  }
}

// ---------------------------------------------------------------- shapes

ShapeRecord* PhysicsWorld::FindShape(ShapeId shape, const char* operation) const {
  ShapeRecord* record = shapes.Find(shape);
  if (!record) Error(operation, "unknown or destroyed shape");
  return record;
}

std::string PhysicsWorld::ValidateShape(const ShapeDesc& desc) {
  return ShapeGeometry::Validate(desc);
}

ShapeId PhysicsWorld::CreateShape(BodyId bodyId, const ShapeDesc& desc, const Pose& pose) {
  if (std::string why = ValidateShape(desc); !why.empty()) {
    Error("CreateShape", why);
    return {};
  }
  if (!InRange(pose)) {
    Error("CreateShape", PoseFault(pose.position));
    return {};
  }
  BodyRecord* body = nullptr;
  if (!bodyId.IsNull() && !(body = FindBody(bodyId, "CreateShape"))) return {};
  ShapeRecord record;
  record.serial = nextSerial++;
  record.SetDesc(desc);
  record.pose = pose;
  record.body = bodyId;
  if (body) {
    record.host = record.rigid = body->body;
  } else {
    b2BodyDef def;
    def.position = ToB2(pose.position);
    def.angle = pose.rotationDeg * kDeg2Rad;
    record.host = world->CreateBody(&def);
    record.placement = Placement(pose);
  }
  ShapeId id = shapes.Add(std::move(record));
  if (body) body->shapes.push_back(id);
  RebuildFixtures(*shapes.Find(id));
  return id;
}

void PhysicsWorld::DestroyShape(ShapeId id) {
  if (ShapeRecord* shape = shapes.Find(id)) DestroyShapeRecord(*shape);
}

void PhysicsWorld::DestroyShapeRecord(ShapeRecord& shape) {
  ShapeId id = shape.id;
  DestroyFixtures(shape);
  if (shape.Parked())
    parking->DestroyBody(shape.host);
  else if (!shape.OnRigidBody())
    world->DestroyBody(shape.host);
  if (BodyRecord* body = shape.OnRigidBody() ? bodies.Find(shape.body) : nullptr) {
    body->shapes.erase(id);
    ApplyMass(*body);
  }
  shapes.Remove(id);
}

bool PhysicsWorld::IsValid(ShapeId shape) const {
  return shapes.Find(shape) != nullptr;
}

void PhysicsWorld::SetShapeEnabled(ShapeId id, bool enabled) {
  ShapeRecord* shape = FindShape(id, "SetShapeEnabled");
  if (!shape || shape->desc.enabled == enabled) return;
  shape->desc.enabled = enabled;
  RebuildFixtures(*shape);
}

bool PhysicsWorld::IsShapeEnabled(ShapeId id) const {
  ShapeRecord* shape = FindShape(id, "IsShapeEnabled");
  return shape && shape->desc.enabled;
}

void PhysicsWorld::SetShapePose(ShapeId id, const Pose& pose) {
  ShapeRecord* shape = FindShape(id, "SetShapePose");
  if (!shape || shape->pose == pose) return;
  if (!InRange(pose)) return Error("SetShapePose", PoseFault(pose.position));
  bool rescaled = shape->pose.scale != pose.scale;
  shape->pose = pose;
  if (!shape->OnRigidBody()) shape->placement = Placement(pose);
  if (shape->OnRigidBody() || rescaled) {
    if (!shape->OnRigidBody()) {
      shape->hostBehind = true;
      CatchUpHost(*shape);
    }
    RebuildFixtures(*shape);
    return;
  }
  // A plain move keeps the fixtures; the query grids follow at once, Box2D when it matters.
  if (dynamicBodies > 0 || shape->desc.trigger) {
    WakeTouching(*shape);
    shape->host->SetTransform(ToB2(pose.position), pose.rotationDeg * kDeg2Rad);
    WakeBodiesAround(*shape);
  } else {
    shape->hostBehind = true;
  }
  for (size_t i = 0; i < shape->triggerProxies.size(); ++i)
    bodylessTriggers.Move(shape->triggerProxies[i],
                          ShapeBoxAt(*shape, *shape->fixtures[i], shape->placement));
  MoveForQueries(*shape);
}

void PhysicsWorld::SetShapeDesc(ShapeId id, const ShapeDesc& desc) {
  ShapeRecord* shape = FindShape(id, "SetShapeDesc");
  if (!shape) return;
  if (std::string why = ValidateShape(desc); !why.empty()) return Error("SetShapeDesc", why);
  shape->SetDesc(desc);
  RebuildFixtures(*shape);
}

const ShapeDesc* PhysicsWorld::GetShapeDesc(ShapeId id) const {
  const ShapeRecord* shape = shapes.Find(id);
  return shape ? &shape->desc : nullptr;
}

uint64_t PhysicsWorld::GetShapeOwner(ShapeId id) const {
  ShapeRecord* shape = FindShape(id, "GetShapeOwner");
  return shape ? shape->owner : 0;
}

BodyId PhysicsWorld::GetShapeBody(ShapeId id) const {
  ShapeRecord* shape = FindShape(id, "GetShapeBody");
  return shape ? shape->body : BodyId{};
}

Bounds PhysicsWorld::GetBounds(ShapeId id) const {
  ShapeRecord* shape = FindShape(id, "GetBounds");
  if (!shape) return {};
  const b2Transform& xf = FixtureProbe::TransformOf(*shape);
  b2AABB box;
  if (shape->localBox.valid && Unrotated(xf)) {
    // As ShapeGeometry::Bounds adds each placed vertex (skin 0) to its sum.
    const b2Vec2 none(0, 0);
    box = {(shape->localBox.lower + xf.p) - none, (shape->localBox.upper + xf.p) + none};
  } else if (!shape->fixtures.empty()) {
    // The fixtures hold the very pieces a fresh build would give (movers ask every frame).
    box = ShapeGeometry::Bounds({shape->fixtures.data(), shape->fixtures.size()}, xf);
  } else {
    Pose frame = shape->OnRigidBody() ? shape->pose : Pose{{}, 0, shape->pose.scale};
    ShapeGeometry geometry;
    geometry.Build(shape->desc, frame);
    if (geometry.Empty()) return {ToVec(b2Mul(xf, ToB2(frame.position))), {}};
    box = geometry.Bounds(xf);
  }
  return {ToVec(box.GetCenter()), ToVec(box.GetExtents())};
}

void PhysicsWorld::RebuildFixtures(ShapeRecord& shape) {
  DestroyFixtures(shape);
  CatchUpHost(shape);  // Box2D places the new fixtures by their body
  if (shape.OnRigidBody()) ParkIfTrigger(shape);
  if (shape.desc.enabled) {
    // A shape on a body is placed in the body's frame; a shape of its own rides its own body,
    // which carries the position and rotation, so only the scale is left to apply.
    Pose frame = shape.OnRigidBody() ? shape.pose : Pose{{}, 0, shape.pose.scale};
    ShapeGeometry geometry;
    geometry.Build(shape.desc, frame);
    geometry.ForEach([&](const b2Shape& piece) {
      b2FixtureDef def;
      def.shape = &piece;
      def.density = shape.desc.trigger ? 0.0f : 1.0f;
      def.friction = shape.desc.friction;
      def.restitution = shape.desc.bounciness;
      def.isSensor = shape.desc.trigger;
      def.userData.pointer = shape.id.index;
      shape.fixtures.push_back(shape.host->CreateFixture(&def));
    });
    NoteLocalBox(shape);
    b2Body* carrier = shape.OnRigidBody() ? shape.rigid : shape.host;
    carrier->SetAwake(true);
    if (carrier->GetType() == b2_staticBody) WakeBodiesAround(shape);
  }
  IndexBodylessTrigger(shape);
  IndexForQueries(shape);
  if (shape.OnRigidBody())
    if (BodyRecord* body = bodies.Find(shape.body)) ApplyMass(*body);
}

// A trigger on a rigid body keeps its fixtures on a disabled body of its own in the parking
// world, which never steps (so a crowd of them costs the simulation's body walks nothing) and
// never moves: every test places them by the rigid body's transform. Other shapes sit on the
// body.
void PhysicsWorld::ParkIfTrigger(ShapeRecord& shape) {
  if (shape.desc.trigger && !shape.Parked()) {
    b2BodyDef def;
    def.enabled = false;
    shape.host = parking->CreateBody(&def);
  } else if (!shape.desc.trigger && shape.Parked()) {
    parking->DestroyBody(shape.host);
    shape.host = shape.rigid;
  }
}

void PhysicsWorld::DestroyFixtures(ShapeRecord& shape) {
  if (shape.fixtures.empty()) return;
  WakeTouching(shape);
  for (b2Fixture* fixture : shape.fixtures) shape.host->DestroyFixture(fixture);
  shape.fixtures.clear();
  shape.localBox = {};
  IndexBodylessTrigger(shape);
  IndexForQueries(shape);
}

// Box2D lets a body sleep on ground that is then moved or removed; wake what rests on it.
void PhysicsWorld::WakeTouching(const ShapeRecord& shape) {
  auto ours = [&](const b2Fixture* f) {
    return std::find(shape.fixtures.begin(), shape.fixtures.end(), f) != shape.fixtures.end();
  };
  for (b2ContactEdge* edge = shape.host->GetContactList(); edge; edge = edge->next)
    if (ours(edge->contact->GetFixtureA()) || ours(edge->contact->GetFixtureB()))
      edge->other->SetAwake(true);
}

// Nor does it wake a sleeping body that static geometry is moved into.
void PhysicsWorld::WakeBodiesAround(const ShapeRecord& shape) {
  if (dynamicBodies == 0) return;
  for (b2Fixture* fixture : shape.fixtures) {
    FixtureProbe::ForEachIn(*world, FixtureBox(shape, *fixture), [](b2Fixture& other) {
      if (other.GetBody()->GetType() == b2_dynamicBody) other.GetBody()->SetAwake(true);
    });
  }
}

// ---------------------------------------------------------------- springs

SpringRecord* PhysicsWorld::FindSpring(SpringId spring, const char* operation) const {
  SpringRecord* record = springs.Find(spring);
  if (!record) Error(operation, "unknown or destroyed spring");
  return record;
}

SpringId PhysicsWorld::CreateSpring(BodyId bodyId, const SpringDesc& desc) {
  BodyRecord* body = FindBody(bodyId, "CreateSpring");
  if (!body) return {};
  if (!InRange(desc.anchor) || !InRange(desc.connectedAnchor) ||
      !(Finite(desc.distance) && desc.distance >= 0 && Finite(desc.frequency) &&
        desc.frequency >= 0 && Finite(desc.dampingRatio) && desc.dampingRatio >= 0)) {
    Error("CreateSpring", "anchors must be finite; distance, frequency and damping >= 0");
    return {};
  }
  SpringRecord record;
  record.body = bodyId;
  record.desc = desc;
  SpringId id = springs.Add(std::move(record));
  body->springs.push_back(id);
  if (desc.enabled) CreateJoint(*springs.Find(id));
  return id;
}

void PhysicsWorld::DestroySpring(SpringId id) {
  SpringRecord* spring = springs.Find(id);
  if (!spring) return;
  DestroyJoint(*spring);
  if (BodyRecord* body = bodies.Find(spring->body)) std::erase(body->springs, id);
  springs.Remove(id);
}

bool PhysicsWorld::IsValid(SpringId spring) const {
  return springs.Find(spring) != nullptr;
}

void PhysicsWorld::SetSpringEnabled(SpringId id, bool enabled) {
  SpringRecord* spring = FindSpring(id, "SetSpringEnabled");
  if (!spring || spring->desc.enabled == enabled) return;
  spring->desc.enabled = enabled;
  if (enabled)
    CreateJoint(*spring);
  else
    DestroyJoint(*spring);
}

void PhysicsWorld::SetSpringDistance(SpringId id, float distance) {
  SpringRecord* spring = FindSpring(id, "SetSpringDistance");
  if (!spring) return;
  if (!(Finite(distance) && distance >= 0))
    return Error("SetSpringDistance", "distance must be finite and >= 0");
  spring->desc.distance = distance;
  if (spring->joint) static_cast<b2DistanceJoint*>(spring->joint)->SetLength(distance);
  if (spring->desc.frequency == 0 && spring->joint) {
    DestroyJoint(*spring);
    CreateJoint(*spring);
  }
}

void PhysicsWorld::SetSpringConnectedAnchor(SpringId id, Vec2 worldAnchor) {
  SpringRecord* spring = FindSpring(id, "SetSpringConnectedAnchor");
  if (!spring) return;
  if (!InRange(worldAnchor))
    return Error("SetSpringConnectedAnchor", "anchor is not finite or beyond 1e6");
  spring->desc.connectedAnchor = worldAnchor;
  if (spring->joint) {
    DestroyJoint(*spring);
    CreateJoint(*spring);
  }
}

const SpringDesc* PhysicsWorld::GetSpringDesc(SpringId id) const {
  const SpringRecord* spring = springs.Find(id);
  return spring ? &spring->desc : nullptr;
}

void PhysicsWorld::CreateJoint(SpringRecord& spring) {
  b2Body* body = bodies.Find(spring.body)->body;
  b2DistanceJointDef def;
  def.bodyA = anchorBody;  // at the origin, so its local anchor is the world anchor
  def.bodyB = body;
  def.localAnchorA = ToB2(spring.desc.connectedAnchor);
  def.localAnchorB = ToB2(spring.desc.anchor);
  def.length = spring.desc.distance;
  if (spring.desc.frequency > 0) {
    // A pure spring: no length limits, only the pull towards the rest length.
    def.minLength = 0;
    def.maxLength = b2_maxFloat;
    b2LinearStiffness(def.stiffness, def.damping, spring.desc.frequency, spring.desc.dampingRatio,
                      anchorBody, body);
  } else {
    def.minLength = def.maxLength = spring.desc.distance;
  }
  spring.joint = world->CreateJoint(&def);
  body->SetAwake(true);
}

void PhysicsWorld::DestroyJoint(SpringRecord& spring) {
  if (!spring.joint) return;
  spring.joint->GetBodyB()->SetAwake(true);
  world->DestroyJoint(spring.joint);
  spring.joint = nullptr;
}

// ---------------------------------------------------------------- queries

std::optional<PhysicsWorld::CastInput> PhysicsWorld::CheckCast(const char* query, Vec2 origin,
                                                               Vec2 direction, float distance,
                                                               const float* radius) const {
  b2Vec2 dir = ToB2(direction);
  // Movers probe along the axes: a unit direction there has length 1 without a square root, and
  // dividing by 1 would change nothing.
  bool axisUnit = (dir.x == 0 && std::fabs(dir.y) == 1) || (dir.y == 0 && std::fabs(dir.x) == 1);
  float length = axisUnit ? 1.0f : dir.Length();
  if (length > 0 && !axisUnit) dir *= 1.0f / length;
  // Checked in one go first: movers cast thousands of good rays a frame.
  bool good = Finite(origin) && Finite(direction) && distance >= 0 &&
              (!radius || (Finite(*radius) && *radius >= 0)) &&
              (distance == 0 || (length > 0 && Finite(ToVec(dir))));
  if (!good) {
    std::string fault;
    if (!Finite(origin))
      fault = "origin " + Format(origin) + " is not finite";
    else if (!Finite(direction))
      fault = "direction " + Format(direction) + " is not finite";
    else if (std::isnan(distance) || distance < 0)
      fault = "distance " + std::to_string(distance) + " must be >= 0";
    else if (radius && !(Finite(*radius) && *radius >= 0))
      fault = "radius " + std::to_string(*radius) + " must be finite and >= 0";
    else
      fault = "direction " + Format(direction) + " has zero length";
    Error(query, fault);
    return std::nullopt;
  }
  CastInput cast{ToB2(origin), dir, std::min(distance, kMaxCastDistance)};
  // A length too small to move the end point is a test at the origin.
  if (cast.origin + cast.distance * cast.direction == cast.origin) cast.distance = 0;
  return cast;
}

void PhysicsWorld::SortHits(std::vector<RayHit>& hits) const {
  std::sort(hits.begin(), hits.end(), [&](const RayHit& a, const RayHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return shapes.Find(a.shape)->serial < shapes.Find(b.shape)->serial;
  });
}

void PhysicsWorld::RecordRay(const CastInput& cast, bool hit) const {
  if (!debugRecording) return;
  debugRays.push_back(
      {ToVec(cast.origin), ToVec(cast.origin + cast.distance * cast.direction), hit});
}

std::optional<RayHit> PhysicsWorld::FirstHit(const CastInput& cast,
                                             const QueryFilter& filter) const {
  WorldQuery query(queryGrids, shapes, filter);
  if (cast.distance > 0) return query.FirstRayHit(cast.origin, cast.direction, cast.distance);
  std::vector<RayHit> hits;
  query.PointHits(cast.origin, cast.direction, hits);
  SortHits(hits);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::optional<RayHit> PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float distance,
                                            const QueryFilter& filter) const {
  std::optional<CastInput> cast = CheckCast("RayCast", origin, direction, distance, nullptr);
  if (!cast) return std::nullopt;
  std::optional<RayHit> hit = FirstHit(*cast, filter);
  RecordRay(*cast, hit.has_value());
  return hit;
}

void PhysicsWorld::ScopeRays(RayScope& scope, Vec2 lower, Vec2 upper,
                             const QueryFilter& filter) const {
  scope.world = nullptr;
  scope.candidates.clear();
  scope.filter = filter;
  if (!Finite(lower) || !Finite(upper) || lower.x > upper.x || lower.y > upper.y)
    return Error("ScopeRays", "area from " + Format(lower) + " to " + Format(upper) +
                                  " is not finite or upside down");
  scope.lower = ToB2(lower);
  scope.upper = ToB2(upper);
  scope.world = this;
  scope.changes = QueryChanges();
  WorldQuery(queryGrids, shapes, scope.filter).Gather(scope);
}

std::optional<RayHit> PhysicsWorld::RayCast(RayScope& scope, Vec2 origin, Vec2 direction,
                                            float distance) const {
  std::optional<CastInput> cast = CheckCast("RayCast", origin, direction, distance, nullptr);
  if (!cast) return std::nullopt;
  std::optional<RayHit> hit;
  bool answered = false;
  if (scope.world == this) {
    if (scope.changes != QueryChanges()) {
      scope.changes = QueryChanges();
      WorldQuery(queryGrids, shapes, scope.filter).Gather(scope);
    }
    // A mover whose probe starts inside the ground has cut its later probes to nothing.
    answered =
        cast->distance > 0
            ? WorldQuery::ScopedRayHit(scope, cast->origin, cast->direction, cast->distance, hit)
            : WorldQuery::ScopedPointHit(scope, cast->origin, cast->direction, hit);
  }
  if (!answered) hit = FirstHit(*cast, scope.filter);
  RecordRay(*cast, hit.has_value());
  return hit;
}

std::vector<RayHit> PhysicsWorld::RayCastAll(Vec2 origin, Vec2 direction, float distance,
                                             const QueryFilter& filter) const {
  std::vector<RayHit> hits;
  std::optional<CastInput> cast = CheckCast("RayCastAll", origin, direction, distance, nullptr);
  if (!cast) return hits;
  WorldQuery query(queryGrids, shapes, filter);
  if (cast->distance > 0)
    query.AllRayHits(cast->origin, cast->direction, cast->distance, hits);
  else
    query.PointHits(cast->origin, cast->direction, hits);
  SortHits(hits);
  RecordRay(*cast, !hits.empty());
  return hits;
}

std::optional<RayHit> PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction,
                                               float distance, const QueryFilter& filter) const {
  std::vector<RayHit> hits = CircleCastAll(origin, radius, direction, distance, filter);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RayHit> PhysicsWorld::CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                float distance, const QueryFilter& filter) const {
  std::vector<RayHit> hits;
  std::optional<CastInput> cast = CheckCast("CircleCast", origin, direction, distance, &radius);
  if (!cast) return hits;
  WorldQuery query(queryGrids, shapes, filter);
  if (radius == 0) {
    if (cast->distance > 0)
      query.AllRayHits(cast->origin, cast->direction, cast->distance, hits);
    else
      query.PointHits(cast->origin, cast->direction, hits);
  } else {
    query.CircleHits(cast->origin, radius, cast->direction, cast->distance, hits);
  }
  SortHits(hits);
  RecordRay(*cast, !hits.empty());
  return hits;
}

std::vector<ShapeId> PhysicsWorld::OverlapCircle(Vec2 center, float radius,
                                                 const QueryFilter& filter) const {
  std::vector<ShapeId> found;
  if (!Finite(center) || !(Finite(radius) && radius >= 0)) {
    Error("OverlapCircle", "center " + Format(center) + " and radius must be finite, radius >= 0");
    return found;
  }
  b2Vec2 point = ToB2(center);
  b2DistanceProxy probe;
  probe.Set(&point, 1, radius);
  b2Vec2 reach(radius, radius);
  WorldQuery(queryGrids, shapes, filter)
      .Overlapping(probe, b2Transform(b2Vec2_zero, b2Rot(0)), {point - reach, point + reach},
                   found);
  return found;
}

std::vector<ShapeId> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDeg,
                                              const QueryFilter& filter) const {
  std::vector<ShapeId> found;
  if (!Finite(center) || !Finite(size) || !Finite(angleDeg) || size.x < 0 || size.y < 0) {
    Error("OverlapBox",
          "center " + Format(center) + " and size " + Format(size) + " must be finite, size >= 0");
    return found;
  }
  b2Transform xf(ToB2(center), b2Rot(angleDeg * kDeg2Rad));
  b2Vec2 h(0.5f * size.x, 0.5f * size.y);
  b2Vec2 corners[4] = {b2Mul(xf, b2Vec2(-h.x, -h.y)), b2Mul(xf, b2Vec2(h.x, -h.y)),
                       b2Mul(xf, b2Vec2(h.x, h.y)), b2Mul(xf, b2Vec2(-h.x, h.y))};
  b2AABB box{corners[0], corners[0]};
  for (b2Vec2 c : corners) box.Combine(b2AABB{c, c});
  b2DistanceProxy probe;
  probe.Set(corners, 4, 0);
  WorldQuery(queryGrids, shapes, filter)
      .Overlapping(probe, b2Transform(b2Vec2_zero, b2Rot(0)), box, found);
  return found;
}

// ---------------------------------------------------------------- debug view

std::vector<DebugOutline> PhysicsWorld::DebugShapes() const {
  std::vector<DebugOutline> outlines;
  shapes.ForEach([&](const ShapeRecord& shape) {
    for (const b2Fixture* fixture : shape.fixtures) {
      DebugOutline outline;
      outline.shape = shape.id;
      outline.trigger = shape.desc.trigger;
      AppendOutline(*fixture, FixtureProbe::TransformOf(shape), outline);
      outlines.push_back(std::move(outline));
    }
  });
  return outlines;
}

}  // namespace fen
