// Trigger contacts: which pairs count, and enter / stay / exit over successive passes,
// including the exits owed when a shape is disabled, destroyed or moved away by code.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "PhysicsTestShapes.h"

namespace fen {
namespace {

using test::At;
using test::Box;

// The part of an event that the tests compare. The owners are left out, so a test that cares about
// them has to read the TriggerEvent itself. The defaulted == lets a whole pass be checked against
// a literal list, order included.
struct Seen {
  TriggerPhase phase;
  ShapeId a, b;
  bool operator==(const Seen&) const = default;
};

// Runs one trigger pass and copies out what it reported. Each call moves the world on by a pass:
// the same overlap reads Enter the first time and Stay the next, so calling it again just to look
// changes the result.
std::vector<Seen> Pass(PhysicsWorld& world) {
  std::vector<Seen> seen;
  for (const TriggerEvent& e : world.StepTriggers()) seen.push_back({e.phase, e.a, e.b});
  return seen;
}

class TriggerTest : public ::testing::Test {
 protected:
  // No gravity, and none of the tests using this world call Step, so bodies move only when a test
  // sets their pose.
  TriggerTest() : world(Vec2{0, 0}) {}
  test::QuietLog quiet;
  PhysicsWorld world;
};

TEST_F(TriggerTest, EnterThenStayEachPassThenExitWhenMovedAway) {
  // The zone covers x from -1 to 1, while the feet, 1 wide around x = 5, start at 4.5: no contact
  // yet.
  ShapeId zone = world.CreateShape(kNoBody, Box({2, 2}, 0, true, 100), At({0, 0}));
  BodyId hero = world.CreateBody(BodyType::Dynamic, {5, 0}, 0, 7);
  ShapeId feet = world.CreateShape(hero, Box({1, 1}, 8, false, 200));
  EXPECT_TRUE(Pass(world).empty());

  world.SetBodyPose(hero, {0.5f, 0}, 0);
  // Read directly instead of through Pass, because the owners are checked as well.
  const std::vector<TriggerEvent>& entered = world.StepTriggers();
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0].phase, TriggerPhase::Enter);
  EXPECT_EQ(entered[0].a, zone) << "the shape created first comes first";
  EXPECT_EQ(entered[0].b, feet);
  EXPECT_EQ(entered[0].ownerA, 100u);
  EXPECT_EQ(entered[0].ownerB, 200u);

  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Stay, zone, feet}}));
  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Stay, zone, feet}}));
  world.SetBodyPose(hero, {1.5f, 0}, 0);  // only touching the zone's edge at x = 1
  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Stay, zone, feet}}));
  world.SetBodyPose(hero, {5, 0}, 0);
  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Exit, zone, feet}}));
  EXPECT_TRUE(Pass(world).empty());

  // The pair has already exited, so meeting again is a new Enter, not a Stay. It also shows that
  // moving the bodyless side is enough, with the hero left where it was.
  world.SetShapePose(zone, At({5, 0.5f}));  // the zone comes to the hero
  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Enter, zone, feet}}));
}

TEST_F(TriggerTest, DisableExitsEnableEntersAgainDestroyExits) {
  ShapeId zone = world.CreateShape(kNoBody, Box({2, 2}, 0, true), At({0, 0}));
  BodyId body = world.CreateBody(BodyType::Kinematic, {0, 0}, 0, 1);
  ShapeId part = world.CreateShape(body, Box({1, 1}, 0, false, 55));
  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Enter, zone, part}}));

  // Nothing moves in this test: the overlap is there throughout. Disabling either side owes
  // exactly one Exit, then silence, and enabling it starts over with Enter.
  world.SetShapeEnabled(zone, false);
  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Exit, zone, part}}));
  EXPECT_TRUE(Pass(world).empty());
  world.SetShapeEnabled(zone, true);
  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Enter, zone, part}}));

  world.SetShapeEnabled(part, false);
  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Exit, zone, part}}));
  world.SetShapeEnabled(part, true);
  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Enter, zone, part}}));

  // The shape goes with its body, yet its Exit still arrives in the next pass. The id in that
  // event is no longer valid by then, so whoever handles it must rely on the owner and not look
  // the shape up.
  world.DestroyBody(body);
  const std::vector<TriggerEvent>& gone = world.StepTriggers();
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0].phase, TriggerPhase::Exit);
  EXPECT_EQ(gone[0].b, part);
  EXPECT_EQ(gone[0].ownerB, 55u) << "owner kept for a destroyed shape";
  EXPECT_FALSE(world.IsValid(part));
  EXPECT_TRUE(Pass(world).empty());
}

TEST_F(TriggerTest, APairNeedsATriggerAndARigidBody) {
  struct Side {
    std::optional<BodyType> body;  // none: a shape of its own
    bool trigger;
  };
  struct Case {
    const char* name;
    Side first, second;
    bool counts;
  };
  // A pair counts when at least one side is a trigger and at least one side has a body, whatever
  // the body's type, Static included. The two bodyless rows fail for want of a body, the last row
  // for want of a trigger.
  const Case cases[] = {
      {"dynamic body in a bodyless trigger",
       {BodyType::Dynamic, false},
       {std::nullopt, true},
       true},
      {"kinematic body in a bodyless trigger",
       {BodyType::Kinematic, false},
       {std::nullopt, true},
       true},
      {"static rigid body in a bodyless trigger",
       {BodyType::Static, false},
       {std::nullopt, true},
       true},
      {"trigger on a body over bodyless ground",
       {BodyType::Kinematic, true},
       {std::nullopt, false},
       true},
      {"two triggers, one on a body", {BodyType::Dynamic, true}, {std::nullopt, true}, true},
      {"trigger body and solid body",
       {BodyType::Kinematic, true},
       {BodyType::Dynamic, false},
       true},
      {"two bodyless shapes", {std::nullopt, false}, {std::nullopt, true}, false},
      {"two bodyless triggers", {std::nullopt, true}, {std::nullopt, true}, false},
      {"two solid bodies", {BodyType::Dynamic, false}, {BodyType::Kinematic, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row, so shapes of earlier rows cannot add pairs of their own.
    PhysicsWorld w(Vec2{0, 0});
    ShapeId ids[2];
    const Side* sides[2] = {&c.first, &c.second};
    for (int i = 0; i < 2; ++i) {
      ShapeDesc desc = Box({1, 1}, 0, sides[i]->trigger);
      // The boxes are 1 wide and 0.3 apart, covering -0.5 to 0.5 and -0.2 to 0.8, so they overlap
      // in every row and only the rule decides.
      Vec2 at{0.3f * i, 0};
      if (sides[i]->body)
        ids[i] = w.CreateShape(w.CreateBody(*sides[i]->body, at, 0, 0), desc);
      else
        ids[i] = w.CreateShape(kNoBody, desc, At(at));
    }
    std::vector<Seen> expected;
    if (c.counts) expected.push_back({TriggerPhase::Enter, ids[0], ids[1]});
    EXPECT_EQ(Pass(w), expected) << "reported once, never twice";
  }
}

// Triggers on bodies are kept out of Box2D's own broad phase; everything else must still meet
// them where their body is, and one turned solid must take part in the simulation again.
TEST_F(TriggerTest, ATriggerOnABodyGoesWhereverItsBodyGoesAndCanTurnSolid) {
  // The ground covers x from 8 to 12 with its top at y = 0.5. The zone covers y from 0 to 2, so
  // the two meet once the mover has gone 10 * 50 * 0.02 = 10 to the right.
  PhysicsWorld w(Vec2{0, -10});
  ShapeId ground = w.CreateShape(kNoBody, Box({4, 1}), At({10, 0}));
  BodyId mover = w.CreateBody(BodyType::Kinematic, {0, 1}, 0, 1);
  ShapeId zone = w.CreateShape(mover, Box({2, 2}, 0, true));
  w.SetVelocity(mover, {10, 0});
  for (int step = 0; step < 50; ++step) w.Step(0.02f);  // one second: over the ground
  EXPECT_NEAR(w.GetBodyPosition(mover).x, 10, 1e-3f);
  // No trigger pass ran during the steps, so this first one reports Enter even though the overlap
  // began earlier. The ground comes first because it was created first, trigger or not.
  EXPECT_EQ(Pass(w), (std::vector<Seen>{{TriggerPhase::Enter, ground, zone}}));
  // Going down from y = 5 the ray meets the zone's top at y = 2 before the ground's at 0.5, so
  // this hit shows that rays see triggers, and at their body's present place.
  std::optional<RayHit> down = w.RayCast({10, 5}, {0, -1}, 10);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->shape, zone);
  EXPECT_NEAR(w.GetBounds(zone).center.x, 10, 1e-3f);

  w.SetVelocity(mover, {0, 0});
  // Copied from the current description so that only the trigger flag differs when the whole is
  // set again.
  ShapeDesc solid = *w.GetShapeDesc(zone);
  solid.trigger = false;
  w.SetShapeDesc(zone, solid);
  // The crate is 1 high, so on top of the zone at y = 2 its centre rests at 2.5.
  BodyId crate = w.CreateBody(BodyType::Dynamic, {10, 4}, 0, 2);
  w.CreateShape(crate, Box({1, 1}));
  for (int step = 0; step < 100; ++step) w.Step(0.02f);
  EXPECT_NEAR(w.GetBodyPosition(crate).y, 2.5f, 0.05f) << "resting on the solid box";

  solid.trigger = true;
  w.SetShapeDesc(zone, solid);
  // In 0.6 seconds a free fall covers 10 * 0.36 / 2 = 1.8, more than the 1.5 down to the ground,
  // where the crate's centre would be at 1. Still being held up by the zone would leave it at 2.5.
  for (int step = 0; step < 30; ++step) w.Step(0.02f);
  EXPECT_LT(w.GetBodyPosition(crate).y, 2.0f) << "a trigger again: the crate falls through";

  w.DestroyShape(zone);
  w.SetBodyPose(mover, {0, 1}, 0);  // a body whose trigger is gone still moves
  w.Step(0.02f);
  EXPECT_EQ(w.GetBodyPosition(mover), Vec2(0, 1));
  EXPECT_FALSE(w.IsValid(zone));
  w.SetVelocity(mover, {5, 0});  // an idle body left to sleep starts again with a speed
  w.Step(0.02f);
  EXPECT_NEAR(w.GetBodyPosition(mover).x, 0.1f, 1e-5f);
}

// One shape is a trigger, there is a body and the boxes overlap, so only their sharing that body
// keeps the pair out.
TEST_F(TriggerTest, ShapesOfOneBodyNeverPair) {
  BodyId body = world.CreateBody(BodyType::Dynamic, {0, 0}, 0, 1);
  world.CreateShape(body, Box({1, 1}));
  world.CreateShape(body, Box({2, 2}, 0, true), At({0.2f, 0}));  // a child's sensing area
  EXPECT_TRUE(Pass(world).empty());
}

// The bodies are created in the opposite order to the zones they stand in, so the expected list
// tells sorting by the first shape from sorting by the second.
TEST_F(TriggerTest, EventsOfManyPairsAreOrderedByCreation) {
  ShapeId zoneA = world.CreateShape(kNoBody, Box({2, 2}, 0, true), At({0, 0}));
  ShapeId zoneB = world.CreateShape(kNoBody, Box({2, 2}, 0, true), At({10, 0}));
  BodyId first = world.CreateBody(BodyType::Kinematic, {10, 0}, 0, 1);
  ShapeId inB = world.CreateShape(first, Box({1, 1}));
  BodyId second = world.CreateBody(BodyType::Kinematic, {0, 0}, 0, 2);
  ShapeId inA = world.CreateShape(second, Box({1, 1}));
  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Enter, zoneA, inA},
                                            {TriggerPhase::Enter, zoneB, inB}}));
  // Events are sorted by first shape, then by second, and not grouped by phase: zoneA's Exit
  // leads, and in zoneB the older inB stays before inA enters.
  world.SetBodyPose(second, {10, 0.2f}, 0);  // leaves A for B
  EXPECT_EQ(Pass(world), (std::vector<Seen>{{TriggerPhase::Exit, zoneA, inA},
                                            {TriggerPhase::Stay, zoneB, inB},
                                            {TriggerPhase::Enter, zoneB, inA}}));
}

TEST_F(TriggerTest, AFallingBodyPassesThroughATriggerAndIsReportedOnTheWay) {
  PhysicsWorld falling;  // with gravity
  ShapeId zone = falling.CreateShape(kNoBody, Box({4, 1}, 0, true), At({0, 0}));
  BodyId ball = falling.CreateBody(BodyType::Dynamic, {0, 3}, 0, 1);
  ShapeId shape = falling.CreateShape(ball, test::Circle(0.25f));
  int enters = 0, stays = 0, exits = 0;
  // A pass follows every step, so the ball is seen on its way through the zone, which covers y
  // from -0.5 to 0.5. One Enter and one Exit mean the contact did not flicker in between.
  for (int step = 0; step < 150; ++step) {
    falling.Step(0.02f);
    for (const TriggerEvent& e : falling.StepTriggers()) {
      EXPECT_EQ(e.a, zone);
      EXPECT_EQ(e.b, shape);
      enters += e.phase == TriggerPhase::Enter;
      stays += e.phase == TriggerPhase::Stay;
      exits += e.phase == TriggerPhase::Exit;
    }
  }
  EXPECT_EQ(enters, 1);
  EXPECT_GT(stays, 0);
  EXPECT_EQ(exits, 1);
  EXPECT_LT(falling.GetBodyPosition(ball).y, -2) << "a trigger never holds a body up";
}

}  // namespace
}  // namespace fen

namespace fen {
namespace {

// A kinematic body put down by code anywhere inside a bodyless trigger is in it at the next
// pass, whatever the place: a hero respawned or carried onto a trigger must set it off.
TEST_F(TriggerTest, ABodyPutDownInsideAZoneEntersItWherever) {
  // Failing places are gathered and printed together, so a failure shows whether they form a
  // pattern.
  std::vector<float> missed;
  // Tries 601 places from x = 17 to 23, 0.01 apart, going from clear of the zone on one side to
  // clear of it on the other.
  for (int i = 0; i <= 600; ++i) {
    PhysicsWorld w(Vec2{0, 0});
    float x = 17 + i * 0.01f;
    ShapeId zone = w.CreateShape(kNoBody, Box({0.5f, 2}, 0, true, 1), At({20, 1}));
    ShapeId ground = w.CreateShape(kNoBody, Box({140, 1}, 0, false, 2), At({40, -0.5f}));
    (void)ground;
    BodyId hero = w.CreateBody(BodyType::Kinematic, {-20, 0.5f}, 0, 3);
    w.CreateShape(hero, Box({0.8f, 1}, 8, false, 4));
    // A pass with the hero still far away, so that the Enter looked for below can only come from
    // the move.
    w.StepTriggers();
    w.SetBodyPose(hero, {x, 0.5f}, 0);
    // Touching counts as inside; the places where the edges just meet are left out.
    if (std::fabs(x + 0.4f - 19.75f) < 0.005f || std::fabs(x - 0.4f - 20.25f) < 0.005f) continue;
    // The zone covers 19.75 to 20.25 and the hero reaches 0.4 to each side. At x = 19.40 its right
    // edge is 19.80, inside; at 19.30 it is 19.70, outside.
    bool inside = x + 0.4f > 19.75f && x - 0.4f < 20.25f;
    bool entered = false;
    for (const TriggerEvent& e : w.StepTriggers())
      entered = entered || (e.phase == TriggerPhase::Enter && (e.a == zone || e.b == zone));
    // An Enter reported from outside the zone counts as a miss too.
    if (entered != inside) missed.push_back(x);
  }
  std::string at;
  for (float m : missed) at += std::to_string(m) + " ";
  EXPECT_TRUE(missed.empty()) << missed.size() << " places: " << at;
}

}  // namespace
}  // namespace fen
