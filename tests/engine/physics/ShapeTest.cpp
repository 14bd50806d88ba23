// Shapes: what descriptions are refused, where posed and scaled shapes end up, and what the
// debug view draws.
#include <gtest/gtest.h>

#include <limits>

#include "PhysicsTestShapes.h"

namespace fen {
namespace {

using test::At;
using test::Box;
using test::Circle;
using test::Edge;
using test::Polygon;

// Tolerance in world units for distances and bounds: wide enough for float rounding in turned
// corners, yet narrow enough to notice a shape that is off by a hundredth.
constexpr float kShapeEps = 1e-4f;

// The shared world starts empty for each test. Tests that loop over cases and need a fresh start
// make a world of their own inside the loop.
class ShapeTest : public ::testing::Test {
 protected:
  test::QuietLog quiet;
  PhysicsWorld world;
};

TEST_F(ShapeTest, InvalidDescriptionsAreRefusedWithTheReason) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Layers serve as bit positions in a query's mask, so 31 is the last that fits 32 bits and 32 is
  // the first that must be refused.
  ShapeDesc badLayer = Box({1, 1}, 32);
  ShapeDesc badOffset = Box({1, 1});
  badOffset.offset = {nan, 0};
  struct Case {
    const char* name;
    ShapeDesc desc;
    const char* fragment;
  };
  // The fragment ties each refusal to its own cause, so a shape turned away for another reason
  // fails the case. The arrow has a notch at (1, 1), and the bow tie turns both ways because its
  // sides cross. Three points in a line are refused too, so a corner must really turn. Segments
  // count from 0: the repeated (1, 0) lies between points 1 and 2, hence "segment 1".
  const Case cases[] = {
      {"zero-width box", Box({0, 1}), "box size"},
      {"negative box", Box({1, -2}), "box size"},
      {"NaN box", Box({nan, 1}), "box size"},
      {"zero circle", Circle(0), "circle radius"},
      {"NaN circle", Circle(nan), "circle radius"},
      {"two-point polygon", Polygon({{0, 0}, {1, 0}}), "3 to 8 points"},
      {"nine-point polygon",
       Polygon({{1, 0},
                {0.77f, 0.64f},
                {0.17f, 0.98f},
                {-0.5f, 0.87f},
                {-0.94f, 0.34f},
                {-0.94f, -0.34f},
                {-0.5f, -0.87f},
                {0.17f, -0.98f},
                {0.77f, -0.64f}}),
       "3 to 8 points"},
      {"concave arrow", Polygon({{0, 0}, {2, 1}, {0, 2}, {1, 1}}), "not convex"},
      {"bow tie", Polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), "not convex"},
      {"three in a line", Polygon({{0, 0}, {1, 0}, {2, 0}, {1, 1}}), "not convex"},
      {"repeated point", Polygon({{0, 0}, {1, 0}, {1, 0}, {0, 1}}), "apart"},
      {"one-point edge", Edge({{0, 0}}), "at least 2 points"},
      {"zero-length segment", Edge({{0, 0}, {1, 0}, {1, 0}}), "segment 1"},
      {"layer 32", badLayer, "layer 32"},
      {"NaN offset", badOffset, "offset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, errors from earlier cases would add to the count and could satisfy the text
    // checks.
    Log::Clear();
    EXPECT_TRUE(world.CreateShape(kNoBody, c.desc).IsNull());
    EXPECT_EQ(test::QuietLog::Errors(), 1);
    EXPECT_TRUE(Log::ContainsError("CreateShape"));
    EXPECT_TRUE(Log::ContainsError(c.fragment)) << Log::Lines().back().text;
    // The check can also be asked without creating anything; an empty answer means the description
    // is valid.
    EXPECT_NE(PhysicsWorld::ValidateShape(c.desc), "");
  }
  EXPECT_TRUE(world.DebugShapes().empty()) << "nothing half-made was left behind";
}

TEST_F(ShapeTest, ARefusedChangeKeepsTheOldShape) {
  ShapeId box = world.CreateShape(kNoBody, Box({1, 1}), At({3, 0}));
  world.SetShapeDesc(box, Box({-1, 1}));
  EXPECT_EQ(test::QuietLog::Errors(), 1);
  // The box at x = 3 still has its near side at 2.5, so the refused size was not partly applied.
  // The accepted width of 3 then brings that side to 1.5.
  EXPECT_NEAR(world.RayCast({0, 0}, {1, 0}, 10)->distance, 2.5f, kShapeEps);
  world.SetShapeDesc(box, Box({3, 1}));
  EXPECT_NEAR(world.RayCast({0, 0}, {1, 0}, 10)->distance, 1.5f, kShapeEps);
}

TEST_F(ShapeTest, PolygonsWindEitherWay) {
  for (bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise);
    PhysicsWorld w;
    // The first list goes up the left side and across the top, which is clockwise; the second goes
    // the other way round. Both describe the same square.
    ShapeDesc square = clockwise ? Polygon({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
                                 : Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    ShapeId id = w.CreateShape(kNoBody, square, At({4, 0}));
    ASSERT_FALSE(id.IsNull());
    // The square's near side is at 4 - 1 = 3 for both windings.
    EXPECT_NEAR(w.RayCast({0, 0}, {1, 0}, 10)->distance, 3, kShapeEps);
    // A ray that starts inside a shape hits it at once, at distance exactly 0.
    EXPECT_TRUE(w.RayCast({4, 0}, {1, 0}, 10)->distance == 0) << "inside";
  }
}

TEST_F(ShapeTest, BoundsFollowOffsetScaleRotationAndBody) {
  ShapeDesc offsetBox = Box({2, 1});
  offsetBox.offset = {1, 0};
  ShapeDesc offsetCircle = Circle(0.5f);
  offsetCircle.offset = {0, 1};
  struct Case {
    const char* name;
    ShapeDesc desc;
    Pose pose;
    Vec2 center, extents;
  };
  // Scale applies to the offset as well as the size: an offset of 1 with x scale 2 puts the centre
  // at 2 and the half width at 2. A negative scale mirrors the centre, but the extents stay
  // positive. A circle cannot stretch, so its radius uses the larger scale, 0.5 * 3 = 1.5, while
  // its offset still scales per axis.
  const Case cases[] = {
      {"plain box", Box({2, 1}), At({3, 4}), {3, 4}, {1, 0.5f}},
      {"offset scales with the shape", offsetBox, At({0, 0}, 0, {2, 1}), {2, 0}, {2, 0.5f}},
      {"mirrored", offsetBox, At({0, 0}, 0, {-1, 1}), {-1, 0}, {1, 0.5f}},
      {"quarter turn", offsetBox, At({0, 0}, 90), {0, 1}, {0.5f, 1}},
      {"circle takes the larger scale", offsetCircle, At({0, 0}, 0, {1, 3}), {0, 3}, {1.5f, 1.5f}},
      {"polygon", Polygon({{0, 0}, {2, 0}, {0, 1}}), At({1, 1}), {2, 1.5f}, {1, 0.5f}},
      {"edge", Edge({{-1, 0}, {0, 2}, {3, 1}}), At({0, -1}), {1, 0}, {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    Bounds b = w.GetBounds(w.CreateShape(kNoBody, c.desc, c.pose));
    EXPECT_NEAR(b.center.x, c.center.x, kShapeEps);
    EXPECT_NEAR(b.center.y, c.center.y, kShapeEps);
    EXPECT_NEAR(b.extents.x, c.extents.x, kShapeEps);
    EXPECT_NEAR(b.extents.y, c.extents.y, kShapeEps);
  }

  // On a body, the pose is relative: a child one unit right of a body turned a quarter.
  BodyId body = world.CreateBody(BodyType::Kinematic, {5, 5}, 90, 1);
  // The body's quarter turn takes the local (1, 0) to (0, 1), so the child is centred at (5, 6),
  // and its own width and height swap in the world.
  ShapeId child = world.CreateShape(body, Box({2, 1}), At({1, 0}));
  Bounds b = world.GetBounds(child);
  EXPECT_NEAR(b.center.x, 5, kShapeEps);
  EXPECT_NEAR(b.center.y, 6, kShapeEps);
  EXPECT_NEAR(b.extents.x, 0.5f, kShapeEps);
  EXPECT_NEAR(b.extents.y, 1, kShapeEps);

  world.SetShapeEnabled(child, false);
  EXPECT_NEAR(world.GetBounds(child).center.y, 6, kShapeEps) << "bounds are known while disabled";
}

// A mover's box keeps its own box between moves: it must follow every turn, resize and move,
// and the queries must find the box where its bounds say it is.
TEST_F(ShapeTest, AMovingTriggerBoxIsFoundWhereItsBoundsSay) {
  BodyId body = world.CreateBody(BodyType::Kinematic, {10, 2}, 0, 1);
  // The offset puts the box beside the body's origin, so turning or mirroring moves its centre. A
  // centred box would hide a missed mirror.
  auto boxOf = [](Vec2 size) {
    ShapeDesc d = Box(size, 0, true);
    d.offset = {1, 0};
    return d;
  };
  ShapeId box = world.CreateShape(body, boxOf({2, 1}));
  struct Case {
    const char* name;
    Vec2 bodyAt;
    float turn;
    Vec2 size, scale, center, extents;
  };
  // The rows run in order on one box, and each changes a single thing from the row before, so
  // bounds that were not refreshed would show the previous row's values. Turned a quarter, the
  // offset (1, 0) becomes (0, 1) and the centre is (-4, 4); mirrored, it becomes (-1, 0) and the
  // centre is (-5, 3).
  const Case cases[] = {
      {"as made", {10, 2}, 0, {2, 1}, {1, 1}, {11, 2}, {1, 0.5f}},
      {"moved", {-4, 3}, 0, {2, 1}, {1, 1}, {-3, 3}, {1, 0.5f}},
      {"turned a quarter", {-4, 3}, 90, {2, 1}, {1, 1}, {-4, 4}, {0.5f, 1}},
      {"turned back", {-4, 3}, 0, {2, 1}, {1, 1}, {-3, 3}, {1, 0.5f}},
      {"resized", {-4, 3}, 0, {4, 1}, {1, 1}, {-3, 3}, {2, 0.5f}},
      {"mirrored", {-4, 3}, 0, {4, 1}, {-1, 1}, {-5, 3}, {2, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three are set for every row, so most calls repeat a value already in place. The bounds
    // must come out right whichever of them really changed.
    world.SetBodyPose(body, c.bodyAt, c.turn);
    world.SetShapeDesc(box, boxOf(c.size));
    world.SetShapePose(box, At({0, 0}, 0, c.scale));
    Bounds b = world.GetBounds(box);
    EXPECT_NEAR(b.center.x, c.center.x, kShapeEps);
    EXPECT_NEAR(b.center.y, c.center.y, kShapeEps);
    EXPECT_NEAR(b.extents.x, c.extents.x, kShapeEps);
    EXPECT_NEAR(b.extents.y, c.extents.y, kShapeEps);
    // Rays down just inside and just outside each side.
    for (float side : {-1.0f, 1.0f}) {
      // For the "moved" row the sides are at x = -4 and -2: rays at -3.95 and -2.05 must hit, and
      // rays at -4.05 and -1.95 must miss. The rays give no filter, and still find the trigger.
      float x = c.center.x + side * c.extents.x;
      EXPECT_TRUE(world.RayCast({x - side * 0.05f, 10}, {0, -1}, 20)) << "inside, side " << side;
      EXPECT_FALSE(world.RayCast({x + side * 0.05f, 10}, {0, -1}, 20)) << "outside, side " << side;
    }
  }
}

TEST_F(ShapeTest, AShapeScaledToNothingVanishesUntilItGrowsBack) {
  ShapeId box = world.CreateShape(kNoBody, Box({1, 1}), At({3, 0}));
  // With a scale of zero the shape has no geometry for a ray to hit, but its handle stays valid,
  // and its bounds shrink to a point at its pose.
  world.SetShapePose(box, At({3, 0}, 0, {0, 0}));
  EXPECT_FALSE(world.RayCast({0, 0}, {1, 0}, 10));
  EXPECT_EQ(world.GetBounds(box).extents, Vec2(0, 0));
  EXPECT_EQ(world.GetBounds(box).center, Vec2(3, 0));
  world.SetShapePose(box, At({3, 0}, 0, {1, 1}));
  EXPECT_NEAR(world.RayCast({0, 0}, {1, 0}, 10)->distance, 2.5f, kShapeEps);
  EXPECT_EQ(test::QuietLog::Errors(), 0) << "scaling to zero is a state, not an error";

  const float inf = std::numeric_limits<float>::infinity();
  // Unlike a zero scale, an infinite position is refused as a whole: one error, and the previous
  // pose stays in force.
  world.SetShapePose(box, At({inf, 0}));
  EXPECT_EQ(test::QuietLog::Errors(), 1);
  EXPECT_NEAR(world.RayCast({0, 0}, {1, 0}, 10)->distance, 2.5f, kShapeEps) << "left where it was";
}

TEST_F(ShapeTest, HugeScalesDropTheGeometryAndHugePosesAreRefused) {
  BodyId body = world.CreateBody(BodyType::Dynamic, {0, 0}, 0, 1);
  ShapeId box = world.CreateShape(body, Box({2, 2}));
  // Two units scaled by a million is accepted without an error, but leaves nothing for queries to
  // find until the scale is reduced again.
  world.SetShapePose(box, At({0, 0}, 30, {1e6f, 1e6f}));
  world.Step(0.02f);  // mass and inertia of a two-million-unit box would overflow
  EXPECT_TRUE(world.OverlapCircle({0, 0}, 1).empty());
  world.SetShapePose(box, At({0, 0}));
  // Asked at the body's current position, since the body is dynamic and gravity may have moved it
  // during the step.
  EXPECT_EQ(world.OverlapCircle(world.GetBodyPosition(body), 0.5f), std::vector<ShapeId>{box});
  EXPECT_EQ(test::QuietLog::Errors(), 0);

  // Here the values themselves are too large: a shape's position, a body's position and a box's
  // size. Each is refused with a null handle and one error.
  EXPECT_TRUE(world.CreateShape(kNoBody, Box({1, 1}), At({2e6f, 0})).IsNull());
  EXPECT_TRUE(world.CreateBody(BodyType::Static, {0, -2e6f}, 0, 1).IsNull());
  EXPECT_TRUE(world.CreateShape(kNoBody, Box({3e6f, 1})).IsNull());
  EXPECT_EQ(test::QuietLog::Errors(), 3);
  EXPECT_TRUE(Log::ContainsError("beyond 1e6"));
}

TEST_F(ShapeTest, DebugViewOutlinesEnabledShapesInWorldSpace) {
  ShapeId box = world.CreateShape(kNoBody, Box({2, 2}, 0, true), At({10, 0}, 45));
  world.CreateShape(kNoBody, Edge({{0, 0}, {1, 0}, {2, 1}}));
  world.CreateShape(kNoBody, Circle(1), At({0, 5}));
  ShapeId hidden = world.CreateShape(kNoBody, Box({1, 1}), At({0, -5}));
  world.SetShapeEnabled(hidden, false);

  // Outlines come in creation order, and an edge gives one for each segment: the box is 0, the
  // segments are 1 and 2, and the circle is 3. The disabled box adds none.
  std::vector<DebugOutline> outlines = world.DebugShapes();
  ASSERT_EQ(outlines.size(), 4u) << "box, two edge segments, circle";
  const DebugOutline& diamond = outlines[0];
  EXPECT_EQ(diamond.shape, box);
  EXPECT_TRUE(diamond.trigger);
  EXPECT_TRUE(diamond.closed);
  ASSERT_EQ(diamond.points.size(), 4u);
  for (Vec2 p : diamond.points)
    EXPECT_NEAR(Vec2::Distance(p, {10, 0}), 1.41421356f, kShapeEps) << "corners turned 45 degrees";
  EXPECT_FALSE(outlines[1].closed);
  EXPECT_EQ(outlines[1].points.size(), 2u);
  // The circle is drawn as points that all lie on its rim, one radius from the centre.
  for (Vec2 p : outlines[3].points) EXPECT_NEAR(Vec2::Distance(p, {0, 5}), 1, kShapeEps);
}

}  // namespace
}  // namespace fen
