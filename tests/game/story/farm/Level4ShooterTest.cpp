// The farm's guards: when they attack, what a bullet does to them, their nets and the
// striker's hit area.
#include <string>

#include "engine/components/Animator.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/Rigidbody2D.h"
#include "game/farm/shooters/Level4Shooter.h"
#include "game/farm/shooters/NetBullet.h"
#include "tests/game/story/farm/FarmFixture.h"

namespace fen::game::testing {
namespace {

// Loads one guard, or a bare net, puts the hero or bullets at chosen distances and steps the
// engine to see what follows. Guards attack by way of their clip's event or a direct FireBullet
// call, which leads to a net or to the striker's hit area. Touches and bullets go through the
// physics step, so their results are read after stepping. Health, score and task count are the
// state the hits change. This height is the one the guard starts at, which ResetPosition compares
// with.
constexpr float kGuardY = 0.5f;

// A guard at (20, 0.5) between markers at 14 and 26; its first child is the walnut icon, the
// gun sits 0.6 in front, the striker's hit area is its last child.
std::string Guard(const std::string& fields, bool animated) {
  // The extra fields are spliced in as raw JSON after the last fixed one. The comma before them is
  // added here, so callers pass text such as "moveSpeed": 4 without a leading or trailing comma.
  // The paths start with the object names, so renaming Markers, Guard, Gun or Hit means changing
  // the paths too.
  return R"([{"name": "Markers", "children": [
      {"name": "Left", "position": [14, 0.5]}, {"name": "Right", "position": [26, 0.5]}]},
    {"name": "Guard", "layer": "Enemies", "position": [20, 0.5], "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.9, 1.2]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},)" +
         std::string(
             animated
                 ? R"({"type": "Animator", "fields": {"controller": "anim/shooter.anim.json"}},)"
                 : "") +
         R"(
      {"type": "Level4Shooter", "fields": {"leftTransform": "/Markers/Left",
        "rightTransform": "/Markers/Right", "gun": "/Guard/Gun", "hitObject": "/Guard/Hit",
        "bullet": "../tests/fixtures/farm/Net.json", "bulletSpeed": 6,
        "fireSound": "Shoot", "cleanSound": "EnemyHit")" +
         (fields.empty() ? "" : ", " + fields) + R"(}}],
     "children": [{"name": "Walnut", "position": [0, 1.2]},
                  {"name": "Gun", "position": [0.6, 0.1]},
                  {"name": "Hit", "active": false, "position": [0.8, 0],
                   "components": [{"type": "BoxCollider2D",
                     "fields": {"isTrigger": true, "size": [1, 1]}},
                     {"type": "KillPlayerOnTouch"}]}]}])";
}

class ShooterTest : public FarmTest {
 protected:
  // Must run before anything else uses guard, which is null until then. Without animated the guard
  // has no Animator, so no clip event fires and a test calls FireBullet itself.
  void LoadGuard(const std::string& fields = "", bool animated = false) {
    LoadFarm(Guard(fields, animated));
    guard = Find("Guard")->GetComponent<Level4Shooter>();
    guard->transform().SetPosition({20, kGuardY, 0});  // it patrolled while the level started
  }
  // Walking (and facing) one way, as after a frame of walking.
  void Face(bool left) {
    // Direction lives in two places, the move flags and the sign of the x scale. Both must agree
    // for a throw, so a test that sets just one gets a guard that walks one way and faces the
    // other.
    guard->moveLeft = left;
    guard->moveRight = !left;
    Vec3 s = guard->transform().LocalScale();
    s.x = left ? -1 : 1;
    guard->transform().SetLocalScale(s);
  }
  float X() const { return guard->transform().Position().x; }
  // A plain pointer, not cleared when the guard is destroyed. A test that waits for it to vanish
  // has to look it up by name afterwards.
  Level4Shooter* guard = nullptr;
};

// ---------------------------------------------------------------- when it attacks

struct ReachCase {
  const char* what;
  bool hitter;
  bool facesLeft;
  float dx, dy;  // hero from the guard
  bool attacks;
};

class ShooterReachTest : public ShooterTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ShooterReachTest, AttacksOnlyAHeroInFrontWithinItsReach) {
  const ReachCase& c = GetParam();
  LoadGuard(c.hitter ? R"("isHitter": true)" : "");
  Face(c.facesLeft);
  Hero().transform().SetPosition({X() + c.dx, kGuardY + c.dy, 0});
  // Asked before the frame below, while the guard still stands where the offsets were measured
  // from.
  EXPECT_EQ(guard->CanAttack(), c.attacks);
  float x = X();
  engine.Frame();
  // The exact comparison is meant: an attacking guard does not move at all, while one step of
  // walking changes x.
  EXPECT_EQ(X() == x, c.attacks) << "stands still only to attack";
}

// The cases sit close to the limits. A thrower reaches 7.9 units but not 8, and 0.9 in height but
// not 1 up or down. A striker reaches 1.9 but not 2 and ignores height, as the hero 3 units above
// it shows.
INSTANTIATE_TEST_SUITE_P(
    Reach, ShooterReachTest,
    ::testing::Values(ReachCase{"ThrowerInFront", false, true, -7.9f, 0.9f, true},
                      ReachCase{"ThrowerFacingRight", false, false, 5, 0, true},
                      ReachCase{"ThrowerBehind", false, true, 1.5f, 0, false},
                      ReachCase{"ThrowerTooFar", false, true, -8, 0, false},
                      ReachCase{"ThrowerAbove", false, true, -3, 1, false},
                      ReachCase{"ThrowerBelow", false, false, 3, -1, false},
                      ReachCase{"StrikerAnyHeight", true, true, -1.9f, 3, true},
                      ReachCase{"StrikerTooFar", true, false, 2, 0, false},
                      ReachCase{"StrikerBehind", true, false, -1, 0, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ShooterTest, PatrolsBetweenItsMarkersFacingTheWayItWalks) {
  LoadGuard(R"("moveSpeed": 4)");
  Face(true);
  // At 4 units a second this is 2 units, from 20 to 18.
  RunSeconds(0.5);
  EXPECT_NEAR(X(), 18, 0.05);
  EXPECT_LT(guard->transform().LocalScale().x, 0) << "faces left";
  // Another 6.4 units: 4 to the marker, then about 2.4 back to the right, so the guard is near
  // 16.4.
  RunSeconds(1.6);  // past the left marker at 14
  EXPECT_TRUE(guard->moveRight);
  EXPECT_GT(guard->transform().LocalScale().x, 0);
  // From there 12.8 units take it over the 9.6 to the right marker and some 3 back, so it faces
  // left again.
  RunSeconds(3.2);  // on past the right marker at 26
  EXPECT_TRUE(guard->moveLeft);
  EXPECT_LE(X(), 26.1f);
}

TEST_F(ShooterTest, StandsStillWhileTheHelpScreenShowsOrTheHeroIsNotPlaying) {
  LoadGuard();
  Face(true);
  float x = X();
  Find("Canvas")->transform().Find("Help")->gameObject().SetActive(true);
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(X(), x) << "help shown";
  Find("Canvas")->transform().Find("Help")->gameObject().SetActive(false);
  Hero().isPlaying = false;
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(X(), x) << "hero not playing";
  // Walking resumes once both reasons to stand are gone, which shows that they, and not a stuck
  // guard, held x.
  Hero().isPlaying = true;
  RunSeconds(0.3);
  EXPECT_LT(X(), x);
}

// ---------------------------------------------------------------- the net thrower

TEST_F(ShooterTest, TheShootAnimationThrowsANetAfterTwoSecondsThatCatchesTheHero) {
  // Needs the Animator, because the net comes from an event in the shoot clip and no test code
  // calls FireBullet here.
  LoadGuard("", true);
  ASSERT_TRUE(guard->animator);
  Face(false);
  Hero().transform().SetPosition({X() + 5, kGuardY, 0});
  RunSeconds(1.9);
  EXPECT_EQ(CountNamed("Net(Clone)"), 0);
  EXPECT_FALSE(guard->animator->GetBool("walk"));
  // The 0.6 s window covers the last 0.1 s of the two-second wait and the clip's run up to its
  // event.
  ASSERT_GT(SecondsUntil([&] { return CountNamed("Net(Clone)") > 0; }, 0.6), 0)
      << "the clip's event threw it";
  EXPECT_FALSE(guard->animator->GetBool("shoot"));
  EXPECT_EQ(CountSounds("Shoot"), 1);
  GameObject* net = Find("Net(Clone)");
  EXPECT_EQ(net->GetComponent<Rigidbody2D>()->Velocity(), Vec2(6, 0));
  EXPECT_NEAR(net->transform().Position().y, kGuardY + 0.1f, 1e-4) << "from the gun";
  // From the gun at 20.6 to the hero at 25 is 4.4 units, about 0.73 s at speed 6, and a little
  // less because the colliders meet before the centres do.
  EXPECT_GT(SecondsUntil([&] { return Dead(); }, 1.2), 0.5) << "flies into the hero";
}

TEST_F(ShooterTest, ThrowsOnlyTheWayItFacesAndTheStrikerNever) {
  LoadGuard();
  Face(false);
  guard->moveLeft = true;  // walking left, still facing right: no net
  guard->moveRight = false;
  guard->animator = nullptr;
  // Set to something other than zero so that the reset by FireBullet can be seen, even though that
  // call throws no net.
  guard->attackDelay = 1.5f;
  guard->FireBullet();
  EXPECT_EQ(guard->attackDelay, 0);
  Face(true);
  guard->FireBullet();
  engine.Frame();
  // One net after two calls proves that the first, with flags and scale at odds, threw nothing.
  ASSERT_EQ(CountNamed("Net(Clone)"), 1);
  EXPECT_EQ(Find("Net(Clone)")->GetComponent<Rigidbody2D>()->Velocity(), Vec2(-6, 0));
  // The same call now takes the striker's way, so the count of nets stays at one.
  guard->isHitter = true;
  guard->FireBullet();
  engine.Frame();
  EXPECT_EQ(CountNamed("Net(Clone)"), 1);
}

TEST_F(ShooterTest, TheStrikersHitAreaShowsForAMoment) {
  LoadGuard(R"("isHitter": true)");
  GameObject* hit = &Find("Guard")->transform().Find("Hit")->gameObject();
  EXPECT_FALSE(hit->ActiveSelf()) << "hidden when started";
  Face(true);
  guard->FireBullet();
  EXPECT_TRUE(hit->ActiveSelf());
  // The area is still up after 0.1 s and gone after 0.2 s, so its moment ends between the two.
  RunSeconds(0.1);
  EXPECT_TRUE(hit->ActiveSelf());
  RunSeconds(0.1);
  EXPECT_FALSE(hit->ActiveSelf());
  EXPECT_EQ(CountNamed("Net(Clone)"), 0);
}

TEST_F(ShooterTest, SpeaksAfterASecondReadyToAttackWhileTheVoiceChannelIsFree) {
  LoadGuard(R"("voiceOver": "VO_WolfThreat")");
  Face(true);
  Hero().transform().SetPosition({X() - 4, kGuardY, 0});
  // The wait is bracketed: nothing at 0.9 s, one line at 1.1 s.
  RunSeconds(0.9);
  EXPECT_EQ(Voice().goblinVOCount, 0);
  RunSeconds(0.2);
  EXPECT_EQ(Voice().goblinVOCount, 1);
  EXPECT_EQ(CountSounds("VO_WolfThreat"), 1);
  engine.Frame();
  // Because the wait is held at zero while a voice plays, another line needs a full second of free
  // channel first.
  EXPECT_EQ(guard->voDelay, 0) << "the channel is busy: the wait starts again";
  EXPECT_EQ(Voice().goblinVOCount, 1);
}

// ---------------------------------------------------------------- touches and hits

struct ShooterTouchCase {
  const char* what;
  int powers;
  const char* name;
  bool killed;
};

class ShooterTouchTest : public ShooterTest,
                         public ::testing::WithParamInterface<ShooterTouchCase> {};

TEST_P(ShooterTouchTest, KillsTheHeroUnlessHeHasTheShield) {
  const ShooterTouchCase& c = GetParam();
  LoadGuard();
  // Renamed after loading, when the scene's paths have been resolved, to show that a guard called
  // Kill Zone kills just the same.
  Find("Guard")->name = c.name;
  Gm().powers = c.powers;
  MoveHero(X(), kGuardY);
  EXPECT_EQ(Dead(), c.killed);
  // Unlike a net, which takes the powers from 2 to 0, a touch leaves the shield whole.
  EXPECT_EQ(Gm().powers, c.powers) << "the shield is not spent";
  EXPECT_EQ(guard->health, 3);
}

INSTANTIATE_TEST_SUITE_P(Touches, ShooterTouchTest,
                         ::testing::Values(ShooterTouchCase{"NoPowers", 0, "Guard", true},
                                           ShooterTouchCase{"OnePower", 1, "Guard", true},
                                           ShooterTouchCase{"Shield", 2, "Guard", false},
                                           ShooterTouchCase{"KillZone", 0, "Kill Zone", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ShooterTest, ThreeBulletsSlowItScoreTwiceEachAndCountOneTask) {
  LoadGuard();
  Face(true);
  struct Hit {
    float speed;
    int points;
  };
  // A hit multiplies the speed by 0.8, from 2 to 1.6, 1.28 and 1.024, and adds 500 points twice.
  // That makes 3000 points and six floating numbers after three hits.
  const Hit after[] = {{1.6f, 1000}, {1.28f, 2000}, {1.024f, 3000}};
  for (int i = 0; i < 3; ++i) {
    // Aimed at the guard's present x, since it may walk between hits. The Ref turns false once the
    // bullet is destroyed, which a plain pointer would not show.
    Ref<GameObject> shot = Bullet(X());
    StepPhysics();
    engine.Frame();
    EXPECT_FALSE(shot) << "the bullet is used up";
    EXPECT_GE(CountSounds("EnemyHit"), 1);
    EXPECT_GE(CountSounds("Knock"), 1);
    EXPECT_EQ(guard->health, 2 - i);
    EXPECT_NEAR(guard->moveSpeed, after[i].speed, 1e-5);
    EXPECT_EQ(Gm().Point, after[i].points);
    EXPECT_FALSE(Find("Guard")->transform().GetChild(0)->gameObject().ActiveSelf());
  }
  EXPECT_EQ(FloatingTexts(), std::vector<std::string>(6, "500"));
  EXPECT_EQ(Gm().trashCount, 1);
  // With its collider off, the beaten guard meets no further bullets during the second before it
  // disappears.
  EXPECT_FALSE(guard->collider->Enabled());
  float x = X();
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(X(), x) << "done acting";
  RunSeconds(0.6);
  EXPECT_EQ(CountNamed("Guard"), 0) << "gone a second after";
}

TEST_F(ShooterTest, TwoBulletsArrivingTogetherAtTheLastHitCountTheTaskOnce) {
  LoadGuard(R"("health": 1)");
  Bullet(X());
  Bullet(X());
  // Both bullets overlap the guard within this one step, before it can be removed. The second must
  // find it beaten already: 1000 points, not 2000, and health 0, not -1.
  StepPhysics();
  engine.Frame();
  EXPECT_EQ(Gm().trashCount, 1);
  EXPECT_EQ(Gm().Point, 1000);
  EXPECT_EQ(guard->health, 0);
}

TEST_F(ShooterTest, ResetPositionOnlyWhenItStandsAtItsStartingHeight) {
  LoadGuard();
  guard->transform().SetPosition({17, kGuardY, 0});
  guard->ResetPosition();
  EXPECT_EQ(guard->transform().Position(), Vec3(20, kGuardY, 0));
  // A hundredth of a unit is enough to count as another height, so the guard stays at 17.
  guard->transform().SetPosition({17, kGuardY + 0.01f, 0});
  guard->ResetPosition();
  EXPECT_EQ(X(), 17);
}

// ---------------------------------------------------------------- the templates

struct TemplateCase {
  const char* what;
  const char* file;
  float heroDx;        // in front of it, facing left
  // The name to look for among active objects. A thrower adds a new net to the scene, while a
  // striker switches on its own Hit child.
  const char* copies;  // what its attack leaves in the scene
};

class GuardTemplateTest : public FarmTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(GuardTemplateTest, AttacksThroughItsOwnClip) {
  const TemplateCase& c = GetParam();
  LoadFarm(R"([{"name": "L", "position": [14, 0]}, {"name": "R", "position": [26, 0]},
      {"template": ")" +
           std::string(c.file) + R"(", "name": "Guard", "position": [20, 0],
       "set": {"Level4Shooter": {"leftTransform": "/L", "rightTransform": "/R"}}}])");
  auto* guard = Find("Guard")->GetComponent<Level4Shooter>();
  guard->transform().SetPosition({20, 0, 0});
  // Only the flags are set, not the scale, so that the template turns itself in the next frame and
  // keeps its own size.
  guard->moveLeft = true;
  guard->moveRight = false;
  engine.Frame();  // walks a step, turning to face left
  Hero().transform().SetPosition({20 + c.heroDx, 0.5f, 0});
  Gm().powers = 2;  // the shield keeps the hero in play to watch
  bool attacked = false;
  // Looks after every frame for up to three seconds, because the striker's hit area shows for less
  // than 0.2 s and a single late check would miss it.
  for (int i = 0; i < 3 * 60 && !attacked; ++i) {
    engine.Frame();
    for (auto& o : engine.GetScene().Objects())
      attacked = attacked || (o->name == c.copies && o->ActiveSelf());
  }
  EXPECT_TRUE(attacked) << c.copies;
}

INSTANTIATE_TEST_SUITE_P(Templates, GuardTemplateTest,
                         ::testing::Values(TemplateCase{"Thrower", "templates/farm/NetThrower.json",
                                                        -5, "NetBullet(Clone)"},
                                           TemplateCase{"Striker", "templates/farm/Striker.json",
                                                        -1.5f, "Hit"}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- the net

class NetTest : public FarmTest {
 protected:
  GameObject* Net(float x) {
    auto prefab = Assets::Load<Template>("../tests/fixtures/farm/Net.json");
    return Instantiate(prefab, {x, 0.5f, 0});
  }
};

TEST_F(NetTest, CatchesTheHeroOnContact) {
  LoadFarm();
  Ref<GameObject> net = Net(5);
  engine.Frame();
  // Cleared so that the message checked below can come only from the catch.
  Log::Clear();
  MoveHero(5, 0.5f);
  engine.Frame();
  EXPECT_TRUE(Dead());
  EXPECT_TRUE(Logged("Kill Player"));
  EXPECT_FALSE(net);
}

TEST_F(NetTest, TheShieldTakesTheCatchAndIsUsedUp) {
  LoadFarm();
  Gm().powers = 2;
  // Switched on by hand, since setting powers directly is not relied on to show the effect. The
  // net must switch it off again.
  Gm().superPowerEffect->SetActive(true);
  Ref<GameObject> net = Net(5);
  engine.Frame();
  MoveHero(5, 0.5f);
  engine.Frame();
  EXPECT_FALSE(Dead());
  EXPECT_FALSE(net);
  EXPECT_EQ(Gm().powers, 0);
  EXPECT_FALSE(Gm().superPowerEffect->ActiveSelf());
}

TEST_F(NetTest, TiltsWithItsVerticalSpeedAndIsGoneAfterFourSeconds) {
  LoadFarm();
  Ref<GameObject> net = Net(5);
  // With no sideways speed, the angle follows from the vertical speed alone: 3 up gives a rotation
  // of -3.
  net->GetComponent<Rigidbody2D>()->SetVelocity({0, 3});
  engine.Frame();
  EXPECT_NEAR(net->transform().Rotation(), -3, 1e-4);
  RunSeconds(3.8);
  EXPECT_TRUE(net);
  RunSeconds(0.3);
  EXPECT_FALSE(net);
}

}  // namespace
}  // namespace fen::game::testing
