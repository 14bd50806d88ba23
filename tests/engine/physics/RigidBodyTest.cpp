// Rigid bodies: falling and resting, body types switched while running, forces against the
// mass the game sets, and bodies that must wake when their ground goes away.
#include <gtest/gtest.h>

#include <limits>

#include "PhysicsTestShapes.h"

namespace fen {
namespace {

using test::At;
using test::Box;

// Step counts below read as time through this value: 25 steps are half a second and 50 are one
// second. Expected speeds and positions are worked out from it, so changing it shifts them.
constexpr float kStep = 0.02f;

// Takes many equal steps rather than one long one, so contacts are solved along the way. Values
// set once, such as a velocity, must carry over from step to step.
void StepFor(PhysicsWorld& world, int steps) {
  for (int i = 0; i < steps; ++i) world.Step(kStep);
}

// The world in one story: ground, a crate dropped on it, fixed steps, the pose read back.
TEST(PhysicsHelloWorld, ACrateFallsAndComesToRestOnTheGround) {
  test::QuietLog quiet;
  PhysicsWorld world;  // gravity (0, -9.81)

  // Ground is a shape of its own: no body, it never moves unless code moves it.
  world.CreateShape(kNoBody, Box({20, 1}), At({0, -0.5f}));  // top at y = 0

  // The crate is a dynamic body carrying one 1x1 box, dropped from 4 units up.
  BodyId crate = world.CreateBody(BodyType::Dynamic, {0, 4}, 0, 1);
  world.CreateShape(crate, Box({1, 1}));

  StepFor(world, 25);  // half a second: still in the air, falling
  // Half a second of free fall covers roughly 9.81 * 0.5 * 0.5 / 2 = 1.2 units, so the crate is
  // near 2.8, and its speed is near 4.9. Both limits leave room for the way the solver integrates.
  EXPECT_LT(world.GetBodyPosition(crate).y, 3.0f);
  EXPECT_LT(world.GetVelocity(crate).y, -4.0f);

  StepFor(world, 100);  // two more seconds: it has landed and settled
  // The ground's top is at 0 and the crate is 1 high, so its centre rests at 0.5. The tolerance
  // allows for the small overlap or gap a contact solver leaves.
  EXPECT_NEAR(world.GetBodyPosition(crate).y, 0.5f, 0.02f);
  EXPECT_NEAR(world.GetVelocity(crate).y, 0, 0.01f);
  EXPECT_NEAR(world.GetBodyRotation(crate), 0, 0.1f);
  EXPECT_EQ(test::QuietLog::Errors(), 0);
}

// Holds only the log. The tests make their own worlds, because some need gravity and others need
// zero gravity to keep the numbers simple.
class RigidBodyTest : public ::testing::Test {
 protected:
  test::QuietLog quiet;
};

TEST_F(RigidBodyTest, AKinematicConeFallsOnceMadeDynamic) {
  PhysicsWorld world;
  BodyId cone = world.CreateBody(BodyType::Kinematic, {0, 5}, 0, 1);
  world.CreateShape(cone, test::Polygon({{-0.3f, 0}, {0.3f, 0}, {0, 0.8f}}));
  StepFor(world, 50);
  // Compared exactly: with no velocity set, a kinematic body must not drift at all, even after a
  // second under gravity.
  EXPECT_EQ(world.GetBodyPosition(cone), Vec2(0, 5)) << "kinematic ignores gravity";

  world.SetBodyType(cone, BodyType::Dynamic);
  EXPECT_EQ(world.GetBodyType(cone), BodyType::Dynamic);
  StepFor(world, 25);
  // The switch must take effect on a body that already has its shape. Half a second of fall takes
  // it from 5 to about 3.7.
  EXPECT_LT(world.GetBodyPosition(cone).y, 4.0f);

  world.SetBodyType(cone, BodyType::Static);
  // Read after the switch, while the body was falling a moment ago. Speed left over from the
  // dynamic phase would show as a change over the next ten steps.
  float y = world.GetBodyPosition(cone).y;
  StepFor(world, 10);
  EXPECT_EQ(world.GetBodyPosition(cone).y, y);
}

TEST_F(RigidBodyTest, KinematicBodiesFollowTheirVelocityThroughEverything) {
  PhysicsWorld world;
  // The wall covers x from 0.5 to 1.5, so the lift starts touching it and has to pass right
  // through to reach x = 2.
  world.CreateShape(kNoBody, Box({1, 4}), At({1, 0}));  // a wall in the way
  BodyId lift = world.CreateBody(BodyType::Kinematic, {0, 0}, 0, 1);
  world.CreateShape(lift, Box({1, 1}));
  world.SetVelocity(lift, {2, 0});
  world.SetAngularVelocity(lift, 90);
  // One second at 2 units and 90 degrees per second gives x = 2 and a quarter turn. The velocities
  // must come out unchanged, since neither the wall nor damping may slow a kinematic body.
  StepFor(world, 50);
  EXPECT_NEAR(world.GetBodyPosition(lift).x, 2, 1e-3f);
  EXPECT_NEAR(world.GetBodyRotation(lift), 90, 0.01f);
  EXPECT_NEAR(world.GetAngularVelocity(lift), 90, 1e-3f);
  EXPECT_EQ(world.GetVelocity(lift), Vec2(2, 0));
}

TEST_F(RigidBodyTest, ForcesAccelerateByTheMassTheGameSets) {
  struct Case {
    const char* name;
    Vec2 boxSize;
    float mass;
    float rotationDeg;
    bool relative;
    Vec2 force;
    Vec2 velocity;  // after one step
  };
  // The expected velocity is force / mass * step: 10 / 1 * 0.02 = 0.2, and 10 / 2 * 0.02 = 0.1 for
  // the heavier body, whatever its box's area. At 90 degrees a relative force of (10, 0) points
  // along +y in the world, while a world force stays on x.
  const Case cases[] = {
      {"unit box, default mass", {1, 1}, 1, 0, false, {10, 0}, {0.2f, 0}},
      {"large box keeps its set mass", {3, 3}, 2, 0, false, {10, 0}, {0.1f, 0}},
      {"world force ignores rotation", {1, 1}, 1, 90, false, {10, 0}, {0.2f, 0}},
      {"relative force turns with the body", {1, 1}, 1, 90, true, {10, 0}, {0, 0.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without gravity, the force is the only thing that can change the velocity.
    PhysicsWorld world(Vec2{0, 0});
    BodyId body = world.CreateBody(BodyType::Dynamic, {0, 0}, c.rotationDeg, 1);
    world.CreateShape(body, Box(c.boxSize));
    // Skipped for a mass of 1, so those cases check the default mass. When it is set, this comes
    // after the shape is made, so the shape's size must not win over it.
    if (c.mass != 1) world.SetMass(body, c.mass);
    EXPECT_FLOAT_EQ(world.GetMass(body), c.mass);
    if (c.relative)
      world.AddRelativeForce(body, c.force);
    else
      world.AddForce(body, c.force);
    world.Step(kStep);
    EXPECT_NEAR(world.GetVelocity(body).x, c.velocity.x, 1e-5f);
    EXPECT_NEAR(world.GetVelocity(body).y, c.velocity.y, 1e-5f);
    // No force is added before this second step. Had the first one stayed, 0.2 would have grown to
    // 0.4.
    world.Step(kStep);
    EXPECT_NEAR(world.GetVelocity(body).x, c.velocity.x, 1e-5f) << "a force lasts one step";
  }
}

TEST_F(RigidBodyTest, TorqueTurnsUnlessRotationIsFixed) {
  PhysicsWorld world(Vec2{0, 0});
  BodyId free = world.CreateBody(BodyType::Dynamic, {0, 0}, 0, 1);
  world.CreateShape(free, Box({1, 1}));
  // Five units away from the other body, so the two never touch and a contact cannot add spin to
  // either.
  BodyId fixed = world.CreateBody(BodyType::Dynamic, {5, 0}, 0, 2);
  world.CreateShape(fixed, Box({1, 1}));
  world.SetFixedRotation(fixed, true);
  world.AddTorque(free, 1);
  world.AddTorque(fixed, 1);
  world.Step(kStep);
  EXPECT_GT(world.GetAngularVelocity(free), 0) << "counter-clockwise";
  EXPECT_EQ(world.GetAngularVelocity(fixed), 0);
}

TEST_F(RigidBodyTest, GravityScaleScalesTheFall) {
  for (float scale : {0.0f, 1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    PhysicsWorld world;
    BodyId body = world.CreateBody(BodyType::Dynamic, {0, 0}, 0, 1);
    world.CreateShape(body, test::Circle(0.5f));
    world.SetGravityScale(body, scale);
    EXPECT_EQ(world.GetGravityScale(body), scale);
    world.Step(kStep);
    // One step from rest gives 0, -0.1962 and -0.3924 for the scales 0, 1 and 2.
    EXPECT_NEAR(world.GetVelocity(body).y, -9.81f * scale * kStep, 1e-5f);
  }
}

TEST_F(RigidBodyTest, ChildShapesRideTheirParentsBody) {
  PhysicsWorld world;
  BodyId body = world.CreateBody(BodyType::Kinematic, {0, 0}, 0, 1);
  world.CreateShape(body, Box({1, 1}));
  ShapeId child = world.CreateShape(body, Box({0.5f, 0.5f}), At({2, 0}));
  world.SetVelocity(body, {0, -1});
  // One second at one unit per second downwards takes the child's centre from (2, 0) to (2, -1),
  // keeping its offset from the body.
  StepFor(world, 50);
  Bounds b = world.GetBounds(child);
  EXPECT_NEAR(b.center.x, 2, 1e-4f);
  EXPECT_NEAR(b.center.y, -1, 1e-4f);
  // At x = 2 the ray passes the body's first box, which ends at x = 0.5, and can meet only the
  // child. The child's top is at -1 + 0.25 = -0.75, which is 5.75 below the start.
  std::optional<RayHit> hit = world.RayCast({2, 5}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->shape, child);
  EXPECT_NEAR(hit->distance, 5.75f, 1e-4f);
}

TEST_F(RigidBodyTest, ASleepingCrateWakesWhenItsGroundGoesAway) {
  enum class Removal { Disable, Destroy, MoveAway };
  for (Removal removal : {Removal::Disable, Removal::Destroy, Removal::MoveAway}) {
    SCOPED_TRACE(static_cast<int>(removal));
    PhysicsWorld world;
    ShapeId ground = world.CreateShape(kNoBody, Box({4, 1}), At({0, -0.5f}));
    BodyId crate = world.CreateBody(BodyType::Dynamic, {0, 0.6f}, 0, 1);
    world.CreateShape(crate, Box({1, 1}));
    StepFor(world, 150);  // long enough for Box2D to put it to sleep
    float restY = world.GetBodyPosition(crate).y;
    if (removal == Removal::Disable) world.SetShapeEnabled(ground, false);
    if (removal == Removal::Destroy) world.DestroyShape(ground);
    // Moved this far, the ground covers x from 8 to 12, clear of the crate near x = 0.
    if (removal == Removal::MoveAway) world.SetShapePose(ground, At({10, -0.5f}));
    StepFor(world, 25);
    // A sleeping body is not simulated, so a crate that was not woken would still be at restY.
    // Half a second of free fall drops it by more than a unit.
    EXPECT_LT(world.GetBodyPosition(crate).y, restY - 0.5f);
  }
}

TEST_F(RigidBodyTest, DestroyingABodyDestroysItsShapesAndSprings) {
  PhysicsWorld world;
  BodyId body = world.CreateBody(BodyType::Dynamic, {0, 0}, 0, 1);
  ShapeId shape = world.CreateShape(body, Box({1, 1}));
  SpringId spring = world.CreateSpring(body, {});
  world.DestroyBody(body);
  EXPECT_FALSE(world.IsValid(body));
  EXPECT_FALSE(world.IsValid(shape));
  EXPECT_FALSE(world.IsValid(spring));
  EXPECT_FALSE(world.RayCast({0, 5}, {0, -1}, 10));
  // Stepping after the destroy checks that nothing still refers to the body, its shape or its
  // spring.
  world.Step(kStep);
  EXPECT_EQ(test::QuietLog::Errors(), 0);

  // The new body takes over the old index, so an index alone cannot identify a body: a stale
  // handle must not reach the one now in its slot.
  BodyId reused = world.CreateBody(BodyType::Dynamic, {3, 0}, 0, 2);
  EXPECT_EQ(reused.index, body.index) << "the slot is reused";
  EXPECT_FALSE(world.IsValid(body)) << "but the old handle stays stale";
  world.DestroyBody(body);  // a second destroy is harmless and silent
  EXPECT_TRUE(world.IsValid(reused));
  EXPECT_EQ(test::QuietLog::Errors(), 0);
}

TEST_F(RigidBodyTest, StaleHandlesAndNonFiniteValuesAreRefusedWithAnError) {
  PhysicsWorld world(Vec2{0, 0});
  BodyId body = world.CreateBody(BodyType::Dynamic, {0, 0}, 0, 1);
  world.CreateShape(body, Box({1, 1}));
  const float nan = std::numeric_limits<float>::quiet_NaN();

  world.SetVelocity(body, {nan, 0});
  world.AddForce(body, {0, nan});
  world.SetBodyPose(body, {nan, 0}, 0);
  world.SetMass(body, 0);
  world.Step(0);
  world.Step(nan);
  // One error for each of the six calls above: three NaN values, a mass of zero, a step of zero
  // and a NaN step.
  EXPECT_EQ(test::QuietLog::Errors(), 6);
  // A good step shows that none of the refused values was stored. A NaN kept in the velocity or
  // the force would spread into the position here.
  world.Step(kStep);
  EXPECT_EQ(world.GetBodyPosition(body), Vec2(0, 0));
  EXPECT_EQ(world.GetVelocity(body), Vec2(0, 0));

  BodyId stale = body;
  world.DestroyBody(body);
  // Clears the six earlier errors, so the count below covers only the stale handle.
  Log::Clear();
  world.SetVelocity(stale, {1, 0});
  EXPECT_EQ(world.GetBodyPosition(stale), Vec2(0, 0));
  EXPECT_TRUE(world.CreateShape(stale, Box({1, 1})).IsNull());
  // The setter, the getter and the creation each report once. The getter still returns a usable
  // zero and the creation a null handle.
  EXPECT_EQ(test::QuietLog::Errors(), 3);
  EXPECT_TRUE(Log::ContainsError("unknown or destroyed body"));
}

}  // namespace
}  // namespace fen
