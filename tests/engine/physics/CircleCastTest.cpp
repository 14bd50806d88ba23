// Circle casts and overlap tests measure the geometry the scene describes: Box2D's collision
// skin around polygons must not make shapes meet early.
#include <gtest/gtest.h>

#include <limits>

#include "PhysicsTestShapes.h"

namespace fen {
namespace {

using test::At;
using test::Box;
using test::Circle;
using test::Edge;

// Tolerance for computed contact values. It is a hundred times smaller than the 0.01 polygon skin,
// so a contact that came early by the skin would fail the check.
constexpr float kEps = 1e-4f;

// GoogleTest builds a new fixture for each test, so each one starts with an empty world. The quiet
// log is declared first: it clears the log before the world is built and stays silent until the
// world has been destroyed.
class CircleCastTest : public ::testing::Test {
 protected:
  test::QuietLog quiet;
  PhysicsWorld world;
};

// Each row casts a circle of radius 0.5 at a single target. The expected distance is how far the
// circle's centre travels, the point lies on the target, and the normal points from the target
// back to the circle.
TEST_F(CircleCastTest, FirstContactWithFacesCornersCirclesAndEdges) {
  struct Case {
    const char* name;
    ShapeDesc target;
    Pose pose;
    Vec2 origin, direction;
    float distance;
    Vec2 point, normal;
  };
  // The face row meets x = 2.5 when the centre is 0.5 short of it, at 2.0. The edge end lies 0.3
  // below the path, so the centre stops sqrt(0.25 - 0.09) = 0.4 before x = 1, at 0.6, and the
  // normal is (-0.4, 0.3) / 0.5. The 2x2 box turned by 45 degrees points a corner upwards, sqrt(2)
  // above its centre.
  const Case cases[] = {
      {"box face", Box({1, 1}), At({3, 0}), {0, 0}, {1, 0}, 2.0f, {2.5f, 0}, {-1, 0}},
      // Centre passes 0.3 above the top corner: contact 0.4 before the corner's x.
      {"box corner", Box({1, 1}), At({3, 0}), {0, 0.8f}, {1, 0}, 2.1f, {2.5f, 0.5f}, {-0.8f, 0.6f}},
      {"circle", Circle(1), At({5, 0}), {0, 0}, {1, 0}, 3.5f, {4, 0}, {-1, 0}},
      {"edge from below",
       Edge({{-2, 2}, {2, 2}}),
       At({0, 0}),
       {0, 0},
       {0, 1},
       1.5f,
       {0, 2},
       {0, -1}},
      {"edge end",
       Edge({{1, -2}, {1, -0.3f}}),
       At({0, 0}),
       {0, 0},
       {1, 0},
       0.6f,
       {1, -0.3f},
       {-0.8f, 0.6f}},
      {"rotated box",
       Box({2, 2}),
       At({0, -4}, 45),
       {0, 0},
       {0, -1},
       4 - 1.41421356f - 0.5f,
       {0, -4 + 1.41421356f},
       {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world for each row keeps the targets of earlier rows out of the way.
    PhysicsWorld w;
    ShapeId id = w.CreateShape(kNoBody, c.target, c.pose);
    std::optional<RayHit> hit = w.CircleCast(c.origin, 0.5f, c.direction, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, id);
    EXPECT_NEAR(hit->distance, c.distance, kEps);
    // The fraction is relative to the cast length of 10, so the face row expects 0.2.
    EXPECT_NEAR(hit->fraction, c.distance / 10, kEps);
    EXPECT_NEAR(hit->point.x, c.point.x, kEps);
    EXPECT_NEAR(hit->point.y, c.point.y, kEps);
    EXPECT_NEAR(hit->normal.x, c.normal.x, kEps);
    EXPECT_NEAR(hit->normal.y, c.normal.y, kEps);
    // Bounds the contact from the other side: a cast that ends 0.01 before it must find nothing.
    EXPECT_FALSE(w.CircleCast(c.origin, 0.5f, c.direction, c.distance - 0.01f)) << "too short";
    EXPECT_FALSE(w.CircleCast(c.origin, 0.5f, -c.direction, 10)) << "moving away";
  }
}

TEST_F(CircleCastTest, StartingOverlapIsDistanceZeroAndZeroLengthIsAnOverlapTest) {
  ShapeId box = world.CreateShape(kNoBody, Box({1, 1}), At({0, 0}));
  ShapeId far = world.CreateShape(kNoBody, Box({1, 1}), At({4, 0}));
  // The circle reaches 0.1 into the box.
  std::optional<RayHit> hit = world.CircleCast({0.9f, 0}, 0.5f, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->shape, box);
  // These are compared exactly because a starting overlap reports fixed values: distance zero, the
  // circle's own centre as the point, and the reversed direction as the normal. The nearest
  // surface would instead give (0.5, 0) and (1, 0).
  EXPECT_EQ(hit->distance, 0);
  EXPECT_EQ(hit->point, Vec2(0.9f, 0));
  EXPECT_EQ(hit->normal, Vec2(-1, 0));

  // The overlapped box does not end the search. The far box has its face at x = 3.5, so the centre
  // stops at 3.0, which is 2.1 from 0.9.
  std::vector<RayHit> all = world.CircleCastAll({0.9f, 0}, 0.5f, {1, 0}, 10);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].shape, far);
  EXPECT_NEAR(all[1].distance, 2.1f, kEps);

  // The engine's "is anything here" idiom: no direction, no length.
  EXPECT_EQ(world.CircleCastAll({0.9f, 0}, 0.5f, {0, 0}, 0).size(), 1u);
  // This circle spans x from 1.5 to 2.5, between the faces at 0.5 and 3.5.
  EXPECT_TRUE(world.CircleCastAll({2, 0}, 0.5f, {0, 0}, 0).empty());
  EXPECT_EQ(test::QuietLog::Errors(), 0);
}

TEST_F(CircleCastTest, ZeroRadiusCastsLikeARay) {
  world.CreateShape(kNoBody, Box({1, 1}), At({3, 0}));
  std::optional<RayHit> hit = world.CircleCast({0, 0}, 0, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 2.5f, kEps);
}

TEST_F(CircleCastTest, OverlapsAreInCreationOrderAndCountTouching) {
  // The box only touches the query circle of radius 1, and touching counts as overlap.
  ShapeId right = world.CreateShape(kNoBody, Box({1, 1}), At({1.5f, 0}));   // face at x = 1
  ShapeId left = world.CreateShape(kNoBody, Circle(0.5f), At({-1.4f, 0}));  // 0.1 inside
  // Closer than Box2D's polygon skin (0.01), yet apart.
  ShapeId above = world.CreateShape(kNoBody, Box({1, 1}), At({0, 1.505f}));
  std::vector<ShapeId> found = world.OverlapCircle({0, 0}, 1);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], right);
  EXPECT_EQ(found[1], left);

  // Shapes created in the other order come out in the other order.
  world.DestroyShape(right);
  // The same box in the same place is now younger than the circle, so only the creation order can
  // explain the swapped result.
  ShapeId rightAgain = world.CreateShape(kNoBody, Box({1, 1}), At({1.5f, 0}));
  found = world.OverlapCircle({0, 0}, 1);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], left);
  EXPECT_EQ(found[1], rightAgain);

  // The query box is 0.5 high, so its top is at 1.01, just past the upper box's bottom at 1.005.
  // With the centre at 0.75 the top is at 1.0, and the gap of 0.005 must count as apart.
  EXPECT_EQ(world.OverlapBox({0, 0.76f}, {0.5f, 0.5f}, 0), std::vector<ShapeId>{above});
  EXPECT_TRUE(world.OverlapBox({0, 0.75f}, {0.5f, 0.5f}, 0).empty());
  // A 2x0.2 bar turned upright reaches the box above but not the shapes beside it.
  EXPECT_EQ(world.OverlapBox({0, 0.2f}, {2, 0.2f}, 90), std::vector<ShapeId>{above});
}

TEST_F(CircleCastTest, OverlapFiltersLayersAndTriggers) {
  ShapeId solid = world.CreateShape(kNoBody, Box({1, 1}, 3), At({0, 0}));
  ShapeId sensor = world.CreateShape(kNoBody, Box({1, 1}, 4, true), At({0, 0}));
  EXPECT_EQ(world.OverlapCircle({0, 0}, 0.1f).size(), 2u);
  // The second filter field turns triggers off. Where it is left out, as in the calls around this
  // one, triggers are found too.
  EXPECT_EQ(world.OverlapCircle({0, 0}, 0.1f, {kAllLayers, false}), std::vector<ShapeId>{solid});
  EXPECT_EQ(world.OverlapCircle({0, 0}, 0.1f, {1u << 4}), std::vector<ShapeId>{sensor});
  EXPECT_EQ(world.OverlapCircle({0, 0}, 0), (std::vector<ShapeId>{solid, sensor})) << "a point";
}

TEST_F(CircleCastTest, BadOverlapArgumentsLogAndFindNothing) {
  // The box covers the origin, so most of these queries would have something to find if their
  // arguments were accepted.
  world.CreateShape(kNoBody, Box({1, 1}), At({0, 0}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(world.OverlapCircle({nan, 0}, 1).empty());
  EXPECT_TRUE(world.OverlapCircle({0, 0}, -1).empty());
  EXPECT_TRUE(world.OverlapBox({0, 0}, {-1, 1}, 0).empty());
  EXPECT_TRUE(world.OverlapBox({0, 0}, {1, 1}, nan).empty());
  EXPECT_TRUE(world.CircleCastAll({0, 0}, -0.5f, {1, 0}, 1).empty());
  // One error for each of the five rejected calls.
  EXPECT_EQ(test::QuietLog::Errors(), 5);
}

}  // namespace
}  // namespace fen
