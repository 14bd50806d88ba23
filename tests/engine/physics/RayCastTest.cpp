// Ray casts as the ray-cast mover uses them: rays start inside the caster's own box, layer
// masks pick what blocks, one-way platforms are hit from any side, and moves by code are seen
// before the next step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsTestShapes.h"

namespace fen {
namespace {

using test::At;
using test::Box;
using test::Circle;
using test::Edge;

// Tolerance for computed distances, points and normals. Results of a ray that starts inside a
// shape are compared exactly instead.
constexpr float kRayEps = 1e-4f;

// Tests that need a separate world for each row build their own and leave the shared one unused.
class RayCastTest : public ::testing::Test {
 protected:
  test::QuietLog quiet;
  PhysicsWorld world;
};

TEST_F(RayCastTest, RayStartingInsideAShapeHitsItAtDistanceZero) {
  struct Case {
    const char* name;
    ShapeDesc shape;
    Vec2 origin;
  };
  // The last origin lies exactly on the box's corner, so the boundary has to count as inside.
  const Case cases[] = {
      {"box", Box({2, 2}), {0.5f, 0.5f}},
      {"circle", Circle(1), {0.2f, -0.3f}},
      {"rotated polygon", test::Polygon({{-1, -1}, {1, -1}, {0, 1}}), {0, -0.5f}},
      {"box corner", Box({2, 2}), {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    // Only the polygon is turned. Turning the 2x2 box by 30 degrees would leave the corner origin
    // (1, 1) outside it.
    ShapeId inside = w.CreateShape(
        kNoBody, c.shape, At({0, 0}, c.shape.kind == ShapeDesc::Kind::Polygon ? 30.0f : 0.0f));
    // A second box in the ray's path, with its face at x = 4.5, shows that the containing shape
    // comes first and does not hide what lies beyond it.
    w.CreateShape(kNoBody, Box({1, 1}), At({5, c.origin.y}));
    std::optional<RayHit> hit = w.RayCast(c.origin, {1, 0}, 10, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, inside);
    EXPECT_EQ(hit->distance, 0);
    EXPECT_EQ(hit->fraction, 0);
    EXPECT_EQ(hit->point, c.origin);
    // With no surface crossed at the start, the normal is the reversed ray direction.
    EXPECT_EQ(hit->normal, Vec2(-1, 0));

    std::vector<RayHit> all = w.RayCastAll(c.origin, {1, 0}, 10, kAllLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].shape, inside);
    EXPECT_EQ(all[0].distance, 0);
  }
}

// The start point is looked for only in shapes whose grid box holds it, so each way of
// moving a shape must leave its box where the shape now is.
TEST_F(RayCastTest, RayStartingInsideAMovedShapeHitsItAtDistanceZero) {
  const Vec2 to{7, 3};
  struct Case {
    const char* name;
    // Creates a shape in the given world, moves it so that it ends at the target position, and
    // returns it for probing.
    std::function<ShapeId(PhysicsWorld&)> placeAndMove;
  };
  const Case cases[] = {
      {"a shape of its own, moved by code",
       [&](PhysicsWorld& w) {
         ShapeId s = w.CreateShape(kNoBody, Box({1, 1}), At({0, 0}));
         w.SetShapePose(s, At(to));
         return s;
       }},
      {"a kinematic body moved by code",
       [&](PhysicsWorld& w) {
         BodyId b = w.CreateBody(BodyType::Kinematic, {0, 0}, 0, 1);
         ShapeId s = w.CreateShape(b, Box({1, 1}));
         // The shape is moved only through its body here, so the body's move has to carry the
         // shape's grid box along.
         w.SetBodyPose(b, to, 0);
         return s;
       }},
      {"a kinematic body moved by a step",
       [&](PhysicsWorld& w) {
         BodyId b = w.CreateBody(BodyType::Kinematic, to - Vec2(1, 0), 0, 1);
         ShapeId s = w.CreateShape(b, Box({1, 1}));
         // 50 units per second for 0.02 seconds covers the one unit between the start and the
         // target.
         w.SetVelocity(b, {50, 0});
         w.Step(0.02f);
         return s;
       }},
      {"a dynamic body falling in a step",
       [&](PhysicsWorld& w) {
         BodyId b = w.CreateBody(BodyType::Dynamic, to + Vec2(0, 1), 0, 1);
         ShapeId s = w.CreateShape(b, Box({1, 1}));
         // Without gravity the velocity alone moves the body: -50 * 0.02 = -1, from one unit above
         // down to the target.
         w.SetGravityScale(b, 0);
         w.SetVelocity(b, {0, -50});
         w.Step(0.02f);
         return s;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    ShapeId moved = c.placeAndMove(w);
    BodyId body = w.GetShapeBody(moved);
    // A shape created without a body has a null body id, so its target is used directly. For a
    // body the position is read back, since a step may leave a small rounding difference that
    // would shift the probes below.
    Vec2 at = body.IsNull() ? to : w.GetBodyPosition(body);
    ASSERT_NEAR(at.x, to.x, 1e-3f);
    ASSERT_NEAR(at.y, to.y, 1e-3f);
    // Near the far corner of the box, where it was not before the move.
    std::optional<RayHit> hit = w.RayCast(at + Vec2(0.45f, 0.45f), {1, 0}, 0.01f);
    // The probe starts at about (7.45, 3.45) and is only 0.01 long, so it ends before the face at
    // x = 7.5. Only the test of the start point can find the shape, and in each row that point was
    // outside the box before the move.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, moved);
    EXPECT_EQ(hit->distance, 0);
    EXPECT_FALSE(w.RayCast(at + Vec2(0.55f, 0.45f), {1, 0}, 0.01f)) << "just outside";
  }
}

TEST_F(RayCastTest, HitsComeNearestFirstWithPointNormalAndFraction) {
  // Created far to near, so creation order cannot pass for distance order.
  ShapeId far = world.CreateShape(kNoBody, Box({1, 1}, 0, false, 8), At({8, 0}));
  // Each owner value equals the box's x position, which makes a mixed-up owner easy to spot.
  ShapeId near = world.CreateShape(kNoBody, Box({1, 1}, 0, false, 2), At({2, 0}));
  ShapeId mid = world.CreateShape(kNoBody, Box({1, 1}, 0, false, 5), At({5, 0}));

  // The direction has length 3, but distances stay in world units: the face at x = 1.5 gives 1.5,
  // not 0.5, and a fraction of 1.5 / 10.
  std::optional<RayHit> first = world.RayCast({0, 0}, {3, 0}, 10);  // direction need not be unit
  ASSERT_TRUE(first);
  EXPECT_EQ(first->shape, near);
  EXPECT_EQ(first->owner, 2u);
  EXPECT_NEAR(first->distance, 1.5f, kRayEps);
  EXPECT_NEAR(first->fraction, 0.15f, kRayEps);
  EXPECT_NEAR(first->point.x, 1.5f, kRayEps);
  EXPECT_NEAR(first->point.y, 0, kRayEps);
  EXPECT_NEAR(first->normal.x, -1, kRayEps);
  EXPECT_NEAR(first->normal.y, 0, kRayEps);

  std::vector<RayHit> all = world.RayCastAll({0, 0}, {1, 0}, 10);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].shape, near);
  EXPECT_EQ(all[1].shape, mid);
  EXPECT_EQ(all[2].shape, far);
  EXPECT_NEAR(all[1].distance, 4.5f, kRayEps);
  EXPECT_NEAR(all[2].distance, 7.5f, kRayEps);

  // The faces are at 1.5, 4.5 and 7.5, so a length of 5 reaches the first two. A length of 1.4
  // stops just before the first.
  EXPECT_EQ(world.RayCastAll({0, 0}, {1, 0}, 5).size(), 2u) << "length limits the hits";
  EXPECT_FALSE(world.RayCast({0, 0}, {1, 0}, 1.4f));
}

TEST_F(RayCastTest, EqualDistancesGoInCreationOrder) {
  // Both boxes have their left face at x = 1.5 and both cover y = 0, so the ray meets them at the
  // same distance and only their age can decide the order.
  ShapeId first = world.CreateShape(kNoBody, Box({1, 1}), At({2, 0.2f}));
  ShapeId second = world.CreateShape(kNoBody, Box({1, 1}), At({2, -0.2f}));
  EXPECT_EQ(world.RayCast({0, 0}, {1, 0}, 10)->shape, first);
  std::vector<RayHit> all = world.RayCastAll({0, 0}, {1, 0}, 10);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].shape, first);
  EXPECT_EQ(all[1].shape, second);
}

TEST_F(RayCastTest, MaskAndTriggerFlagChooseWhatIsHit) {
  const int player = 8, ground = 10;
  // The ray starts inside this box and goes down, as a caster's own ray would. Below it the
  // trigger's top is at -1.5 and the floor's at -3.5, so each filter that drops a shape uncovers
  // the next one.
  ShapeId self = world.CreateShape(kNoBody, Box({1, 1}, player), At({0, 0}));
  ShapeId sensor = world.CreateShape(kNoBody, Box({1, 1}, ground, true), At({0, -2}));
  ShapeId floor = world.CreateShape(kNoBody, Box({4, 1}, ground), At({0, -4}));

  struct Case {
    const char* name;
    QueryFilter filter;
    // No value means that the ray must miss.
    std::optional<ShapeId> expected;
  };
  const Case cases[] = {
      {"everything", {kAllLayers}, self},
      {"ground only sees the trigger first", {1u << ground}, sensor},
      {"ground without triggers", {1u << ground, false}, floor},
      {"player only", {1u << player}, self},
      {"empty mask", {0}, std::nullopt},
      {"other layers", {~((1u << player) | (1u << ground))}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<RayHit> hit = world.RayCast({0, 0}, {0, -1}, 10, c.filter);
    // Stops the test on a mismatch, so the expected id is read below only when there is one.
    ASSERT_EQ(hit.has_value(), c.expected.has_value());
    if (hit) {
      EXPECT_EQ(hit->shape, *c.expected);
    }
  }
  EXPECT_EQ(world.RayCastAll({0, 0}, {0, -1}, 10, {1u << ground, false}).size(), 1u);
}

TEST_F(RayCastTest, DisabledShapesAreNeverFound) {
  ShapeId wall = world.CreateShape(kNoBody, Box({1, 1}), At({3, 0}));
  world.SetShapeEnabled(wall, false);
  EXPECT_FALSE(world.RayCast({0, 0}, {1, 0}, 10));
  EXPECT_TRUE(world.RayCastAll({0, 0}, {1, 0}, 10).empty());
  // A disabled shape must also be skipped by the separate check for a ray's start point.
  EXPECT_FALSE(world.RayCast({3, 0}, {1, 0}, 10)) << "not even from inside";
  EXPECT_FALSE(world.CircleCast({0, 0}, 0.5f, {1, 0}, 10));
  EXPECT_TRUE(world.OverlapCircle({3, 0}, 1).empty());
  EXPECT_TRUE(world.OverlapBox({3, 0}, {2, 2}, 0).empty());

  // Enabling restores the same shape under the same id, with its face still at 2.5.
  world.SetShapeEnabled(wall, true);
  ASSERT_TRUE(world.RayCast({0, 0}, {1, 0}, 10));
  EXPECT_NEAR(world.RayCast({0, 0}, {1, 0}, 10)->distance, 2.5f, kRayEps);

  // The flag must also work at creation, not only through the later call.
  ShapeDesc off = Box({1, 1});
  off.enabled = false;
  world.CreateShape(kNoBody, off, At({-3, 0}));
  EXPECT_FALSE(world.RayCast({0, 0}, {-1, 0}, 10)) << "created disabled";
}

// The world is never stepped in this test, so each changed distance shows that the move itself
// updated what queries see.
TEST_F(RayCastTest, MovesByCodeAreSeenByTheNextQueryWithoutAStep) {
  ShapeId wall = world.CreateShape(kNoBody, Box({1, 1}), At({3, 0}));
  world.SetShapePose(wall, At({6, 0}));
  EXPECT_NEAR(world.RayCast({0, 0}, {1, 0}, 10)->distance, 5.5f, kRayEps);
  // Scaling to three units wide puts the left face at 6 - 1.5 = 4.5.
  world.SetShapePose(wall, At({6, 0}, 0, {3, 1}));  // three units wide now
  EXPECT_NEAR(world.RayCast({0, 0}, {1, 0}, 10)->distance, 4.5f, kRayEps);

  BodyId platform = world.CreateBody(BodyType::Kinematic, {0, -3}, 0, 1);
  ShapeId deck = world.CreateShape(platform, Box({2, 0.5f}));
  // The deck is 0.5 high and centred on the body at y = -3, so its top is at -2.75.
  EXPECT_NEAR(world.RayCast({0, 0}, {0, -1}, 10)->distance, 2.75f, kRayEps);
  world.SetBodyPose(platform, {0, -5}, 0);
  EXPECT_NEAR(world.RayCast({0, 0}, {0, -1}, 10)->distance, 4.75f, kRayEps);
  // The body is at y = -5, so the deck's centre moves to -4 and its top to -3.75. Read as a world
  // position, the pose would put the deck above the ray's start and the ray would miss.
  world.SetShapePose(deck, At({0, 1}));  // relative to the body
  EXPECT_NEAR(world.RayCast({0, 0}, {0, -1}, 10)->distance, 3.75f, kRayEps);
}

TEST_F(RayCastTest, EdgesAreHitFromBothSidesWithTheirSlopeNormal) {
  // A slope rising 1 in 2, as uneven ground.
  world.CreateShape(kNoBody, Edge({{-2, 0}, {0, 0}, {2, 1}}));
  // At x = 1 the slope is 0.5 high, so a ray from y = 5 travels 4.5.
  std::optional<RayHit> down = world.RayCast({1, 5}, {0, -1}, 10);
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->distance, 4.5f, kRayEps);
  // Perpendicular to the slope's direction (2, 1), on the upper side. It leans from the vertical
  // by atan(1/2), about 26.565 degrees.
  Vec2 expectedNormal = Vec2(-1, 2).Normalized();
  EXPECT_NEAR(down->normal.x, expectedNormal.x, kRayEps);
  EXPECT_NEAR(down->normal.y, expectedNormal.y, kRayEps);
  EXPECT_NEAR(Vec2::Angle(down->normal, {0, 1}), 26.565f, 0.01f);

  // From below, the ray travels from -5 to 0.5, and the normal flips to face the side it came
  // from.
  std::optional<RayHit> up = world.RayCast({1, -5}, {0, 1}, 10);
  ASSERT_TRUE(up);
  EXPECT_NEAR(up->distance, 5.5f, kRayEps);
  EXPECT_NEAR(up->normal.y, -expectedNormal.y, kRayEps);

  // Straight down onto the joint of two segments: still one hit for the one shape.
  EXPECT_EQ(world.RayCastAll({0, 5}, {0, -1}, 10).size(), 1u);
}

TEST_F(RayCastTest, ZeroLengthRayTestsTheOriginOnly) {
  ShapeId box = world.CreateShape(kNoBody, Box({1, 1}), At({0, 0}));
  world.CreateShape(kNoBody, Box({1, 1}), At({0.5f, 0}));  // also holds (0.3, 0)
  // Both boxes hold the origin at distance zero, so the one created first wins. With a zero
  // direction there is nothing to reverse, and the normal is zero as well.
  std::optional<RayHit> inside = world.RayCast({0.3f, 0}, {0, 0}, 0);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->shape, box);
  EXPECT_EQ(inside->normal, Vec2(0, 0));
  EXPECT_EQ(world.RayCastAll({0.3f, 0}, {0, 0}, 0).size(), 2u);
  EXPECT_FALSE(world.RayCast({3, 0}, {1, 0}, 0));
  // A zero direction is accepted when the length is zero too. With a positive length it is an
  // error, as the bad query cases below expect.
  EXPECT_EQ(test::QuietLog::Errors(), 0);
}

TEST_F(RayCastTest, InfiniteDistanceMeansUnlimited) {
  world.CreateShape(kNoBody, Box({2, 2}), At({0, -900}));
  std::optional<RayHit> hit =
      world.RayCast({0, 0}, {0, -1}, std::numeric_limits<float>::infinity());
  ASSERT_TRUE(hit);
  // The box's top is at -899. The tolerance is wider than usual because neighbouring floats of
  // this size are already about 0.00006 apart.
  EXPECT_NEAR(hit->distance, 899, 0.01f);
}

TEST_F(RayCastTest, BadQueriesReturnNothingAndLogOneLine) {
  // A box this large holds the origin, so a bad query that still ran from there could find it
  // instead of returning nothing.
  world.CreateShape(kNoBody, Box({100, 100}), At({0, 0}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    Vec2 origin, direction;
    float distance;
    // Text that the logged error must contain, so that a query rejected for some other reason does
    // not pass.
    const char* fragment;
  };
  const Case cases[] = {
      {"NaN origin", {nan, 0}, {1, 0}, 1, "origin"},
      {"infinite origin", {0, inf}, {1, 0}, 1, "origin"},
      {"NaN direction", {0, 0}, {nan, 1}, 1, "direction"},
      {"infinite direction", {0, 0}, {inf, 0}, 1, "direction"},
      {"zero direction", {0, 0}, {0, 0}, 1, "zero length"},
      {"NaN distance", {0, 0}, {1, 0}, nan, "distance"},
      {"negative distance", {0, 0}, {1, 0}, -1, "distance"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing before each group of calls keeps the counts separate for each row and for each
    // group.
    Log::Clear();
    EXPECT_FALSE(world.RayCast(c.origin, c.direction, c.distance));
    EXPECT_EQ(test::QuietLog::Errors(), 1);
    EXPECT_TRUE(Log::ContainsError(c.fragment));
    Log::Clear();
    EXPECT_TRUE(world.RayCastAll(c.origin, c.direction, c.distance).empty());
    EXPECT_FALSE(world.CircleCast(c.origin, 0.5f, c.direction, c.distance));
    EXPECT_TRUE(world.CircleCastAll(c.origin, 0.5f, c.direction, c.distance).empty());
    // The three calls since the last clear log one error each, so the circle casts reject the same
    // arguments as the ray casts.
    EXPECT_EQ(test::QuietLog::Errors(), 3);
  }
}

TEST_F(RayCastTest, DebugRaysAreKeptOnlyWhileRecording) {
  world.CreateShape(kNoBody, Box({1, 1}), At({3, 0}));
  // This cast comes before recording starts, so it must leave no entry behind.
  world.RayCast({0, 0}, {1, 0}, 10);
  EXPECT_TRUE(world.DebugRays().empty());
  world.SetDebugRecording(true);
  world.RayCast({0, 0}, {1, 0}, 10);
  world.RayCast({0, 0}, {0, 1}, 2);
  ASSERT_EQ(world.DebugRays().size(), 2u);
  EXPECT_TRUE(world.DebugRays()[0].hit);
  // The recorded end is that of the full cast, origin plus direction times length, even though the
  // ray hit the box at x = 2.5.
  EXPECT_EQ(world.DebugRays()[0].to, Vec2(10, 0));
  EXPECT_FALSE(world.DebugRays()[1].hit);
  EXPECT_EQ(world.DebugRays()[1].to, Vec2(0, 2));
  // Recording is still on here, so the empty list comes from the clear alone.
  world.ClearDebugRays();
  EXPECT_TRUE(world.DebugRays().empty());
}

}  // namespace
}  // namespace fen
