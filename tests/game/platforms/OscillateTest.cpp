// Swinging platforms: the sine swing itself, and the hero carried as a child while he is in a
// platform's trigger area (tests/fixtures/platforms/swing.json: swing A at the origin and a
// still swing B at x = 3, each with an area 3 wide and 1.5 high on top; the hero at the origin).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/components/Rigidbody2D.h"
#include "engine/core/Input.h"
#include "game/platforms/OscillatePlatforms.h"
#include "tests/game/platforms/PlatformTestSupport.h"

namespace fen::game::testing {
namespace {

struct SwingCase {
  const char* name;
  bool horizontal;
  // Added along whichever axis swings, so for a horizontal swing it shifts x despite its name.
  float yOffset;
  int frames;  // at 60 a second, one swing a second
  Vec3 expected;
};
// Lets the test framework show the case by name when it fails instead of dumping its bytes.
void PrintTo(const SwingCase& c, std::ostream* os) {
  *os << c.name;
}

class SwingTest : public PlatformTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(SwingTest, FollowsASineAroundItsStartShiftedByTheOffset) {
  const SwingCase& c = GetParam();
  Load();
  GameObject* o = engine.GetScene().CreateObject("Swing");
  // Placed before the component is added, so the swing has (2, 3, 1) as its start whenever it
  // reads it.
  o->transform().SetPosition({2, 3, 1});
  auto* swing = o->AddComponent<OscillatePlatforms>();
  swing->horizontalOscillation = c.horizontal;
  swing->yOffset = c.yOffset;
  engine.RunFrames(c.frames);
  Vec3 p = o->transform().Position();
  EXPECT_NEAR(p.x, c.expected.x, 1e-4);
  EXPECT_NEAR(p.y, c.expected.y, 1e-4);
  // Compared exactly, since neither direction of swing may touch the depth.
  EXPECT_EQ(p.z, 1);
}

// The sine is 0 after 30 frames, 1 after 15 and -1 after 45. AcrossQuarter is thus 2 + 1 + 1 = 4
// in x, and UpQuarter is 3 + 0.5 + 1 = 4.5 in y, with the default amplitude of 1.
INSTANTIATE_TEST_SUITE_P(Swings, SwingTest,
                         ::testing::Values(SwingCase{"AcrossHalfway", true, 1, 30, {3, 3, 1}},
                                           SwingCase{"AcrossQuarter", true, 1, 15, {4, 3, 1}},
                                           SwingCase{"AcrossThreeQuarters", true, 1, 45, {2, 3, 1}},
                                           SwingCase{"UpQuarter", false, 0.5f, 15, {2, 4.5f, 1}},
                                           SwingCase{"UpThreeQuarters", false, 0, 45, {2, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

class CarryTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Load("swing.json");
    hero = Find("/Hero");
    a = Find("/Swing A");
    b = Find("/Swing B");
  }
  void Place(float x, float y) { hero->transform().SetPosition({x, y, 0}); }
  Transform* Parent() const { return hero->transform().Parent(); }

  GameObject* hero = nullptr;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
};

TEST_F(CarryTest, TheHeroIsCarriedWhileInTheAreaAndLetGoWhenHeLeaves) {
  // A few frames let physics report that the hero is in the area; he becomes a child only then.
  engine.RunFrames(3);
  ASSERT_EQ(Parent(), &a->transform());
  float lead = hero->transform().Position().x - a->transform().Position().x;
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 60; ++i) {
    engine.Frame();
    // Asserted in every frame, so a hero who is dropped and picked up again along the way is
    // noticed.
    ASSERT_EQ(Parent(), &a->transform()) << "frame " << i;
    float x = hero->transform().Position().x;
    EXPECT_NEAR(x - a->transform().Position().x, lead, 1e-5);
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_GT(highest - lowest, 0.9f) << "swung along";

  // Far above the area. Letting go must leave him where he is, so his height is checked as well as
  // his parent.
  Place(0, 5);
  engine.RunFrames(3);
  EXPECT_EQ(Parent(), nullptr);
  EXPECT_NEAR(hero->transform().Position().y, 5, 1e-5);
}

TEST_F(CarryTest, AHeroWhoSteppedOntoTheNextPlatformStaysWithIt) {
  // A is held still so that its area does not swing over the places the hero is put.
  a->GetComponent<OscillatePlatforms>()->amplitude = 0;
  engine.RunFrames(3);
  ASSERT_EQ(Parent(), &a->transform());
  Place(1.5f, 0.75f);  // in both areas
  engine.RunFrames(3);
  ASSERT_EQ(Parent(), &b->transform());
  // Leaving A may free the hero only if he is still A's child. Clearing the parent regardless
  // would drop him from B.
  Place(3, 0.75f);  // out of A's area only
  engine.RunFrames(3);
  EXPECT_EQ(Parent(), &b->transform());
}

TEST_F(CarryTest, SwitchingThePlatformOffLeavesTheHeroInTheLevel) {
  engine.RunFrames(3);
  ASSERT_EQ(Parent(), &a->transform());
  // No frame runs before the check: he must be let go at once, as a child of an inactive object is
  // itself inactive in the hierarchy.
  a->SetActive(false);
  EXPECT_EQ(Parent(), nullptr);
  EXPECT_TRUE(hero->ActiveInHierarchy());
}

TEST_F(CarryTest, TheSteeringAxisDrivesThePlatformsBodyAcross) {
  engine.Frame();
  Input::QueueEvent({InputEvent::Kind::KeyDown, Key::D, {}});
  // One key press counts as held until its release. A full second gives the axis time to reach its
  // end value, and the same again to return to zero.
  engine.RunFrames(60);
  auto* body = a->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(body->Velocity().x, 2, 1e-4);
  EXPECT_NEAR(body->Velocity().y, 0, 1e-4);
  Input::QueueEvent({InputEvent::Kind::KeyUp, Key::D, {}});
  engine.RunFrames(60);
  EXPECT_NEAR(body->Velocity().x, 0, 1e-4);
}

}  // namespace
}  // namespace fen::game::testing
