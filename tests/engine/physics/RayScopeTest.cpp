// Rays answered from a scope's gathered shapes must be exactly the plain ray's answers: same
// shape, point, normal, distance and fraction, whether the ray stays in the area, ends on its
// edge or leaves it, and whatever changed in the world after the scope was taken.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "PhysicsTestShapes.h"

namespace fen {
namespace {

using test::At;
using test::Box;
using test::Circle;
using test::Edge;

constexpr int kGround = 3, kCrowd = 4;
constexpr float kInf = std::numeric_limits<float>::infinity();

// Bit-for-bit, so a near miss of the float arithmetic cannot pass.
void ExpectSame(const std::optional<RayHit>& scoped, const std::optional<RayHit>& plain) {
  ASSERT_EQ(scoped.has_value(), plain.has_value());
  if (!plain) return;
  EXPECT_EQ(scoped->shape, plain->shape);
  EXPECT_EQ(scoped->owner, plain->owner);
  EXPECT_EQ(scoped->point, plain->point);
  EXPECT_EQ(scoped->normal, plain->normal);
  EXPECT_EQ(scoped->distance, plain->distance);
  EXPECT_EQ(scoped->fraction, plain->fraction);
}

// Uneven ground around the origin: boxes, a rotated ramp, a circle, a V of edges (two fixtures
// of one shape meeting at a vertex), a trigger, two boxes at the same distance, and a crowd
// box on another layer.
void BuildGround(PhysicsWorld& w) {
  w.CreateShape(kNoBody, Box({4, 1}, kGround, false, 1), At({0, -1}));
  w.CreateShape(kNoBody, Box({2, 0.5f}, kGround, false, 2), At({2.5f, -0.6f}, 20));
  w.CreateShape(kNoBody, Circle(0.4f), At({-1.5f, 0.3f}));
  w.CreateShape(kNoBody, Edge({{-2.5f, 1}, {-2, 0.5f}, {-1.5f, 1}}, kGround), At({0, 0}));
  w.CreateShape(kNoBody, Box({0.5f, 0.5f}, kGround, true, 5), At({1, 0.6f}));
  w.CreateShape(kNoBody, Box({0.5f, 0.5f}, kGround, false, 6), At({-0.5f, 1.75f}));
  w.CreateShape(kNoBody, Box({0.5f, 0.5f}, kGround, false, 7), At({0.5f, 1.75f}));
  w.CreateShape(kNoBody, Box({0.3f, 0.3f}, kCrowd, false, 8), At({0.6f, 0.5f}));
}

class RayScopeTest : public ::testing::Test {
 protected:
  RayScopeTest() { BuildGround(world); }

  // Casts the same ray through `scope` and plainly, and compares.
  void Compare(RayScope& scope, Vec2 origin, Vec2 direction, float distance,
               const QueryFilter& filter) {
    ExpectSame(world.RayCast(scope, origin, direction, distance),
               world.RayCast(origin, direction, distance, filter));
  }

  test::QuietLog quiet;
  PhysicsWorld world;
};

TEST_F(RayScopeTest, AnswersAsThePlainRayInsideOnTheEdgeOfAndLeavingTheArea) {
  const Vec2 lower{-1, -0.5f}, upper{1, 1.5f};
  struct Case {
    const char* name;
    Vec2 origin, direction;
    float distance;
  };
  const Case cases[] = {
      {.name = "down onto the ground, inside",
       .origin = {0.1f, 0.2f},
       .direction = {0, -1},
       .distance = 0.5f},
      {.name = "short miss, inside", .origin = {0.1f, 0.2f}, .direction = {1, 0}, .distance = 0.3f},
      {.name = "ending on the area's edge",
       .origin = {0, 0},
       .direction = {0, -1},
       .distance = 0.5f},
      {.name = "infinite, ground inside",
       .origin = {-0.3f, 0},
       .direction = {0, -1},
       .distance = kInf},
      {.name = "infinite, leaving before any hit",
       .origin = {0.9f, 1},
       .direction = {1, 0},
       .distance = kInf},
      {.name = "leaving towards the circle",
       .origin = {-0.8f, 0.3f},
       .direction = {-1, 0},
       .distance = 3},
      {.name = "up between the tied boxes", .origin = {0, 1}, .direction = {0, 1}, .distance = 2},
      {.name = "up to the tied boxes' edges",
       .origin = {0, 1},
       .direction = {0.2f, 1},
       .distance = 0.5f},
      {.name = "into the trigger", .origin = {0.5f, 0.6f}, .direction = {1, 0}, .distance = 0.5f},
      {.name = "from inside the trigger",
       .origin = {1, 0.6f},
       .direction = {1, 0},
       .distance = 0.1f},
      {.name = "from inside the ground",
       .origin = {0, -0.8f},
       .direction = {0, -1},
       .distance = 0.2f},
      {.name = "starting outside the area",
       .origin = {-2, 2},
       .direction = {0, -1},
       .distance = kInf},
      {.name = "onto the vertex of the V",
       .origin = {-2, 1.2f},
       .direction = {0, -1},
       .distance = 1},
      {.name = "zero length in the ground",
       .origin = {0, -0.9f},
       .direction = {1, 0},
       .distance = 0},
      {.name = "diagonal onto the ramp",
       .origin = {0.9f, 0.1f},
       .direction = {1, -1},
       .distance = 2},
  };
  const QueryFilter filters[] = {
      QueryFilter(1u << kGround),
      QueryFilter(1u << kGround, false),
      QueryFilter(kAllLayers),
  };
  for (const QueryFilter& filter : filters) {
    RayScope scope;
    world.ScopeRays(scope, lower, upper, filter);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", mask " + std::to_string(filter.mask) +
                   (filter.hitTriggers ? " with triggers" : ""));
      Compare(scope, c.origin, c.direction, c.distance, filter);
    }
  }
  EXPECT_EQ(test::QuietLog::Errors(), 0);
}

// A fan of rays from a lattice of origins in and around the area, at every length from a skin
// to unlimited: whatever the ray, the scope must not change its answer.
TEST_F(RayScopeTest, AFanOfRaysFromAroundTheAreaMatchesThePlainRays) {
  const QueryFilter filter(1u << kGround | 1u);
  RayScope scope;
  world.ScopeRays(scope, {-1.2f, -0.6f}, {1.2f, 1.6f}, filter);
  const float lengths[] = {0.015f, 0.1f, 0.35f, 1, 4, kInf};
  int rays = 0;
  for (float x = -1.6f; x <= 1.6f; x += 0.2f)
    for (float y = -0.8f; y <= 2; y += 0.2f)
      for (int a = 0; a < 16; ++a) {
        float angle = float(a) * 22.5f * kDeg2Rad;
        for (float length : lengths) {
          SCOPED_TRACE("from (" + std::to_string(x) + ", " + std::to_string(y) + ") at " +
                       std::to_string(a * 22.5f) + " for " + std::to_string(length));
          Compare(scope, {x, y}, {std::cos(angle), std::sin(angle)}, length, filter);
          ++rays;
          if (HasFailure()) return;
        }
      }
  EXPECT_GT(rays, 10000);
}

// A mover whose first probe starts inside the ground cuts its later probes to nothing: such
// zero-length casts test their start point, and the first shape holding it in creation order
// answers, the caster's own shapes left out, a point outside the area answered plainly.
TEST_F(RayScopeTest, ZeroLengthCastsAnswerAsThePlainPointTests) {
  // Overlapping the ground box, made after it, on the ground's own layer.
  BodyId mover = world.CreateBody(BodyType::Kinematic, {0.2f, -0.45f}, 0, 40);
  ShapeId box = world.CreateShape(mover, Box({0.8f, 0.8f}, kGround, false, 40));
  // Beyond the area, so never gathered.
  world.CreateShape(kNoBody, Box({0.3f, 0.3f}, kGround, false, 41), At({1.6f, 1}));
  const QueryFilter ground(1u << kGround);
  const QueryFilter filters[] = {ground, ground.Ignoring(box), QueryFilter(1u << kGround, false),
                                 QueryFilter(kAllLayers)};
  // A length too short to move the end point this far out is a zero-length cast too.
  const float lengths[] = {0, 1e-9f};
  int points = 0;
  for (const QueryFilter& filter : filters) {
    RayScope scope;
    world.ScopeRays(scope, {-1.2f, -0.6f}, {1.2f, 1.6f}, filter);
    for (float x = -1.45f; x <= 1.8f; x += 0.1f)
      for (float y = -1.05f; y <= 2; y += 0.1f)
        for (float length : lengths)
          for (Vec2 direction : {Vec2(0, -1), Vec2(0.6f, 0.8f), Vec2(0, 0)}) {
            if (length > 0 && direction == Vec2(0, 0)) continue;
            SCOPED_TRACE("at (" + std::to_string(x) + ", " + std::to_string(y) + "), mask " +
                         std::to_string(filter.mask));
            Compare(scope, {x, y}, direction, length, filter);
            ++points;
            if (HasFailure()) return;
          }
    // On the edges of the ground box and of the overlapping mover's box.
    for (Vec2 p : {Vec2(-1.2f, -0.5f), Vec2(0.6f, -0.05f), Vec2(-0.2f, -0.85f), Vec2(1, 0.35f)})
      Compare(scope, p, {1, 0}, 0, filter);
  }
  EXPECT_GT(points, 3000);
  EXPECT_EQ(test::QuietLog::Errors(), 0);
}

// Two fixtures of one shape at the same distance (a ray onto the vertex of a polyline) are told
// apart by the order the walk meets them, which a scope cannot know: such a ray must still get
// the walk's answer. A long ray through sparse cells is walked in insertion order, the scope
// gathers cell by cell, so the two orders differ here.
TEST(RayScopeTieTest, AVertexOfOnePolylineGetsTheWalksAnswer) {
  test::QuietLog quiet;
  PhysicsWorld w;
  // The first segment lies in one grid column, the second reaches into the next one on the left.
  w.CreateShape(kNoBody, Edge({{-3.25f, 0.75f}, {-2.25f, -0.25f}, {-5.25f, -1.25f}}), At({0, 0}));
  // Far boxes stretch the grid's extent, so a long ray is walked rather than looked up nearby.
  w.CreateShape(kNoBody, Box({1, 1}), At({-60, 0}));
  w.CreateShape(kNoBody, Box({1, 1}), At({60, 0}));
  RayScope scope;
  w.ScopeRays(scope, {-6, -2}, {0, 1});
  for (float length : {3.0f, 50.0f, kInf}) {
    SCOPED_TRACE(length);
    std::optional<RayHit> plain = w.RayCast({-0.75f, -0.25f}, {-1, 0}, length);
    ASSERT_TRUE(plain);
    ExpectSame(w.RayCast(scope, {-0.75f, -0.25f}, {-1, 0}, length), plain);
  }
}

TEST(RayScopeChangesTest, SeesShapesAddedMovedOrRemovedAfterItWasTaken) {
  test::QuietLog quiet;
  const QueryFilter filter(1u << kGround);
  const Vec2 origin{0, 0.2f}, down{0, -1};
  auto groundUnder = [&](PhysicsWorld& w) { return w.RayCast(origin, down, 1, filter)->shape; };
  struct Made {  // by `prepare`, for `change`
    ShapeId shape;
    BodyId body;
  };
  struct Case {
    const char* name;
    std::function<void(PhysicsWorld&, Made&)> prepare;  // before the scope is taken
    std::function<void(PhysicsWorld&, const Made&)> change;
  };
  auto nothing = [](PhysicsWorld&, Made&) {};
  const Case cases[] = {
      {.name = "a shape added under the ray",
       .prepare = nothing,
       .change =
           [](PhysicsWorld& w, const Made&) {
             w.CreateShape(kNoBody, Box({0.4f, 0.1f}, kGround, false, 20), At({0, 0}));
           }},
      {.name = "a shape moved under the ray",
       .prepare =
           [](PhysicsWorld& w, Made& m) {
             m.shape = w.CreateShape(kNoBody, Box({0.4f, 0.1f}, kGround, false, 21), At({9, 9}));
           },
       .change =
           [](PhysicsWorld& w, const Made& m) {
             w.SetShapePose(m.shape, At({0, 0.05f}));
           }},
      {.name = "a kinematic body moved under the ray",
       .prepare =
           [](PhysicsWorld& w, Made& m) {
             m.body = w.CreateBody(BodyType::Kinematic, {9, 9}, 0, 22);
             w.CreateShape(m.body, Box({0.4f, 0.1f}, kGround, false, 22));
           },
       .change =
           [](PhysicsWorld& w, const Made& m) {
             w.SetBodyPose(m.body, {0, 0}, 0);
           }},
      {.name = "a dynamic body falling onto the ray's start in a step",
       .prepare =
           [](PhysicsWorld& w, Made&) {
             BodyId b = w.CreateBody(BodyType::Dynamic, {0, 0.4f}, 0, 23);
             w.CreateShape(b, Box({0.4f, 0.1f}, kGround, false, 23));
             w.SetGravityScale(b, 0);
             w.SetVelocity(b, {0, -10});
           },
       .change = [](PhysicsWorld& w, const Made&) { w.Step(0.02f); }},
      {.name = "the ground under the ray removed",
       .prepare = nothing,
       .change = [&](PhysicsWorld& w, const Made&) { w.DestroyShape(groundUnder(w)); }},
      {.name = "the ground under the ray switched off",
       .prepare = nothing,
       .change = [&](PhysicsWorld& w, const Made&) { w.SetShapeEnabled(groundUnder(w), false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    BuildGround(w);
    Made made;
    c.prepare(w, made);
    RayScope scope;
    w.ScopeRays(scope, {-1, -0.5f}, {1, 1}, filter);
    std::optional<RayHit> before = w.RayCast(scope, origin, down, 1);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->owner, 1u);
    c.change(w, made);
    std::optional<RayHit> after = w.RayCast(origin, down, 1, filter);
    EXPECT_NE(after ? after->owner : 0, before->owner) << "the change must matter to the ray";
    ExpectSame(w.RayCast(scope, origin, down, 1), after);
  }
  EXPECT_EQ(test::QuietLog::Errors(), 0);
}

TEST_F(RayScopeTest, LeavesOutTheCastersOwnShapesAndOtherLayers) {
  // A mover standing on the ground, on the ground's own layer, with a second shape on its body.
  BodyId mover = world.CreateBody(BodyType::Kinematic, {0, 0.2f}, 0, 30);
  ShapeId box = world.CreateShape(mover, Box({0.8f, 0.8f}, kGround, false, 30));
  world.CreateShape(mover, Box({0.2f, 0.2f}, kGround, false, 31), At({0, 0.5f}));
  struct Case {
    const char* name;
    QueryFilter filter;
    size_t candidates;  // the ground box, the ramp, the trigger and what the filter adds
  };
  const QueryFilter ground(1u << kGround);
  const Case cases[] = {
      {.name = "the mover's box left out", .filter = ground.Ignoring(box), .candidates = 4},
      {.name = "every shape of its body left out",
       .filter = ground.Ignoring(mover),
       .candidates = 3},
      {.name = "nothing left out", .filter = ground, .candidates = 5},
      {.name = "triggers not asked for",
       .filter = QueryFilter(1u << kGround, false).Ignoring(mover),
       .candidates = 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RayScope scope;
    world.ScopeRays(scope, {-0.6f, -0.6f}, {1.6f, 0.8f}, c.filter);
    EXPECT_EQ(scope.Candidates(), c.candidates) << "the crowd's layer is never gathered";
    for (Vec2 origin : {Vec2(-0.35f, -0.185f), Vec2(0.35f, -0.185f), Vec2(0, 0.1f)})
      for (Vec2 direction : {Vec2(0, -1), Vec2(1, 0), Vec2(0, 1)})
        Compare(scope, origin, direction, 0.5f, c.filter);
  }
}

TEST_F(RayScopeTest, ABadAreaLogsOnceAndRaysAreCastPlainly) {
  const QueryFilter filter(1u << kGround);
  const Vec2 areas[][2] = {
      {{1, 0}, {0, 1}},
      {{0, 0}, {std::nanf(""), 1}},
      {{-kInf, 0}, {0, 1}},
  };
  for (const auto& area : areas) {
    Log::Clear();
    RayScope scope;
    world.ScopeRays(scope, area[0], area[1], filter);
    EXPECT_EQ(test::QuietLog::Errors(), 1);
    EXPECT_EQ(scope.Candidates(), 0u);
    Compare(scope, {0, 0.2f}, {0, -1}, 1, filter);
    Compare(scope, {0, 0.2f}, {0, -1}, kInf, filter);
    EXPECT_EQ(test::QuietLog::Errors(), 1) << "only the area is reported";
  }
  RayScope unused;
  EXPECT_FALSE(world.RayCast(unused, {0, 0.2f}, {0, 0}, 1)) << "bad rays are refused as ever";
  EXPECT_EQ(test::QuietLog::Errors(), 2);
}

}  // namespace
}  // namespace fen
