// What the hero's shots clear on the farm: the hopping scarecrow (two shots) and the spoilt
// vegetable stall (one shot).
#include <gtest/gtest.h>

#include <string>

#include "engine/components/Animator.h"
#include "engine/components/Collider2D.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/components/SpriteRenderer.h"
#include "game/farm/shots/ScareCrow.h"
#include "game/farm/shots/VeggieStalls.h"
#include "tests/game/story/farm/FarmyardFixture.h"

namespace fen::game::testing {
namespace {

// A scarecrow at x = 0 patrolling between the marks at -4 and 4, hops of 2 units a second. Its
// animator comes after it, as in its template: the end of a hop stops it for the rest of that
// frame, and its next frame starts the next hop.
std::string Scarecrow(const std::string& fields = "") {
  // `fields` is pasted after the effect path, so it must be empty or start with a comma. At y = 1
  // the collider, 2 units high, reaches from 0 to 2.
  return R"({"name": "Scarecrow", "position": [0, 1], "components": [
      {"type": "BoxCollider2D", "fields": {"size": [1, 2], "isTrigger": true}},
      {"type": "Rigidbody2D", "fields": {"gravityScale": 0, "fixedRotation": true}},
      {"type": "SpriteRenderer"},
      {"type": "ScareCrow", "fields": {"moveSpeed": 2, "leftTransform": "/Marks/Left",
        "rightTransform": "/Marks/Right", "Effect": "../tests/fixtures/story/farm/Burst.json")" +
         fields + R"(}},
      {"type": "Animator", "fields": {"controller": "anim/scarecrow.anim.json"}}],
    "children": [{"name": "Walnut"}]})";
}

class ScareCrowTest : public FarmyardTest {
 protected:
  ScareCrow& Crow() { return On<ScareCrow>("Scarecrow"); }
  float X() { return Crow().transform().Position().x; }
  void GoRight() {
    // The two flags are opposites and are changed together, so that the heading is never left and
    // right at once.
    Crow().right = true;
    Crow().left = false;
  }
};

TEST_F(ScareCrowTest, ItAdvancesInHopsOnePerAnimationCycle) {
  LoadFarm(Scarecrow());
  ASSERT_TRUE(Crow().moving) << "the first hop started at once";
  engine.Frame();
  EXPECT_EQ(Crow().anim->CurrentState(), "Hop");
  GoRight();
  // A hop lasts half a second; its end stops the scarecrow for one frame.
  auto hopEnds = [&] {
    // 45 frames are 0.75 seconds, half as long again as a hop of 30 frames. Running out of them
    // means the hop never ended, and the caller's assertion reports it.
    for (int i = 0; i < 45; ++i) {
      engine.Frame();
      if (!Crow().moving) return true;
    }
    return false;
  };
  // The first hop is let run out because part of it has already passed. The one measured below is
  // followed from its first frame.
  ASSERT_TRUE(hopEnds());
  EXPECT_EQ(Crow().rb->Velocity(), (Vec2{0, 0}));
  engine.Frame();
  EXPECT_TRUE(Crow().moving) << "the next hop";
  EXPECT_FLOAT_EQ(Crow().rb->Velocity().x, 2);
  EXPECT_FALSE(Find("Scarecrow")->GetComponent<SpriteRenderer>()->flipX);
  // Read one frame into the hop, so slightly less than the full 2 * 0.5 = 1 unit remains; the
  // tolerance of 0.1 covers that.
  float x = X();
  ASSERT_TRUE(hopEnds());
  EXPECT_NEAR(X() - x, 1, 0.1) << "half a second at two units a second";
}

TEST_F(ScareCrowTest, ItPatrolsBetweenItsMarksFacingItsWay) {
  LoadFarm(Scarecrow());
  GoRight();
  float most = 0;
  bool flippedGoingLeft = false;
  // Eight seconds at 2 units a second are nearly 16 units: 4 to the right mark and then the 8 back
  // to the left one, so both headings are seen.
  for (int i = 0; i < 60 * 8; ++i) {
    engine.Frame();
    most = std::max(most, std::fabs(X()));
    // Sampled just while it is moving left, so a sprite not yet turned during the pause between
    // hops is not counted.
    if (Crow().left && Crow().moving)
      flippedGoingLeft |= Find("Scarecrow")->GetComponent<SpriteRenderer>()->flipX;
  }
  EXPECT_GT(most, 4) << "it reached a mark";
  // A hop covers 1 unit, so the limit allows a hop beyond the mark at 4 and 0.2 to spare.
  EXPECT_LT(most, 5.2f) << "and turned there";
  EXPECT_TRUE(flippedGoingLeft);
}

TEST_F(ScareCrowTest, ItWaitsWhileTheHelpIsShownOrItIsStopped) {
  LoadFarm(Scarecrow(R"(, "stop": true)"));
  RunSeconds(1);
  EXPECT_FALSE(Crow().moving);
  Crow().stop = false;
  Crow().OnStopMoving();
  // The help goes up before another frame runs. With `stop` already cleared, a frame in between
  // could start a hop and spoil the check that it waits.
  Find("Help")->SetActive(true);
  RunSeconds(1);
  EXPECT_FALSE(Crow().moving);
  Find("Help")->SetActive(false);
  engine.Frame();
  EXPECT_TRUE(Crow().moving);
}

TEST_F(ScareCrowTest, TwoShotsDefeatItForOneTaskAndItsDeathRemovesIt) {
  // Stopped, so that it stays at x = 0 where the three shots are aimed.
  LoadFarm(Scarecrow(R"(, "stop": true)"));
  int points = Gm().Point;
  Shoot(0, 1);
  EXPECT_EQ(Crow().health, 1);
  EXPECT_EQ(CountNamed("P Bullet(Clone)"), 0) << "the bullet is spent";
  EXPECT_EQ(CountSounds("Knock"), 1);
  ASSERT_EQ(CountNamed("Burst(Clone)"), 1);
  EXPECT_TRUE(Find("Burst(Clone)")->GetComponent<ParticleSystem>()->IsPlaying());
  // The first hit pays points but completes no task; that comes with the defeat.
  EXPECT_EQ(Gm().trashCount, 0);
  EXPECT_TRUE(Find("Scarecrow/Walnut")->ActiveSelf());

  Shoot(0, 1);
  // Both hits pay, 2 * 1500 = 3000 in total, while the task below is counted once.
  EXPECT_EQ(Gm().Point, points + 2 * 1500) << "coinToAdd per hit";
  EXPECT_EQ(Gm().trashCount, 1);
  EXPECT_FALSE(Find("Scarecrow/Walnut")->ActiveSelf());
  EXPECT_FALSE(Find("Scarecrow")->GetComponent<Collider2D>()->Enabled());
  ASSERT_EQ(FloatingTexts().size(), 2u);
  EXPECT_EQ(FloatingTexts()[1].first, "1500");
  // The animator needs a frame to enter the state that the second hit asked for.
  engine.Frame();
  EXPECT_EQ(Crow().anim->CurrentState(), "Dead");

  Shoot(0, 1);
  // The collider went off with the defeat, so the bullet meets nothing and is still there, where
  // the earlier two were used up.
  EXPECT_EQ(CountNamed("P Bullet(Clone)"), 1) << "a third shot passes";
  EXPECT_EQ(Gm().trashCount, 1);
  RunSeconds(0.7);  // the end of the fall
  EXPECT_EQ(CountNamed("Scarecrow"), 0);
}

struct ShotTouchCase {
  const char* name;
  int powers;
  const char* objectName;
  bool kills;
};

class ScareCrowTouchTest : public ScareCrowTest,
                           public ::testing::WithParamInterface<ShotTouchCase> {};

TEST_P(ScareCrowTouchTest, ItKillsOnTouchUnlessTheHeroIsShielded) {
  LoadFarm(Scarecrow(R"(, "stop": true)"));
  // Renamed once loaded, as the lookup goes by the old name; Crow() would no longer find it after
  // this line.
  Find("Scarecrow")->name = GetParam().objectName;
  Gm().powers = GetParam().powers;
  HeroTo(0);
  EXPECT_EQ(HeroDead(), GetParam().kills);
}

// One power does not protect and two do, the same threshold as for the tomato and the helicopter.
// The name Kill Zone makes no difference to the kill.
INSTANTIATE_TEST_SUITE_P(Touches, ScareCrowTouchTest,
                         ::testing::Values(ShotTouchCase{"plain", 1, "Scarecrow", true},
                                           ShotTouchCase{"shield", 2, "Scarecrow", false},
                                           ShotTouchCase{"killZone", 0, "Kill Zone", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FarmyardTest, OneShotClearsAStallOnce) {
  // The walnut and the flies are linked by absolute paths through the stall's own name. The
  // Sparkle is not linked by any field and starts inactive, so its later appearance is the work of
  // the shot.
  LoadFarm(R"({"name": "Stall", "position": [0, 1], "components": [
      {"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
      {"type": "SpriteRenderer"},
      {"type": "VeggieStalls", "fields": {"sprites": ["art/farm/stall_spoilt",
        "art/farm/stall_clean"], "walnutIcon": "/Stall/Walnut", "particle": "/Stall/Flies",
        "Effect": "../tests/fixtures/story/farm/Burst.json"}}],
    "children": [{"name": "Sparkle", "active": false}, {"name": "Walnut"}, {"name": "Flies"}]})");
  // The pointer is kept across the shot, which is possible because a cleared stall changes its
  // sprite and stays in the scene, unlike the scarecrow.
  auto* look = Find("Stall")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(look->sprite, "art/farm/stall_spoilt");
  int points = Gm().Point;
  Shoot(0, 1);
  EXPECT_EQ(Gm().Point, points + 1) << "coinToAdd, not the number shown";
  ASSERT_EQ(FloatingTexts().size(), 1u);
  EXPECT_EQ(FloatingTexts()[0].first, "500");
  EXPECT_EQ(Gm().trashCount, 1);
  EXPECT_EQ(look->sprite, "art/farm/stall_clean");
  EXPECT_TRUE(Find("Stall/Sparkle")->ActiveSelf());
  EXPECT_FALSE(Find("Stall/Walnut")->ActiveSelf());
  EXPECT_FALSE(Find("Stall/Flies")->ActiveSelf());
  EXPECT_EQ(CountSounds("Knock"), 1);
  ASSERT_EQ(CountNamed("Burst(Clone)"), 1);
  // Five times the effect's own scale gives 2.5, so the template itself is at 0.5.
  EXPECT_FLOAT_EQ(Find("Burst(Clone)")->transform().LocalScale().x, 2.5f) << "five times";
  EXPECT_EQ(CountNamed("P Bullet(Clone)"), 0);

  // The bullet that stays behind shows that the second shot went through, so the cleared stall
  // neither uses up shots nor counts another task.
  Shoot(0, 1);
  EXPECT_EQ(Gm().trashCount, 1) << "cleared once";
  EXPECT_EQ(CountNamed("P Bullet(Clone)"), 1);
}

}  // namespace
}  // namespace fen::game::testing
