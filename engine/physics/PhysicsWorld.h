// The game's 2D physics on Box2D 2.4: shapes with layers, rigid bodies, springs, ray and circle
// casts, overlaps and trigger contacts.
//
// Ownership: the world owns every body, shape and spring; callers hold handles, which read as
// invalid once the object is destroyed. Destroying a body destroys its shapes and springs.
// All calls are for the main thread, between steps (never from inside Step).
//
// Bad input (invalid shapes, stale handles, NaN or infinite numbers, zero directions) never
// reaches Box2D: the call logs one error line and does nothing, or returns "no hit".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/BoxGrid.h"
#include "engine/physics/LayerGrids.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/RayScope.h"
#include "engine/physics/TriggerTracker.h"

class b2ContactFilter;
class b2World;

namespace fen {

class PhysicsWorld final {
 public:
  // Longest cast: an unlimited (infinite) distance is cut to this many units.
  static constexpr float kMaxCastDistance = 100000.0f;

  explicit PhysicsWorld(Vec2 gravity = {0, -9.81f});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- Simulation ---
  void SetGravity(Vec2 gravity);  // units/s²
  Vec2 GetGravity() const;
  // Advances dynamic and kinematic bodies by `dt` seconds (the game's fixed step is 0.02).
  void Step(float dt);
  // Trigger contacts after a step: enter, stay (each pass while overlapping) and exit events,
  // sorted by shape creation order. The list is valid until the next call.
  const std::vector<TriggerEvent>& StepTriggers();

  // --- Bodies ---
  BodyId CreateBody(BodyType type, Vec2 position, float rotationDeg, uint64_t owner);
  void DestroyBody(BodyId body);  // also destroys its shapes and springs; stale ids are ignored
  bool IsValid(BodyId body) const;
  void SetBodyType(BodyId body, BodyType type);
  BodyType GetBodyType(BodyId body) const;
  // Moves a body by code; visible to the next query.
  void SetBodyPose(BodyId body, Vec2 position, float rotationDeg);
  Vec2 GetBodyPosition(BodyId body) const;
  float GetBodyRotation(BodyId body) const;      // degrees
  void SetVelocity(BodyId body, Vec2 velocity);  // units/s
  Vec2 GetVelocity(BodyId body) const;
  void SetAngularVelocity(BodyId body, float degreesPerSecond);
  float GetAngularVelocity(BodyId body) const;
  // Forces (newtons) act at the centre of mass during the next step only.
  void AddForce(BodyId body, Vec2 force);
  void AddRelativeForce(BodyId body, Vec2 localForce);  // in the body's axes
  void AddTorque(BodyId body, float torque);            // N·m, counter-clockwise positive
  void SetGravityScale(BodyId body, float scale);
  float GetGravityScale(BodyId body) const;
  // Mass in kg, whatever the shapes' sizes (default 1); must be > 0.
  void SetMass(BodyId body, float mass);
  float GetMass(BodyId body) const;
  void SetFixedRotation(BodyId body, bool fixed);
  void SetDamping(BodyId body, float linear, float angular);
  uint64_t GetBodyOwner(BodyId body) const;

  // --- Shapes ---
  // Why `desc` would be refused, or empty; CreateShape logs this text.
  static std::string ValidateShape(const ShapeDesc& desc);
  // A shape on `body` (pose relative to the body) or, with kNoBody, a shape of its own (pose in
  // the world; it collides like static ground and never counts as a rigid body). Returns a null
  // id for an invalid description.
  ShapeId CreateShape(BodyId body, const ShapeDesc& desc, const Pose& pose = {});
  void DestroyShape(ShapeId shape);  // stale ids are ignored
  bool IsValid(ShapeId shape) const;
  void SetShapeEnabled(ShapeId shape, bool enabled);
  bool IsShapeEnabled(ShapeId shape) const;
  // Moves or rescales a shape by code; visible to the next query.
  void SetShapePose(ShapeId shape, const Pose& pose);
  // Replaces size, points, flags and layer; refused (old shape kept) if invalid.
  void SetShapeDesc(ShapeId shape, const ShapeDesc& desc);
  const ShapeDesc* GetShapeDesc(ShapeId shape) const;  // null for stale ids; valid until changed
  uint64_t GetShapeOwner(ShapeId shape) const;
  BodyId GetShapeBody(ShapeId shape) const;
  // World bounds of the shape's geometry (also while disabled); empty bounds at the pose when
  // the shape is scaled to nothing.
  Bounds GetBounds(ShapeId shape) const;

  // --- Springs ---
  // A spring from a point of `body` to a fixed world anchor.
  SpringId CreateSpring(BodyId body, const SpringDesc& desc);
  void DestroySpring(SpringId spring);
  bool IsValid(SpringId spring) const;
  void SetSpringEnabled(SpringId spring, bool enabled);
  void SetSpringDistance(SpringId spring, float distance);
  void SetSpringConnectedAnchor(SpringId spring, Vec2 worldAnchor);
  const SpringDesc* GetSpringDesc(SpringId spring) const;

  // --- Queries ---
  // `direction` need not be unit length but must not be zero, unless `distance` is 0 (then the
  // query tests the origin only). `distance` may be infinite (cut to kMaxCastDistance).
  // Hits come nearest first, ties in shape creation order. Disabled shapes are never found, nor
  // the filter's ignored shape or body. A query looks only at the layers of its mask: its cost
  // does not grow with shapes on other layers (a crowd of movers casting against the ground).
  std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float distance,
                                const QueryFilter& filter = {}) const;
  std::vector<RayHit> RayCastAll(Vec2 origin, Vec2 direction, float distance,
                                 const QueryFilter& filter = {}) const;
  // A batch of rays from around one small area (a mover's probes): gathers once into `scope`
  // the shapes of `filter` whose boxes meet the area from `lower` to `upper`. A lower corner
  // beyond the upper one or a number that is not finite logs an error; the scope then answers
  // every ray by the plain walk.
  void ScopeRays(RayScope& scope, Vec2 lower, Vec2 upper, const QueryFilter& filter = {}) const;
  // RayCast with the scope's filter, same answers: a ray that meets no shape before it leaves
  // the area, and anything after the shapes changed (a move, a step, a shape added or removed),
  // are answered by the plain walk or a new gathering.
  std::optional<RayHit> RayCast(RayScope& scope, Vec2 origin, Vec2 direction, float distance) const;
  std::optional<RayHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   const QueryFilter& filter = {}) const;
  std::vector<RayHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                    const QueryFilter& filter = {}) const;
  // Shapes overlapping or touching the area, in creation order.
  std::vector<ShapeId> OverlapCircle(Vec2 center, float radius,
                                     const QueryFilter& filter = {}) const;
  std::vector<ShapeId> OverlapBox(Vec2 center, Vec2 size, float angleDeg,
                                  const QueryFilter& filter = {}) const;

  // --- Debug view ---
  // World-space outlines of every enabled shape.
  std::vector<DebugOutline> DebugShapes() const;
  // While recording, every ray and circle cast is kept until ClearDebugRays (once per frame).
  void SetDebugRecording(bool on) { debugRecording = on; }
  const std::vector<DebugRay>& DebugRays() const { return debugRays; }
  void ClearDebugRays() { debugRays.clear(); }

  // The Box2D world, for benchmarks and debugging tools. Do not create or destroy through it.
  // While no dynamic body exists, bodyless shapes moved by code are not yet moved in it, and
  // the fixtures of triggers on bodies are not in it at all.
  b2World& NativeWorld() { return *world; }

 private:
  struct CastInput;
  std::optional<CastInput> CheckCast(const char* query, Vec2 origin, Vec2 direction, float distance,
                                     const float* radius) const;
  std::vector<RayHit> CastAll(const CastInput& cast, const float* radius, bool firstOnly) const;
  std::optional<RayHit> FirstHit(const CastInput& cast, const QueryFilter& filter) const;
  // Counts what may change the queries' answers: the grids' changes and the steps.
  uint64_t QueryChanges() const { return queryGrids.Changes() + steps; }
  void SortHits(std::vector<RayHit>& hits) const;
  void RecordRay(const CastInput& cast, bool hit) const;

  BodyRecord* FindBody(BodyId body, const char* operation) const;
  ShapeRecord* FindShape(ShapeId shape, const char* operation) const;
  SpringRecord* FindSpring(SpringId spring, const char* operation) const;
  b2Body* NativeBody(BodyId body, const char* operation) const;

  void DestroyShapeRecord(ShapeRecord& shape);
  void RebuildFixtures(ShapeRecord& shape);
  void ParkIfTrigger(ShapeRecord& shape);
  void DestroyFixtures(ShapeRecord& shape);
  void WakeTouching(const ShapeRecord& shape);
  void WakeBodiesAround(const ShapeRecord& shape);
  void ApplyMass(BodyRecord& body);
  void CreateJoint(SpringRecord& spring);
  void DestroyJoint(SpringRecord& spring);
  void CollectTriggerPairs();
  void PairWithAnything(const ShapeRecord& trigger, const b2Fixture& fixture);
  void PairWithBodylessTriggers(const ShapeRecord& shape, const b2Fixture& fixture);
  void IndexBodylessTrigger(ShapeRecord& shape);
  void IndexForQueries(ShapeRecord& shape);
  void MoveForQueries(const ShapeRecord& shape);
  void MoveBodyForQueries(BodyRecord& body);
  void CatchUpHosts();
  void CatchUpHost(ShapeRecord& shape);

  std::unique_ptr<b2World> world;
  std::unique_ptr<b2World> parking;  // never stepped: holds the parked fixtures of triggers
  std::unique_ptr<b2ContactFilter> contactFilter;
  // Bodyless triggers only, so the many solid shapes on bodies look for triggers among a few
  // rarely moving boxes instead of the whole level.
  BoxGrid bodylessTriggers;
  LayerGrids queryGrids;         // every enabled fixture, for the queries
  b2Body* anchorBody = nullptr;  // fixed end of every spring
  mutable ShapeTable shapes;
  mutable BodyTable bodies;
  mutable SpringTable springs;
  uint64_t nextSerial = 1;
  uint64_t steps = 0;
  TriggerTracker triggers;
  bool debugRecording = false;
  int dynamicBodies = 0;  // moving static geometry needs to wake bodies only when there are some
  mutable std::vector<DebugRay> debugRays;
};

}  // namespace fen
