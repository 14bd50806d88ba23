// The query grids must never change what a query finds: a crowded world of every kind of shape,
// moved across cells, grown past the per-cell limit, changed in layer and carried by bodies, is
// asked the same questions as one world per shape, where nothing can hide a shape from a query.
// Also: a caster leaving out its own shape or body, and bodyless shapes that are moved while no
// dynamic body exists (their Box2D bodies catch up later).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "PhysicsTestShapes.h"

namespace fen {
namespace {

using test::At;
using test::Box;
using test::Circle;

// Deterministic numbers in [0, 1).
class Sequence {
 public:
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float In(float lo, float hi) { return lo + (hi - lo) * Next(); }
  int Below(int n) { return static_cast<int>(Next() * static_cast<float>(n)); }

 private:
  uint32_t state = 2024;
};

constexpr int kLayers = 6;

// One shape as the crowd holds it, and how to make the same shape alone in a world of its own.
struct Placed {
  ShapeDesc desc;
  Pose pose;  // world pose, or the pose on its body
  BodyId body;
  ShapeId id;
};

struct Crowd {
  PhysicsWorld world;
  std::vector<Placed> shapes;
  BodyId kinematic, crate;

  ShapeDesc RandomDesc(Sequence& r) {
    ShapeDesc d;
    switch (r.Below(5)) {
      case 0:
        d = Circle(r.In(0.1f, 1.5f));
        break;
      case 1:
        d = test::Polygon({{-0.5f, -0.4f}, {0.6f, -0.3f}, {0.1f, 0.7f}});
        break;
      case 2:
        d = test::Edge({{-1, 0}, {0.2f, 0.4f}, {1.5f, -0.3f}});
        break;
      default:
        d = Box({r.In(0.05f, 3), r.In(0.05f, 3)});
        break;
    }
    d.offset = {r.In(-0.3f, 0.3f), r.In(-0.3f, 0.3f)};
    d.layer = r.Below(kLayers);
    d.trigger = r.Below(5) == 0;
    return d;
  }

  Placed& Add(const ShapeDesc& desc, const Pose& pose, BodyId body = kNoBody) {
    Placed p{desc, pose, body, world.CreateShape(body, desc, pose)};
    EXPECT_FALSE(p.id.IsNull());
    shapes.push_back(p);
    return shapes.back();
  }

  // 300 shapes within 60 x 60 units, a few far off, some long, one longer than a cell list
  // holds; then moves and changes, so shapes leave the cells they were first put in.
  explicit Crowd(bool withCrate) {
    Sequence r;
    for (int i = 0; i < 300; ++i) {
      Pose pose = At({r.In(-30, 30), r.In(-30, 30)}, r.Below(3) == 0 ? r.In(0, 90) : 0.0f,
                     {r.In(0.5f, 2), r.In(0.5f, 2)});
      Add(RandomDesc(r), pose);
    }
    Add(Box({40, 1}), At({0, -5}));                             // many cells
    Add(Box({9000, 2}, 2), At({100, -40}));                     // beyond the per-cell limit
    Add(Box({2, 2}, 1), At({20000, 0}));                        // far off: a sparse extent
    Add(test::Edge({{-15000, 30}, {-14990, 31}}), At({0, 0}));  // far off the other way
    for (size_t i = 0; i < shapes.size(); i += 7) {             // moved by code, across cells
      shapes[i].pose.position += Vec2{r.In(-12, 12), r.In(-12, 12)};
      shapes[i].pose.rotationDeg += 20;
      world.SetShapePose(shapes[i].id, shapes[i].pose);
    }
    for (size_t i = 3; i < shapes.size(); i += 11) {  // another layer, or a trigger now
      shapes[i].desc.layer = (shapes[i].desc.layer + 1) % kLayers;
      shapes[i].desc.trigger = !shapes[i].desc.trigger;
      world.SetShapeDesc(shapes[i].id, shapes[i].desc);
    }
    for (size_t i = 5; i < shapes.size(); i += 13) {  // disabled ones are never found
      shapes[i].desc.enabled = false;
      world.SetShapeEnabled(shapes[i].id, false);
    }
    kinematic = world.CreateBody(BodyType::Kinematic, {3, 3}, 0, 1);
    Add(Box({1, 2}, 3), At({0.5f, 0}), kinematic);
    Add(Circle(0.7f, 3, true), At({-1, 1}), kinematic);
    world.SetBodyPose(kinematic, {-7, 12}, 0);
    if (withCrate) {
      crate = world.CreateBody(BodyType::Dynamic, {-20, 25}, 0, 2);
      world.SetFixedRotation(crate, true);
      Add(Box({1.5f, 1.5f}, 4), At({0, 0}), crate);
      for (int step = 0; step < 30; ++step) world.Step(0.02f);
    }
  }

  // The same shape alone in a world, on a body of the same kind where the body is now.
  std::unique_ptr<PhysicsWorld> Alone(const Placed& p) const {
    auto alone = std::make_unique<PhysicsWorld>();
    BodyId body = kNoBody;
    if (!p.body.IsNull()) {
      body = alone->CreateBody(world.GetBodyType(p.body), world.GetBodyPosition(p.body), 0, 0);
      alone->SetGravityScale(body, 0);
    }
    ShapeId id = alone->CreateShape(body, p.desc, p.pose);
    EXPECT_EQ(id.index, 0u);  // the one shape of that world
    return alone;
  }
};

struct Question {
  Vec2 origin, direction;
  float distance, radius;
  QueryFilter filter;
};

Question RandomQuestion(Sequence& r, const Crowd& crowd) {
  Question q;
  q.origin = {r.In(-35, 35), r.In(-35, 35)};
  float angle = r.In(0, 6.2831853f);
  q.direction = {std::cos(angle), std::sin(angle)};
  if (r.Below(4) == 0) q.direction = {r.Below(2) ? 1.0f : -1.0f, 0};  // along the cell rows
  const float lengths[] = {0.05f, 0.4f, 3, 25, std::numeric_limits<float>::infinity()};
  q.distance = lengths[r.Below(5)];
  q.radius = r.Below(2) ? 0 : r.In(0.05f, 1.2f);
  uint32_t mask = r.Below(3) == 0
                      ? kAllLayers
                      : (uint32_t(1) << r.Below(kLayers)) | (uint32_t(1) << r.Below(kLayers));
  q.filter = QueryFilter(mask, r.Below(3) != 0);
  if (r.Below(4) == 0) q.filter.ignoreShape = crowd.shapes[r.Below(int(crowd.shapes.size()))].id;
  if (r.Below(8) == 0) q.filter.ignoreBody = crowd.kinematic;
  return q;
}

// The answer of the one-shape worlds: the filter applied by hand for what names the crowd's ids.
struct Expected {
  std::vector<RayHit> rays, circles;
  std::vector<ShapeId> overlaps;
};

Expected AskAlone(const Crowd& crowd, const std::vector<std::unique_ptr<PhysicsWorld>>& alone,
                  const Question& q) {
  Expected e;
  QueryFilter filter(q.filter.mask, q.filter.hitTriggers);
  for (size_t i = 0; i < crowd.shapes.size(); ++i) {
    const Placed& p = crowd.shapes[i];
    if (p.id == q.filter.ignoreShape) continue;
    if (!q.filter.ignoreBody.IsNull() && p.body == q.filter.ignoreBody) continue;
    PhysicsWorld& w = *alone[i];
    auto rename = [&](RayHit h) {
      h.shape = p.id;
      h.owner = p.desc.owner;
      return h;
    };
    for (const RayHit& h : w.RayCastAll(q.origin, q.direction, q.distance, filter))
      e.rays.push_back(rename(h));
    for (const RayHit& h : w.CircleCastAll(q.origin, q.radius, q.direction, q.distance, filter))
      e.circles.push_back(rename(h));
    if (!w.OverlapCircle(q.origin, q.radius + 0.5f, filter).empty()) e.overlaps.push_back(p.id);
  }
  // Nearest first, ties in creation order (the crowd's shapes were created in list order).
  auto order = [&](std::vector<RayHit>& hits) {
    auto rank = [&](ShapeId id) {
      for (size_t i = 0; i < crowd.shapes.size(); ++i)
        if (crowd.shapes[i].id == id) return i;
      return crowd.shapes.size();
    };
    std::stable_sort(hits.begin(), hits.end(), [&](const RayHit& a, const RayHit& b) {
      return a.distance != b.distance ? a.distance < b.distance : rank(a.shape) < rank(b.shape);
    });
  };
  order(e.rays);
  order(e.circles);
  return e;
}

void ExpectSameHits(const std::vector<RayHit>& got, const std::vector<RayHit>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].shape, want[i].shape);
    EXPECT_EQ(got[i].distance, want[i].distance);
    EXPECT_EQ(got[i].point, want[i].point);
    EXPECT_EQ(got[i].normal, want[i].normal);
  }
}

TEST(BroadPhaseTest, QueriesFindWhatLookingAtEachShapeAloneFinds) {
  test::QuietLog quiet;
  for (bool withCrate : {false, true}) {
    SCOPED_TRACE(withCrate ? "a dynamic crate keeps Box2D up to date" : "no dynamic body");
    Crowd crowd(withCrate);
    std::vector<std::unique_ptr<PhysicsWorld>> alone;
    for (const Placed& p : crowd.shapes) alone.push_back(crowd.Alone(p));
    Sequence r;
    int hitsSeen = 0;
    for (int k = 0; k < 400; ++k) {
      Question q = RandomQuestion(r, crowd);
      SCOPED_TRACE(testing::Message() << "question " << k << " from (" << q.origin.x << ", "
                                      << q.origin.y << ") length " << q.distance);
      Expected want = AskAlone(crowd, alone, q);
      PhysicsWorld& w = crowd.world;
      ExpectSameHits(w.RayCastAll(q.origin, q.direction, q.distance, q.filter), want.rays);
      std::optional<RayHit> first = w.RayCast(q.origin, q.direction, q.distance, q.filter);
      ASSERT_EQ(first.has_value(), !want.rays.empty());
      if (first) {
        EXPECT_EQ(first->shape, want.rays.front().shape);
      }
      ExpectSameHits(w.CircleCastAll(q.origin, q.radius, q.direction, q.distance, q.filter),
                     want.circles);
      std::vector<ShapeId> overlaps = w.OverlapCircle(q.origin, q.radius + 0.5f, q.filter);
      EXPECT_EQ(overlaps, want.overlaps);
      hitsSeen += static_cast<int>(want.rays.size());
    }
    EXPECT_GT(hitsSeen, 200);  // the questions do meet the crowd
    EXPECT_EQ(test::QuietLog::Errors(), 0);
  }
}

class IgnoreTest : public ::testing::Test {
 protected:
  test::QuietLog quiet;
  PhysicsWorld world;
};

// A mover's rays start inside its own box; with its own layer in the mask, only leaving the box
// out lets them see the wall beside it.
TEST_F(IgnoreTest, ACasterLeavesOutItsOwnShapeOrAllShapesOfItsBody) {
  BodyId body = world.CreateBody(BodyType::Kinematic, {0, 0}, 0, 1);
  ShapeId self = world.CreateShape(body, Box({1, 1}, 9));
  ShapeId sensor = world.CreateShape(body, Circle(0.8f, 9, true));
  ShapeId wall = world.CreateShape(kNoBody, Box({1, 4}, 9), At({3, 0}));
  ShapeId twin = world.CreateShape(kNoBody, Box({1, 1}, 9), At({0, 0}));  // same place, not ours

  struct Case {
    const char* name;
    QueryFilter filter;
    std::vector<ShapeId> rayHits;  // nearest first
  };
  QueryFilter mine(1u << 9);
  const Case cases[] = {
      {"nothing left out", mine, {self, sensor, twin, wall}},
      {"its box left out", mine.Ignoring(self), {sensor, twin, wall}},
      {"its body left out", mine.Ignoring(body), {twin, wall}},
      {"both", mine.Ignoring(body).Ignoring(twin), {wall}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ShapeId> got;
    for (const RayHit& h : world.RayCastAll({0.2f, 0}, {1, 0}, 10, c.filter))
      got.push_back(h.shape);
    EXPECT_EQ(got, c.rayHits);
    std::optional<RayHit> first = world.RayCast({0.2f, 0}, {1, 0}, 10, c.filter);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->shape, c.rayHits.front());
    std::optional<RayHit> swept = world.CircleCast({0.2f, 0}, 0.1f, {1, 0}, 10, c.filter);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->shape, c.rayHits.front());
    std::vector<ShapeId> around = world.OverlapCircle({0, 0}, 0.5f, c.filter);
    std::vector<ShapeId> expectedAround(c.rayHits.begin(), c.rayHits.end() - 1);
    EXPECT_EQ(around, expectedAround);
  }
}

// Steps bring the grids up to date only for the bodies they moved: a body moved by its speed,
// stopped, moved back by code and stepped again is found where it is at every turn, and only
// there.
TEST_F(IgnoreTest, BodiesAreFoundWhereStepsAndCodeLeaveThem) {
  for (BodyType type : {BodyType::Kinematic, BodyType::Dynamic}) {
    SCOPED_TRACE(type == BodyType::Kinematic ? "kinematic" : "dynamic");
    PhysicsWorld w{Vec2{0, 0}};
    BodyId body = w.CreateBody(type, {0, 0}, 0, 1);
    for (bool trigger : {false, true}) w.CreateShape(body, Box({1, 1}, 3, trigger));
    auto foundAt = [&](float x) { return w.OverlapCircle({x, 0}, 0.1f).size(); };
    w.SetVelocity(body, {50, 0});  // one unit a step
    w.Step(0.02f);
    EXPECT_EQ(foundAt(0), 0u);
    EXPECT_EQ(foundAt(1), 2u);
    w.SetVelocity(body, {0, 0});
    w.SetBodyPose(body, {0, 0}, 0);
    for (int step = 0; step < 3; ++step) {
      w.Step(0.02f);
      EXPECT_EQ(foundAt(0), 2u);
      EXPECT_EQ(foundAt(1), 0u);
    }
  }
}

class HostBehindTest : public ::testing::Test {
 protected:
  test::QuietLog quiet;
  PhysicsWorld world{Vec2{0, -10}};
};

// Moved while no dynamic body exists, a walker's box is found where it is now, and a crate
// dropped later lands on it there, not where it stood when created.
TEST_F(HostBehindTest, ACrateDroppedLaterLandsOnABoxWhereItWasMoved) {
  ShapeId walker = world.CreateShape(kNoBody, Box({2, 1}), At({0, 0}));
  for (int x = 1; x <= 10; ++x) world.SetShapePose(walker, At({float(x), 0}));
  std::optional<RayHit> hit = world.RayCast({10, 5}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->shape, walker);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  EXPECT_FALSE(world.RayCast({0, 5}, {0, -1}, 10));
  EXPECT_NEAR(world.GetBounds(walker).center.x, 10, 1e-5f);

  BodyId crate = world.CreateBody(BodyType::Dynamic, {10, 3}, 0, 1);
  world.CreateShape(crate, Box({1, 1}));
  for (int step = 0; step < 100; ++step) world.Step(0.02f);
  EXPECT_NEAR(world.GetBodyPosition(crate).y, 1.0f, 0.05f);  // resting on the walker's top

  // With the crate about, moves reach Box2D at once: the walker slides out and the crate falls.
  world.SetShapePose(walker, At({30, 0}));
  for (int step = 0; step < 50; ++step) world.Step(0.02f);
  EXPECT_LT(world.GetBodyPosition(crate).y, -1.0f);
}

// The trigger pass meets bodyless shapes where they were moved, whichever side is the trigger.
TEST_F(HostBehindTest, TriggerContactsFollowBodylessShapesMovedByCode) {
  BodyId body = world.CreateBody(BodyType::Kinematic, {0, 0}, 0, 1);
  ShapeId zone = world.CreateShape(body, Box({2, 2}, 0, true));
  ShapeId solid = world.CreateShape(body, Box({1, 1}), At({10, 0}));
  ShapeId walker = world.CreateShape(kNoBody, Box({1, 1}), At({-20, 0}));
  ShapeId pad = world.CreateShape(kNoBody, Box({1, 1}, 0, true), At({-30, 0}));
  EXPECT_TRUE(world.StepTriggers().empty());

  world.SetShapePose(walker, At({0.5f, 0}));  // into the body's zone
  world.SetShapePose(pad, At({10, 0.5f}));    // under the body's solid box
  const std::vector<TriggerEvent>& events = world.StepTriggers();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
  EXPECT_EQ(events[0].a, zone);
  EXPECT_EQ(events[0].b, walker);
  EXPECT_EQ(events[1].phase, TriggerPhase::Enter);
  EXPECT_EQ(events[1].a, solid);
  EXPECT_EQ(events[1].b, pad);
}

}  // namespace
}  // namespace fen
