/*
 * Drives the hero of a running level through jumps, wall slides, hits, death, respawn, walking
 * keys and the finish, and checks velocity, health, input and animation along the way. StartLevel
 * comes first and leaves him standing on the ground with the game running; the tests then set his
 * public fields or call his methods and step frames. Some checks read a value straight after the
 * call, before a frame can add gravity to it, while others sample at fixed times on both sides of
 * a delayed event. Parameterized suites keep the expected numbers beside their inputs.
 */
#include <cmath>

#include "engine/animation/AnimatorOverride.h"
#include "engine/components/AudioEngine.h"
#include "game/player/ControllerInput.h"
#include "game/player/HealthBar.h"
#include "tests/game/player/HeroFixture.h"

namespace fen::game::testing {
namespace {

class PlayerTest : public HeroTest {};

TEST_F(PlayerTest, JumpPhysicsFollowFromTheJumpHeights) {
  StartLevel();
  // The numbers agree with v * v = 2 * g * h: 15 * 15 / 75 is a rise of 3 units and 75 / 75 a rise
  // of 1. At this gravity a full jump reaches its top after 15 / 37.5 = 0.4 s.
  EXPECT_NEAR(Hero().gravity, -37.5f, 1e-4);
  EXPECT_EQ(Hero().initialgravity, Hero().gravity);
  EXPECT_NEAR(Hero().maxJumpVelocity, 15, 1e-4);
  EXPECT_NEAR(Hero().minJumpVelocity, std::sqrt(75.0f), 1e-4);
  EXPECT_TRUE(Hero().isPlaying);
  EXPECT_EQ(Hero().Health, 100);
  EXPECT_TRUE(Hero().isFacingRight);
}

TEST_F(PlayerTest, AHeldJumpRisesThreeUnitsAndACutOneAboutOne) {
  StartLevel();
  Hero().Jump();
  // The whole flight takes about 0.8 s, so 1.5 s covers both the rise and the landing that the
  // second jump needs.
  EXPECT_NEAR(Rise(1.5), 3, 0.15);
  ASSERT_TRUE(Collisions().below);
  Hero().Jump();
  // No frame runs between the two calls, so the speed is cut from 15 to about 8.66 before any
  // height is gained.
  Hero().JumpOff();  // released at once
  EXPECT_NEAR(Rise(1.5), 1, 0.1);
}

TEST_F(PlayerTest, TheKeyboardJumpsAndItsReleaseCutsTheJump) {
  StartLevel();
  Press(Key::Space);
  engine.Frame();
  // One frame of gravity leaves about 15 - 37.5 / 60 = 14.4, still well above the minimum jump's
  // 8.66.
  EXPECT_GT(Hero().velocity.y, Hero().minJumpVelocity);
  Release(Key::Space);
  engine.Frame();
  EXPECT_LE(Hero().velocity.y, Hero().minJumpVelocity);
  EXPECT_LT(Rise(1.5), 1.2f);
}

struct AirJumpCase {
  int numberOfJumpMax;
  // Jumps expected after the one from the ground: numberOfJumpMax - 1 in the cases below.
  int airJumps;
};

class MultiJumpTest : public PlayerTest, public ::testing::WithParamInterface<AirJumpCase> {};

TEST_P(MultiJumpTest, AirJumpsAreShortAndCountTheGroundJump) {
  StartLevel();
  Hero().numberOfJumpMax = GetParam().numberOfJumpMax;
  Hero().JumpEffect = Assets::Load<Template>("../tests/fixtures/game/Marker.json");
  Hero().Jump();
  int airJumps = 0;
  // Four tries 0.15 s apart end 0.6 s after the ground jump. Even without an air jump the flight
  // lasts 0.8 s, so no try can count as a second ground jump.
  for (int attempt = 0; attempt < 4; ++attempt) {
    RunSeconds(0.15);
    Hero().Jump();
    // Exact equality works because no frame has run since Jump: an accepted air jump leaves
    // precisely minJumpVelocity, and the first jump's 15 is not mistaken for one.
    if (Hero().velocity.y == Hero().minJumpVelocity) ++airJumps;
  }
  EXPECT_EQ(airJumps, GetParam().airJumps);
  EXPECT_EQ(Copies("Marker(Clone)"), 1 + GetParam().airJumps) << "one effect per jump";
}

INSTANTIATE_TEST_SUITE_P(Counts, MultiJumpTest,
                         ::testing::Values(AirJumpCase{1, 0}, AirJumpCase{2, 1},
                                           AirJumpCase{3, 2}));

TEST_F(PlayerTest, LandingDoesNotGiveAirJumpsBack) {
  StartLevel();
  Hero().numberOfJumpMax = 2;
  Hero().Jump();
  RunSeconds(0.1);
  Hero().Jump();  // the air jump
  ASSERT_TRUE(RunUntil([&] { return Collisions().below; }, 2));
  Hero().transform().SetPosition({0, 3, 0});  // off a ledge, without a ground jump
  // A fall of 0.1 s brings the speed to about -3.75. A refused jump leaves it below zero, while an
  // accepted one would make it 8.66.
  RunSeconds(0.1);
  Hero().Jump();
  EXPECT_LT(Hero().velocity.y, 0) << "no air jump left";
}

class WallTest : public PlayerTest {
 protected:
  // Puts the hero in mid-air beside the wall, pushing right, and runs until the slide begins. The
  // wall covers y = 0 to 10 and he starts at y = 5, so at about 3 units a second the slide lasts
  // more than a second. A failed ASSERT returns from this helper only, so the tests check
  // wallSliding again themselves.
  void SlideOnTheRightWall() {
    StartLevel();
    Wall("wall", {2, 5}, {1, 10});  // its face at x = 1.5
    Hero().allowSlideWall = true;
    // The three wall jumps get different values so that the velocity alone tells which one was
    // picked.
    Hero().wallJumpClimb = {7.5f, 16};
    Hero().wallJumpOff = {8.5f, 7};
    Hero().wallLeap = {18, 17};
    Hero().transform().SetPosition({1.0f, 5, 0});
    Hero().MoveRight();
    ASSERT_TRUE(RunUntil([&] { return Hero().wallSliding; }, 1));
  }
};

TEST_F(WallTest, SlidingCapsTheFallAndFlagsTheAnimation) {
  SlideOnTheRightWall();
  RunSeconds(0.5);
  EXPECT_TRUE(Hero().wallSliding);
  EXPECT_TRUE(Collisions().right);
  // The fall may exceed the cap of 3 by one frame's gravity: -3 - 37.5 / 60 = -3.625, with a small
  // margin for rounding.
  EXPECT_GE(Hero().velocity.y, -3 + Hero().gravity / 60 - 1e-3f);
  EXPECT_TRUE(Hero().anim->GetBool("isWall"));
  EXPECT_FALSE(Hero().anim->GetBool("isGrounded"));
}

struct WallJumpCase {
  const char* name;
  float inputX;  // the wall is on the right: 1 pushes into it
  // Expected right after the jump. Its x is the configured value negated, because the wall is on
  // the right and the jump goes left.
  Vec2 velocity;
  bool flips;
};

class WallJumpTest : public WallTest, public ::testing::WithParamInterface<WallJumpCase> {};

TEST_P(WallJumpTest, TheInputPicksTheWallJump) {
  const WallJumpCase& c = GetParam();
  SlideOnTheRightWall();
  // The input is written directly instead of through keys. The hero must still be sliding a frame
  // later, even when the input pulls away from the wall, or Jump would not be a wall jump.
  Hero().input = {c.inputX, 0};
  engine.Frame();
  ASSERT_TRUE(Hero().wallSliding);
  int jumpsLeft = Hero().numberOfJumpLeft;
  float scaleBefore = Hero().transform().LocalScale().x;
  Hero().Jump();
  EXPECT_FLOAT_EQ(Hero().velocity.x, c.velocity.x);
  EXPECT_FLOAT_EQ(Hero().velocity.y, c.velocity.y);
  EXPECT_EQ(Hero().transform().LocalScale().x == -scaleBefore, c.flips);
  // A wall jump leaves the count of remaining jumps alone.
  EXPECT_EQ(Hero().numberOfJumpLeft, jumpsLeft);
}

// Pushing into the wall picks wallJumpClimb and keeps the facing; no input picks wallJumpOff and
// pulling away picks wallLeap, and both of these turn the hero round.
INSTANTIATE_TEST_SUITE_P(Inputs, WallJumpTest,
                         ::testing::Values(WallJumpCase{"Climb", 1, {-7.5f, 16}, false},
                                           WallJumpCase{"Off", 0, {-8.5f, 7}, true},
                                           WallJumpCase{"Leap", -1, {-18, 17}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct KnockCase {
  const char* name;
  Vec2 force;
  float attackerX;  // the hero stands at x = 0
  // The hero's velocity when the hit lands; the push is worked out from it.
  Vec2 before;
  Vec2 after;
};

class KnockBackTest : public PlayerTest, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(KnockBackTest, AnyPushThrowsTheHeroAwayAtTenToFifteen) {
  const KnockCase& c = GetParam();
  StartLevel();
  GameObject* attacker = Wall("attacker", {c.attackerX, 0.5f}, {0.5f, 0.5f}, "Enemies");
  Hero().SetForce(c.before);
  Hero().TakeDamage(10.7f, c.force, attacker);
  // The cut comes before the subtraction: 100 - 10 = 90, whereas cutting 100 - 10.7 = 89.3
  // afterwards would give 89.
  EXPECT_EQ(Hero().Health, 90) << "damage is cut to a whole number";
  EXPECT_FLOAT_EQ(Hero().velocity.x, c.after.x);
  EXPECT_FLOAT_EQ(Hero().velocity.y, c.after.y);
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, KnockBackTest,
    ::testing::Values(KnockCase{"NoForce", {0, 0}, -1, {3, 2}, {3, 2}},
                      KnockCase{"FromTheLeft", {1, 0}, -1, {3, 0}, {10, -5}},
                      KnockCase{"FromTheRightFast", {0.01f, 0}, 1, {20, -8}, {-15, 8}},
                      KnockCase{"SameX", {0, -50}, 0, {-12, 6}, {12, -6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, HealthBelowOneKillsTheHero) {
  StartLevel();
  Hero().SetForce({2, 1});
  Hero().TakeDamage(50, {1, 0}, nullptr);
  EXPECT_EQ(Hero().velocity, Vec3(2, 1, 0)) << "no attacker, no side to be pushed away from";
  // Health runs 100, 50, 1, 0 through this test. At 1 the hero still lives, and the next point
  // kills him.
  Hero().TakeDamage(49, {0, 0}, nullptr);
  EXPECT_TRUE(Hero().isPlaying);
  Hero().TakeDamage(1, {0, 0}, nullptr);
  EXPECT_FALSE(Hero().isPlaying);
  EXPECT_EQ(Gm().State, GameState::Dead);
  // Death replaces the earlier velocity of (2, 1) with a straight upward 7.
  EXPECT_EQ(Hero().velocity, Vec3(0, 7, 0));
  EXPECT_EQ(Hero().Health, 0);
  EXPECT_FALSE(Hero().controller->HandlePhysic);
  // The animator needs frames to move into its new state, unlike the fields checked above.
  engine.RunFrames(2);
  EXPECT_TRUE(Hero().anim->IsInState("Dead"));
}

TEST_F(PlayerTest, TwoPowersAbsorbAHitThroughTheDamageEffect) {
  StartLevel();
  Hero().damageAnimController =
      Assets::Load<AnimatorOverride>("../tests/fixtures/game/hurt.override.json");
  ASSERT_TRUE(Hero().damageAnimController);
  Gm().powers = 2;
  Gm().superPowerEffect->SetActive(true);
  GameObject* attacker = Wall("attacker", {-1, 0.5f}, {0.5f, 0.5f}, "Enemies");
  Hero().TakeDamage(50, {1, 0}, attacker);
  EXPECT_EQ(Hero().Health, 100);
  EXPECT_EQ(Gm().powers, 0);
  EXPECT_FALSE(Gm().superPowerEffect->ActiveSelf());
  // The absorbed hit takes 60 off the maximum, 100 to 40, and leaves Health at 100.
  EXPECT_EQ(Hero().maxHealth, 40);
  EXPECT_FLOAT_EQ(Hero().velocity.x, 0) << "no knock-back";
  EXPECT_TRUE(Log::Contains("Touched Enemy with 2 bones"));
  EXPECT_EQ(CountSounds("Hurt"), 1) << "the dog's pain";
  auto* box = Hero().Object()->GetComponent<BoxCollider2D>();
  EXPECT_FALSE(box->Enabled());
  EXPECT_EQ(Hero().anim->overrideController, Hero().damageAnimController);
  // The two effects end separately: by 0.2 s the override set is gone while the collider is still
  // off, and by 0.55 s the collider is back.
  RunSeconds(0.2);
  EXPECT_EQ(Hero().anim->overrideController, nullptr) << "back to the hero's own set";
  EXPECT_FALSE(box->Enabled());
  RunSeconds(0.35);
  EXPECT_TRUE(box->Enabled());
  // The damage comes off Health, which may stand above the lowered maximum: 100 - 50 = 50.
  Hero().TakeDamage(50, {0, 0}, attacker);
  EXPECT_EQ(Hero().Health, 50) << "without powers the next hit counts";
}

TEST_F(PlayerTest, DamageEffectsUseUpTheMaximumAndThenKill) {
  StartLevel();
  Hero().maxHealth = 50;
  Hero().DamageEffect(Hero().Object());
  // The effect takes 60, so 50 becomes -10 at once. The death follows later, between 0.2 and 0.3 s
  // after the effect.
  EXPECT_EQ(Hero().maxHealth, -10);
  RunSeconds(0.2);
  EXPECT_EQ(Gm().State, GameState::Playing);
  RunSeconds(0.1);
  EXPECT_EQ(Gm().State, GameState::Dead);
  RunSeconds(1);
  Gm().GotoCheckPoint();
  EXPECT_EQ(Hero().Health, -10) << "the maximum is not restored by a respawn";
  // A damage of 0.5 is cut to 0 and Health stays at -10, yet the hero dies: what counts is Health
  // being below one after the hit, not the size of the hit.
  Hero().TakeDamage(0.5f, {0, 0}, nullptr);
  EXPECT_EQ(Gm().State, GameState::Dead);
}

struct NudgeCase {
  const char* name;
  bool hasParent = false;
  bool parentIsSprayer = false;
  bool sprayerFacesLeft = false;
  // Expected sideways shift, positive to the right.
  float dx = 0;
};

class NudgeTest : public PlayerTest, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(NudgeTest, TheDamageEffectNudgesTheHeroSideways) {
  const NudgeCase& c = GetParam();
  StartLevel();
  GameObject* hazard = engine.GetScene().CreateObject("hazard");
  if (c.hasParent) {
    GameObject* parent = engine.GetScene().CreateObject("parent");
    if (c.parentIsSprayer) parent->AddComponent<FakeSprayer>()->left = c.sprayerFacesLeft;
    hazard->transform().SetParent(&parent->transform());
  }
  float x = Hero().transform().Position().x;
  Hero().DamageEffect(hazard);
  // No frame runs after the effect, so the difference is the nudge alone, without walking or
  // physics.
  EXPECT_NEAR(Hero().transform().Position().x - x, c.dx, 1e-5);
}

// A hazard without a parent does not move the hero. With a parent the nudge is 0.2 to the right,
// unless that parent is a sprayer facing left, which reverses it.
INSTANTIATE_TEST_SUITE_P(
    Hazards, NudgeTest,
    ::testing::Values(
        NudgeCase{.name = "NoParent", .dx = 0},
        NudgeCase{.name = "PlainParent", .hasParent = true, .dx = 0.2f},
        NudgeCase{.name = "SprayerRight", .hasParent = true, .parentIsSprayer = true, .dx = 0.2f},
        NudgeCase{.name = "SprayerLeft",
                  .hasParent = true,
                  .parentIsSprayer = true,
                  .sprayerFacesLeft = true,
                  .dx = -0.2f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, GodModeAndAStoppedHero) {
  StartLevel();
  Hero().hurtSound = Resources::LoadAudioClip("Hurt");
  Hero().HurtEffect = Assets::Load<Template>("../tests/fixtures/game/Marker.json");
  // The enemy stands well away from the hero so that the effect's position shows which of the two
  // it was spawned at.
  GameObject* attacker = Wall("attacker", {4, 3}, {0.5f, 0.5f}, "Enemies");
  Hero().GodMode = true;
  // God mode keeps Health but not silence: the hurt sound and the effect still appear.
  Hero().TakeDamage(500, {1, 0}, attacker);
  EXPECT_EQ(Hero().Health, 100);
  EXPECT_EQ(CountSounds("Hurt"), 1);
  GameObject* effect = Find("Marker(Clone)");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().Position(), Vec3(4, 3, 0)) << "at the attacker";

  Hero().GodMode = false;
  Hero().StopMoving();
  // The wait lets the first hurt sound end, so a count of 0 below means the second hit made none.
  RunSeconds(0.5);
  Hero().TakeDamage(500, {1, 0}, attacker);
  EXPECT_EQ(Hero().Health, 100);
  EXPECT_EQ(CountSounds("Hurt"), 0) << "ignored entirely, sound included";
  Hero().Kill();
  EXPECT_EQ(Hero().Health, 100) << "a stopped hero is not killed again";
}

TEST_F(PlayerTest, RespawnHangsStillForAMomentWithEverythingSwitchedBackOn) {
  StartLevel();
  AddFake<FakeLevelScreens>("Menu");
  auto* input = engine.GetScene().CreateObject("Controls")->AddComponent<ControllerInput>();
  // This and the next two calls set up what the respawn has to undo: a held spray button, a
  // collider switched off by the damage effect, and a dead hero with physics off.
  input->sprayPressed = true;
  Hero().DamageEffect(Hero().Object());
  Lm().KillPlayer();
  Hero().RespawnAt({5, 4});
  EXPECT_EQ(Hero().transform().Position(), Vec3(5, 4, 0));
  EXPECT_TRUE(Hero().isPlaying);
  // The damage effect lowered the maximum to 40, and the respawn fills Health up to that, not to
  // 100.
  EXPECT_EQ(Hero().Health, Hero().maxHealth);
  EXPECT_TRUE(Hero().Object()->GetComponent<BoxCollider2D>()->Enabled());
  EXPECT_TRUE(Hero().controller->HandlePhysic);
  EXPECT_FALSE(input->sprayPressed);
  Gm().State = GameState::Playing;
  // The height is still exactly 4 after 0.25 s and lower after 0.45 s, so the hang ends somewhere
  // between.
  RunSeconds(0.25);
  EXPECT_FLOAT_EQ(Hero().transform().Position().y, 4) << "hanging still";
  RunSeconds(0.2);
  EXPECT_LT(Hero().transform().Position().y, 4);
}

TEST_F(PlayerTest, HealthPickupsAreCappedAndShown) {
  StartLevel();
  Gm().FloatingText = Assets::Load<Template>("../tests/fixtures/game/FloatingText.json");
  Hero().Health = 70;
  Hero().GiveHealth(20, nullptr);
  EXPECT_EQ(Hero().Health, 90);
  // 90 + 20 would be 110; the maximum of 100 stops it.
  Hero().GiveHealth(20, nullptr);
  EXPECT_EQ(Hero().Health, 100);
  GameObject* text = Find("FloatingText(Clone)");
  ASSERT_NE(text, nullptr);
  // The label sits on the text object's first child, not on its root. Both pickups were for 20, so
  // either clone would do.
  auto* label = text->transform().GetChild(0)->gameObject().GetComponent<FakeFloatingText>();
  EXPECT_EQ(label->text, "+20");
  EXPECT_EQ(label->color, (Color{1, 0, 0, 1}));
}

TEST_F(PlayerTest, AnimationFollowsWalkingJumpingAndLanding) {
  StartLevel();
  Hero().landSound = Resources::LoadAudioClip("Land");
  RunSeconds(0.1);
  EXPECT_EQ(CountSounds("Land"), 0) << "the first landing sound played before it was set";
  Hero().MoveRight();
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(Hero().anim->GetFloat("speed"), 1);
  EXPECT_TRUE(Hero().anim->GetBool("isGrounded"));
  EXPECT_GT(Hero().velocity.x, 2.5f);
  Hero().Jump();
  engine.RunFrames(3);
  EXPECT_GT(Hero().anim->GetFloat("height_speed"), 0);
  EXPECT_FALSE(Hero().anim->GetBool("isGrounded"));
  // The wait stops at the first frame with the sound, so the count of 1 shows that the landing did
  // not play it twice.
  ASSERT_TRUE(RunUntil([&] { return CountSounds("Land") > 0; }, 2));
  EXPECT_EQ(CountSounds("Land"), 1);
  RunSeconds(1);
  EXPECT_EQ(CountSounds("Land"), 0) << "once per landing";
  Hero().StopMove();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Hero().anim->GetFloat("speed"), 0);
  EXPECT_NEAR(Hero().velocity.x, 0, 1e-3);
}

TEST_F(PlayerTest, WalkingKeysSteerAndTurnTheHero) {
  StartLevel();
  Press(Key::A);
  engine.Frame();
  EXPECT_EQ(Hero().input, Vec2(-1, 0));
  EXPECT_LT(Hero().transform().LocalScale().x, 0);
  Release(Key::A);
  engine.Frame();
  EXPECT_EQ(Hero().input, Vec2(0, 0));
  Press(Key::RightArrow);
  engine.Frame();
  EXPECT_EQ(Hero().input, Vec2(1, 0));
  EXPECT_GT(Hero().transform().LocalScale().x, 0);
  // S writes its input only in the frame it goes down. The held arrow writes on every frame, so it
  // takes over again although S is still pressed.
  Press(Key::S);
  engine.Frame();
  EXPECT_EQ(Hero().input, Vec2(0, -1)) << "S is read after the walking keys";
  engine.Frame();
  EXPECT_EQ(Hero().input, Vec2(1, 0)) << "a held walking key wins again the next frame";
  // Both keys are released so that S can then be checked with no walking key to override it.
  Release(Key::RightArrow);
  Release(Key::S);
  engine.Frame();
  Press(Key::S);
  engine.Frame();
  EXPECT_EQ(Hero().input, Vec2(0, -1));
  Release(Key::S);
  engine.Frame();
  EXPECT_EQ(Hero().input, Vec2(0, 0));
}

struct EdgeCase {
  const char* scene;
  int buildIndex;
  // Where the hero is expected one frame after being put at x = -25.
  float x;
};

class LeftEdgeTest : public PlayerTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(LeftEdgeTest, TheBunnySceneAndTheFarmEndAtMinusEighteen) {
  StartLevel(GetParam().scene, GetParam().buildIndex);
  Hero().transform().SetPosition({-25, 0.5f, 0});
  engine.Frame();
  EXPECT_NEAR(Hero().transform().Position().x, GetParam().x, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LeftEdgeTest,
                         ::testing::Values(EdgeCase{"World 1-1", 1, -25},
                                           EdgeCase{"BunnyScene", 5, -18},
                                           EdgeCase{"World 1-4", 6, -18}));

TEST_F(PlayerTest, TheFacilityEndingWalksTheHeroRightUntilTold) {
  StartLevel("World 1-5", 7);
  Hero().StopMoving();
  // This flag alone does not move the hero; autoWalk has to be set as well.
  Hero().pysantoDefeated = true;
  engine.Frame();
  EXPECT_EQ(Hero().input, Vec2(0, 0));
  Hero().autoWalk = true;
  RunSeconds(0.5);
  EXPECT_EQ(Hero().input, Vec2(1, 0)) << "walks although not playing";
  EXPECT_GT(Hero().transform().Position().x, 0.5f);
  // Ending the walk clears both flags, so the sequence does not start again by itself.
  Hero().endMove = true;
  engine.Frame();
  EXPECT_FALSE(Hero().autoWalk);
  EXPECT_FALSE(Hero().pysantoDefeated);
}

TEST_F(PlayerTest, FinishStopsTheHeroAndSpendsThePowers) {
  StartLevel();
  Gm().powers = 2;
  Gm().superPowerEffect->SetActive(true);
  // The hero walks first so that the zero velocity below is the finish's doing.
  Hero().MoveRight();
  RunSeconds(0.2);
  Hero().GameFinish();
  EXPECT_FALSE(Hero().isPlaying);
  EXPECT_EQ(Hero().velocity, Vec3(0, 0, 0));
  EXPECT_EQ(Gm().powers, 0);
  EXPECT_FALSE(Gm().superPowerEffect->ActiveSelf());
  EXPECT_FLOAT_EQ(Hero().soundFx->volume, 0) << "the hero's first sound source";
  EXPECT_TRUE(Log::Contains("Player game is finish with anim enable True "));
}

struct BarCase {
  int health;
  int maxHealth;
  float scale;
};

class HealthBarTest : public PlayerTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(HealthBarTest, TheBarShowsTheShareOfHealthUnclamped) {
  StartLevel();
  GameObject* bar = engine.GetScene().CreateObject("Bar");
  GameObject* sprite = engine.GetScene().CreateObject("Fill");
  auto* hb = bar->AddComponent<HealthBar>();
  hb->forceGroundSprite = sprite;
  // The test never sets hb->player; the bar has to find the hero by itself during this frame.
  engine.Frame();
  EXPECT_EQ(hb->player.Get(), &Hero());
  Hero().Health = GetParam().health;
  Hero().maxHealth = GetParam().maxHealth;
  engine.Frame();
  EXPECT_FLOAT_EQ(sprite->transform().LocalScale().x, GetParam().scale);
  EXPECT_FLOAT_EQ(sprite->transform().LocalScale().y, 1);
}

// The scale is health / maxHealth and may leave the range 0 to 1: 150 / 100 gives 1.5 and -10 /
// 100 gives -0.1. A maximum of zero gives 0 instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Shares, HealthBarTest,
                         ::testing::Values(BarCase{50, 100, 0.5f}, BarCase{150, 100, 1.5f},
                                           BarCase{-10, 100, -0.1f}, BarCase{0, 0, 0}));

}  // namespace
}  // namespace fen::game::testing

namespace fen::game::testing {
namespace {

// Creates the help screen before the level's components start and keeps it hidden, so StartLevel
// runs as usual and the test chooses when to show it.
class HelpScreenTest : public HeroTest {
 protected:
  void BeforeStart() override {
    help = engine.GetScene().CreateObject("Help");
    help->SetActive(false);
    AddFake<FakeLevelScreens>("Menu")->helperScreen = help;
  }
  GameObject* help = nullptr;
};

TEST_F(HelpScreenTest, TheHeroHoldsStillWhileTheHelpScreenShows) {
  StartLevel();
  // MoveRight is called only once. The direction outlasts the help screen, so the hero walks on as
  // soon as it is hidden.
  Hero().MoveRight();
  help->SetActive(true);
  float x = Hero().transform().Position().x;
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Hero().transform().Position().x, x);
  help->SetActive(false);
  RunSeconds(0.5);
  EXPECT_GT(Hero().transform().Position().x, x + 0.5f);
}

}  // namespace
}  // namespace fen::game::testing
