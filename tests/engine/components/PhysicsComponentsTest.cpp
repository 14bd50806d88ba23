/*
 * Runs the 2D physics components inside a real engine with a PhysicsEngine added, and checks what
 * game code would observe: query results, trigger messages and body motion. The fixture's Box
 * helper sets up most of the scenes. Queries go straight through Physics2D and need no frame
 * first, while trigger messages and falling bodies appear only after frames are run. Small
 * listener components record the messages in the order they arrive. The last part feeds faulty
 * collider shapes to the scene loader and checks that it refuses them and logs the file and place.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/CircleCollider2D.h"
#include "engine/components/EdgeCollider2D.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/Physics2D.h"
#include "engine/components/PhysicsEngine.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/components/SpringJoint2D.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"

namespace {

// Counts the trigger calls its object receives, by the other object's name.
class ContactLog : public fen::Component {
 public:
  // One entry per enter or exit, in order of arrival, so a test can check the sequence as well as
  // the last event.
  std::vector<std::string> calls;
  void OnTriggerEnter2D(fen::Collider2D* o) override {
    calls.push_back("enter " + o->Object()->name);
  }
  // Stays are only counted, because they repeat for as long as the contact lasts and would bury
  // the enter and exit entries.
  void OnTriggerStay2D(fen::Collider2D*) override { ++stays; }
  void OnTriggerExit2D(fen::Collider2D* o) override {
    calls.push_back("exit " + o->Object()->name);
  }
  int stays = 0;
};
FEN_REGISTER(ContactLog) {}

class PhysicsComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    engine.AddSystem(std::make_unique<fen::PhysicsEngine>());
  }
  // Makes a static-looking object with one box collider and no body; tests add a Rigidbody2D where
  // they need one. The size is the full width and height, centred on the position, so {1, 4} at x
  // = 5 spans x from 4.5 to 5.5.
  fen::GameObject* Box(const char* name, fen::Vec2 at, fen::Vec2 size, bool trigger = false,
                       const char* layer = "Ground") {
    auto* o = engine.GetScene().CreateObject(name);
    o->layer = fen::Layers::NameToLayer(layer);
    o->transform().SetPosition(at);
    auto* c = o->AddComponent<fen::BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    // The fields are written straight into the component after it was added, so Refresh must come
    // last to build the shape from them.
    c->Refresh();
    return o;
  }
  fen::Engine engine;
};

TEST_F(PhysicsComponentsTest, QueryRightAfterAMoveSeesTheNewPlace) {
  auto* wall = Box("wall", {5, 0}, {1, 4});
  // The wall is 1 wide around x = 5, so its near face is 4.5 from the origin.
  auto hit = fen::Physics2D::Raycast({0, 0}, {1, 0}, 10, fen::Layers::GetMask({"Ground"}));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
  EXPECT_EQ(hit.collider->Object(), wall);
  // No frame runs between this move and the next ray, so the query itself has to pick up the new
  // position: 3 less half the width gives 2.5.
  wall->transform().SetPosition({3, 0, 0});
  hit = fen::Physics2D::Raycast({0, 0}, {1, 0}, 10, fen::Layers::GetMask({"Ground"}));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
  // Masks and inactive objects.
  EXPECT_FALSE(fen::Physics2D::Raycast({0, 0}, {1, 0}, 10, fen::Layers::GetMask({"Player"})));
  wall->SetActive(false);
  // No mask is passed here, so the miss comes from the object being inactive and not from its
  // layer.
  EXPECT_FALSE(fen::Physics2D::Raycast({0, 0}, {1, 0}, 10));
}

TEST_F(PhysicsComponentsTest, RayFromInsideReportsDistanceZero) {
  Box("block", {0, 0}, {2, 2});
  // The ray starts at the block's centre, 1 unit above its bottom face. The distance must be 0,
  // not the 1 unit to where the ray would leave.
  auto hit = fen::Physics2D::Raycast({0, 0}, {0, -1}, 5);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.distance, 0);
}

// A mover casting with its own layer in the mask still sees past its own box when it names it.
TEST_F(PhysicsComponentsTest, CastsCanLeaveOutTheCastersOwnCollider) {
  auto* self = Box("self", {0, 0}, {1, 1}, false, "Enemies");
  auto* other = Box("other", {3, 0}, {1, 1}, false, "Enemies");
  auto* own = self->GetComponent<fen::BoxCollider2D>();
  fen::LayerMask enemies = fen::Layers::GetMask({"Enemies"});
  // With nothing left out, a ray starting at x = 0.2 is inside the caster's own box, which reaches
  // to 0.5, and so finds that box first.
  EXPECT_EQ(fen::Physics2D::Raycast({0.2f, 0}, {1, 0}, 10, enemies).collider, own);
  auto hit = fen::Physics2D::Raycast({0.2f, 0}, {1, 0}, 10, enemies, own);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->Object(), other);
  // The other box's near face is at 3 - 0.5 = 2.5, and the ray starts at 0.2, which leaves 2.3.
  EXPECT_NEAR(hit.distance, 2.3f, 1e-4);
  EXPECT_EQ(
      fen::Physics2D::CircleCast({0.2f, 0}, 0.1f, {1, 0}, 10, enemies, own).collider->Object(),
      other);
  // The ray crosses both boxes, so a count of one shows that the caster's own collider is missing
  // from the full list too, not merely from the nearest hit.
  EXPECT_EQ(fen::Physics2D::RaycastAll({0.2f, 0}, {1, 0}, 10, enemies, own).size(), 1u);
  EXPECT_EQ(fen::Physics2D::CircleCastAll({0.2f, 0}, 0.1f, {1, 0}, 10, enemies, own).size(), 1u);
}

// A mover's scope is taken once a move, but what moves or is rebuilt between its rays is seen.
TEST_F(PhysicsComponentsTest, ARaycastScopeSeesMovesAndRebuildsBetweenItsRays) {
  auto* self = Box("self", {0, 0}, {1, 1}, false, "Enemies");
  auto* wall = Box("wall", {1, 0}, {0.2f, 1}, false, "Enemies");
  auto* own = self->GetComponent<fen::BoxCollider2D>();
  fen::LayerMask enemies = fen::Layers::GetMask({"Enemies"});
  // The scope fixes the area, the mask and the collider to leave out; the rays cast through it
  // then give only origin, direction and length.
  fen::Physics2D::RaycastScope rays({-1, -1}, {2, 1}, enemies, own);
  auto hit = rays.Raycast({0.2f, 0}, {1, 0}, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->Object(), wall);
  // The wall is 0.2 wide around x = 1, so its near face is at 0.9, which is 0.7 from the ray's
  // start.
  EXPECT_NEAR(hit.distance, 0.7f, 1e-4);

  // The near face moves to 0.5, so the distance drops to 0.3. The same scope is used on purpose,
  // without taking a new one.
  wall->transform().SetPosition({0.6f, 0, 0});
  hit = rays.Raycast({0.2f, 0}, {1, 0}, 1);
  ASSERT_TRUE(hit) << "moved by code after the scope was taken";
  EXPECT_NEAR(hit.distance, 0.3f, 1e-4);

  // The rebuilt box reaches to x = 0.75, past the wall's near face at 0.5, and still contains the
  // ray's start. If the scope knew the caster only by its old shape, the ray would now hit the
  // caster instead of the wall.
  own->size = {1.5f, 1.5f};
  own->Refresh();
  hit = rays.Raycast({0.2f, 0}, {1, 0}, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->Object(), wall) << "the caster's rebuilt collider is still left out";

  wall->SetActive(false);
  EXPECT_FALSE(rays.Raycast({0.2f, 0}, {1, 0}, 1));
  EXPECT_FALSE(rays.Raycast({0.2f, 0}, {1, 0}, std::numeric_limits<float>::infinity()))
      << "leaving the area: nothing beyond";
}

TEST_F(PhysicsComponentsTest, TriggerEnterStayExitAndExitOnDisableDeactivateDestroy) {
  auto* zone = Box("zone", {0, 0}, {2, 2}, true, "Trigger");
  auto* log = zone->AddComponent<ContactLog>();
  auto* hero = Box("hero", {0, 0}, {0.5f, 0.5f}, false, "Player");
  auto* rb = hero->AddComponent<fen::Rigidbody2D>();
  // A kinematic body is not pulled down by gravity, so the hero stays in the zone until the test
  // moves it.
  rb->SetBodyType(fen::BodyType::Kinematic);
  auto* heroLog = hero->AddComponent<ContactLog>();
  engine.RunFrames(6);
  ASSERT_EQ(log->calls, std::vector<std::string>{"enter hero"});
  EXPECT_EQ(heroLog->calls, std::vector<std::string>{"enter zone"});
  // Only a lower bound is checked: the first touch is reported as an enter, and the stays follow
  // while the two keep overlapping.
  EXPECT_GE(log->stays, 3);

  hero->transform().SetPosition({10, 0, 0});  // moved away by code
  engine.RunFrames(3);
  EXPECT_EQ(log->calls.back(), "exit hero");

  hero->transform().SetPosition({0, 0, 0});
  engine.RunFrames(3);
  hero->GetComponent<fen::BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(log->calls.back(), "exit hero");  // at once, before the next step
  // Switching the collider back on while it still overlaps the zone has to count as a new touch,
  // with an enter of its own.
  hero->GetComponent<fen::BoxCollider2D>()->SetEnabled(true);
  engine.RunFrames(3);
  EXPECT_EQ(log->calls.back(), "enter hero");
  hero->SetActive(false);
  EXPECT_EQ(log->calls.back(), "exit hero");
  hero->SetActive(true);
  engine.RunFrames(3);
  fen::Destroy(hero);
  // Destroy is given a frame before its exit is checked, unlike the two switch-offs above, whose
  // exits are expected at once.
  engine.Frame();
  EXPECT_EQ(log->calls.back(), "exit hero");
  // Four enters, each closed by one exit: moved away, collider disabled, object deactivated,
  // object destroyed. A doubled or lost message would change the total of 8.
  EXPECT_EQ(log->calls.size(), 8u);
}

// Notes its name on every stay message, in a list its object's handlers share.
class StayNote : public fen::Component {
 public:
  // Points to a list owned by the test, and must be set before the first stay arrives because the
  // handler uses it without a check.
  std::vector<std::string>* notes = nullptr;
  std::string name;
  void OnTriggerStay2D(fen::Collider2D*) override { notes->push_back(name); }
};
FEN_REGISTER(StayNote) {}
// Handles stays only through the class it derives from.
class StayNoteHeir : public StayNote {
 public:
  // Gives the class a trigger handler of its own, while its stay handler is purely inherited.
  void OnTriggerEnter2D(fen::Collider2D*) override {}
};
FEN_REGISTER(StayNoteHeir) {}
// Handles a trigger message but not stays, so it can sit between two stay handlers and has to be
// skipped.
class EnterOnly : public fen::Component {
 public:
  void OnTriggerEnter2D(fen::Collider2D*) override {}
};
FEN_REGISTER(EnterOnly) {}

// Components that do not handle stay messages are passed by, and so are objects where none
// does; handlers, their own or inherited, get every stay in the order they sit on the object,
// also when they join objects that had none.
TEST_F(PhysicsComponentsTest, StayMessagesReachEveryHandlerInOrderPastTheOthers) {
  auto* zone = Box("zone", {0, 0}, {2, 2}, true, "Trigger");
  auto* hero = Box("hero", {0, 0}, {0.5f, 0.5f}, false, "Player");
  hero->AddComponent<fen::Rigidbody2D>()->SetBodyType(fen::BodyType::Kinematic);
  engine.RunFrames(4);  // touching, with nobody to tell
  std::vector<std::string> notes;
  auto note = [&](StayNote* n, const char* name) {
    n->notes = &notes;
    n->name = name;
  };
  note(zone->AddComponent<StayNote>(), "first");
  zone->AddComponent<EnterOnly>();
  note(zone->AddComponent<StayNoteHeir>(), "heir");
  note(zone->AddComponent<StayNote>(), "last");
  note(hero->AddComponent<StayNote>(), "hero");
  engine.RunFrames(8);
  ASSERT_GE(notes.size(), 8u);
  // One pass adds four notes, three from the zone and one from the hero, so a remainder means some
  // pass missed or repeated a handler.
  ASSERT_EQ(notes.size() % 4, 0u);
  for (size_t i = 0; i < notes.size(); i += 4)
    EXPECT_EQ(std::vector<std::string>(notes.begin() + std::ptrdiff_t(i),
                                       notes.begin() + std::ptrdiff_t(i + 4)),
              (std::vector<std::string>{"first", "heir", "last", "hero"}))
        << "pass " << i / 4;
}

// Switches its own object off at the first touch, as a hero that dies on a hazard.
class OffOnTouch : public fen::Component {
 public:
  // Deactivates the object from inside the message, while the physics engine is still working
  // through that pass.
  void OnTriggerEnter2D(fen::Collider2D*) override { Object()->SetActive(false); }
};
FEN_REGISTER(OffOnTouch) {}

TEST_F(PhysicsComponentsTest, AColliderSwitchedOffInAPassMeetsNothingMoreInIt) {
  auto* first = Box("first", {0, 0}, {1, 1}, true, "Item");
  auto* second = Box("second", {0, 0}, {1, 1}, true, "Item");
  auto* logFirst = first->AddComponent<ContactLog>();
  auto* logSecond = second->AddComponent<ContactLog>();
  auto* hero = Box("hero", {0, 0}, {0.5f, 0.5f}, false, "Player");
  hero->AddComponent<fen::Rigidbody2D>()->SetBodyType(fen::BodyType::Kinematic);
  hero->AddComponent<OffOnTouch>();
  engine.RunFrames(2);
  // The first zone was told of the enter, so it is also owed the exit. The second overlaps the
  // hero just as much, but its turn comes after the hero is off, so it hears nothing.
  EXPECT_EQ(logFirst->calls, (std::vector<std::string>{"enter hero", "exit hero"}));
  EXPECT_TRUE(logSecond->calls.empty());
}

TEST_F(PhysicsComponentsTest, TwoBodylessCollidersNeverMeet) {
  auto* zone = Box("zone", {0, 0}, {2, 2}, true, "Trigger");
  auto* log = zone->AddComponent<ContactLog>();
  // The rock lies fully inside the zone, so the silence can't be for want of overlap: neither
  // object has a Rigidbody2D.
  Box("rock", {0, 0}, {1, 1});
  engine.RunFrames(5);
  EXPECT_TRUE(log->calls.empty());
}

TEST_F(PhysicsComponentsTest, DynamicBodyFallsAndRestsThenSwitchesType) {
  Box("ground", {0, -1}, {20, 1});
  auto* crate = Box("crate", {0, 3}, {1, 1});
  auto* rb = crate->AddComponent<fen::Rigidbody2D>();
  rb->SetBodyType(fen::BodyType::Kinematic);
  engine.RunFrames(30);
  EXPECT_NEAR(crate->transform().Position().y, 3, 1e-4);  // kinematic: no gravity
  rb->SetBodyType(fen::BodyType::Dynamic);
  // The ground's top is at -0.5 and the crate is 0.5 high from its centre down, so it comes to
  // rest with its centre at y = 0.
  engine.RunFrames(180);
  EXPECT_NEAR(crate->transform().Position().y, 0, 0.05);  // resting on the ground's top (-0.5)
  EXPECT_NEAR(rb->Velocity().y, 0, 0.05);
}

// Bodies that go are dropped from the write-back list later, in one pass: one switched off and
// on again in the same frame, beside others destroyed, must still follow its body once.
TEST_F(PhysicsComponentsTest, ABodySwitchedOffAndOnAmongDestroyedOnesStillFalls) {
  std::vector<fen::GameObject*> crates;
  for (int i = 0; i < 3; ++i) {
    // The crates are 1 wide and 3 apart, so none touches another and each falls on its own.
    crates.push_back(Box("crate", {float(i) * 3, 3}, {1, 1}));
    crates.back()->AddComponent<fen::Rigidbody2D>()->SetBodyType(fen::BodyType::Dynamic);
  }
  engine.RunFrames(1);
  fen::Destroy(crates[0]);
  fen::Destroy(crates[2]);
  auto* rb = crates[1]->GetComponent<fen::Rigidbody2D>();
  rb->SetEnabled(false);
  rb->SetEnabled(true);
  // Read after the switching off and on, so the drop measured below happens entirely on the
  // re-enabled body.
  float y = crates[1]->transform().Position().y;
  engine.RunFrames(30);
  EXPECT_LT(crates[1]->transform().Position().y, y - 1) << "falling again";
  EXPECT_LT(rb->Velocity().y, -3);
}

TEST_F(PhysicsComponentsTest, SpringHoldsABodyUntilDisabled) {
  auto* weight = engine.GetScene().CreateObject("weight");
  weight->transform().SetPosition({0, 0, 0});
  weight->AddComponent<fen::CircleCollider2D>();
  weight->AddComponent<fen::Rigidbody2D>();
  auto* spring = weight->AddComponent<fen::SpringJoint2D>();
  // An anchor at y = 2 and a length of 1 pull the weight towards y = 1. The bound of -0.5 leaves
  // ample room for sag and only fails if the spring does not hold.
  spring->connectedAnchor = {0, 2};
  spring->distance = 1;
  spring->frequency = 3;
  spring->dampingRatio = 1;
  engine.RunFrames(300);
  float held = weight->transform().Position().y;
  EXPECT_GT(held, -0.5f);
  // The body itself stays enabled, so once the spring is off it falls freely from where it was
  // held.
  spring->SetEnabled(false);
  engine.RunFrames(60);
  EXPECT_LT(weight->transform().Position().y, held - 2);
}

TEST_F(PhysicsComponentsTest, SlopeOfEdgeColliderFromSceneFile) {
  auto* ground = engine.GetScene().CreateObject("slope");
  ground->layer = fen::Layers::NameToLayer("Ground");
  auto* edge = ground->AddComponent<fen::EdgeCollider2D>();
  edge->points = {{0, 0}, {4, 4}};
  edge->Refresh();
  auto hit = fen::Physics2D::Raycast({3, 10}, {0, -1}, 20, fen::Layers::GetMask({"Ground"}));
  ASSERT_TRUE(hit);
  // The edge runs along y = x, so a ray straight down at x = 3 meets it at y = 3. The normal faces
  // back up the ray, to the upper left, which gives x = -0.7071.
  EXPECT_NEAR(hit.point.y, 3, 1e-3);
  EXPECT_NEAR(hit.normal.x, -0.7071f, 1e-3);
}

}  // namespace

namespace {
// One faulty component as JSON text, with the beginning of the log line it must cause.
struct BadShape {
  const char* component;
  const char* message;
};
class BadShapeTest : public ::testing::TestWithParam<BadShape> {};

TEST_P(BadShapeTest, SceneLoaderRefusesWithFileAndPlace) {
  fen::LinkEngineComponents();
  fen::Log::SetEcho(false);
  fen::Log::Clear();
  fen::Engine engine;
  // The fragment becomes the only component of the only object, which is why the expected place is
  // /objects/0/components/0 in the cases below.
  auto doc = nlohmann::json::parse(std::string(R"({"objects": [{"name": "A", "components": [)") +
                                   GetParam().component + "]}]}");
  EXPECT_FALSE(fen::BuildSceneJson(engine.GetScene(), doc, "level.json").ok);
  ASSERT_FALSE(fen::Log::Lines().empty());
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // prefix and leaves the wording after it free.
  EXPECT_EQ(fen::Log::Lines().back().text.rfind(GetParam().message, 0), 0u)
      << fen::Log::Lines().back().text;
}

// In order: a box with no width, a circle with a negative radius, a polygon of two points, a
// polygon with a dent at (1, 0.2) that makes it concave, and an edge of a single point.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BadShapeTest,
    ::testing::Values(
        BadShape{R"({"type": "BoxCollider2D", "fields": {"size": [0, 1]}})",
                 "level.json: /objects/0/components/0: "},
        BadShape{R"({"type": "CircleCollider2D", "fields": {"radius": -1}})",
                 "level.json: /objects/0/components/0: "},
        BadShape{R"({"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0]]}})",
                 "level.json: /objects/0/components/0: "},
        BadShape{
            R"({"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [2, 0], [1, 0.2], [2, 2], [0, 2]]}})",
            "level.json: /objects/0/components/0: "},
        BadShape{R"({"type": "EdgeCollider2D", "fields": {"points": [[0, 0]]}})",
                 "level.json: /objects/0/components/0: "}));
}  // namespace
