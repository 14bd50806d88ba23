// The three kinds of walker (the bird, the simple monster, the snail), the damage contract on
// them (stomps, touches, the hero's bullets).
#include <cmath>
#include <string>

#include "engine/components/Animator.h"
#include "game/enemies/walkers/BirdAI.h"
#include "game/enemies/walkers/MonsterSimpleAI.h"
#include "game/enemies/walkers/MonsterSnail.h"
#include "game/player/Projectile.h"
#include "tests/game/enemies/WalkerFixture.h"

namespace fen::game::testing {
namespace {

// The leading comma lets this be appended after the components that WalkerJson writes, so it goes
// in through Extra. The probe's states are what StateOf reads: a trigger that fires shows up as a
// change of state.
const std::string kProbeAnimator = R"(, {"type": "Animator", "fields": {"controller": ")" +
                                   WalkerFixture("probe.anim.json") + R"("}})";

class KindsTest : public WalkerTest {
 protected:
  // The animator takes up triggers as frames run, so a test that has just hit something runs a
  // frame before it asks. The object and its Animator must exist, as neither lookup is checked.
  std::string StateOf(const char* name = "Enemy") {
    return Find(name)->GetComponent<Animator>()->CurrentState();
  }
};

// ---- the bird ----

// A bird patrolling at y = 3 without gravity, and its alert area: a trigger from x = 10 to 14.
EnemySetup Bird(const std::string& fields = "") {
  // The name and the animator path have to agree, and the helper in kAlertArea uses the same path.
  // A test's own fields are joined on with a comma and an empty string adds none, which keeps the
  // JSON valid.
  return AnEnemy()
      .Named("Bird")
      .Kind("BirdAI")
      .At(20, 3)
      .Fields(R"("gravity": 0, "chaseSpeed": 4, "animator": "/Bird",
            "hitEventName": "hurt", "deadEventName": "die")" +
              (fields.empty() ? "" : ", " + fields))
      .Extra(kProbeAnimator);
}
// Follows the enemy in LoadOne's array, hence the leading comma. Centred at y = 1 and 2 high, it
// covers y = 0 to 2, so a hero at 0.5 is inside while the bird at y = 3 stays above it.
const std::string kAlertArea = R"(, {"name": "Alert", "layer": "Trigger", "position": [12, 1],
  "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [4, 2]}},
                 {"type": "BirdDetectPlayerHelper", "fields": {"bird": "/Bird"}}]})";

class BirdTest : public KindsTest {
 protected:
  BirdAI& TheBird() { return Enemy<BirdAI>("Bird"); }
};

TEST_F(BirdTest, PatrolsLevelUntilTheHeroEntersItsAreaThenFliesStraightAtHim) {
  LoadOne(Bird(), kAlertArea);
  BirdAI& bird = TheBird();
  RunSeconds(0.5);
  EXPECT_FALSE(bird.isChasing);
  EXPECT_EQ(At(bird).y, 3) << "no gravity, no ledges in the air";
  // 1.5 units in half a second: the patrol goes left at 3 units per second.
  EXPECT_NEAR(At(bird).x, 18.5f, 0.05f);

  MoveHero(12, 0.5f);
  ASSERT_TRUE(bird.isChasing);
  MoveHero(15, 0.5f);  // out of the area: the chase goes on
  Vec3 start = At(bird);
  Vec3 target{15, 1, 0};  // half a unit above the hero
  RunSeconds(0.25);
  Vec3 now = At(bird);
  // A quarter second at chaseSpeed 4 is 1 unit. The tolerance is a little more than the 0.067
  // units of one frame at 60 frames per second.
  EXPECT_NEAR(Vec3::Distance(start, now), 1, 0.08f) << "at its chase speed";
  Vec3 along = (target - start) * (1 / Vec3::Distance(start, target));
  // Takes away the part of the movement that lies along the unit vector to the target, found by a
  // dot product in x and y. What remains is the sideways drift, which is zero on a straight path.
  Vec3 offLine = (now - start) - along * ((now - start).x * along.x + (now - start).y * along.y);
  EXPECT_LT(offLine.Length(), 1e-3f) << "in a straight line";
  EXPECT_EQ(bird._directionFace, 1) << "the hero is on its left";
  EXPECT_GT(ScaleX(bird), 0);

  // The aim point is about 4 units from where the chase began, so it is reached after roughly a
  // second. The rest of the time would carry the bird far beyond it if the last step were not cut
  // short.
  RunSeconds(3);
  EXPECT_NEAR(Vec3::Distance(At(bird), target), 0, 1e-3f) << "never past the aim point";
  MoveHero(25, 0.5f);
  RunSeconds(0.1);
  EXPECT_EQ(bird._directionFace, -1);
  EXPECT_LT(ScaleX(bird), 0) << "turned to face the hero on its right";
}

TEST_F(BirdTest, HoldsStillCloseToTheHero) {
  // The aim point is (12, 0.7) here, about 0.32 from the bird, so it and the hero are both within
  // finishDistance. The position is compared exactly, so even a slow creep would fail.
  LoadOne(Bird(R"("offsetPlayerY": 0.2, "finishDistance": 0.5)"), kAlertArea);
  BirdAI& bird = TheBird();
  bird.isChasing = true;
  bird.transform().SetPosition({12.3f, 0.8f, 0});
  MoveHero(12, 0.5f);  // 0.42 away
  Vec3 at = At(bird);
  RunSeconds(0.5);
  EXPECT_EQ(At(bird), at);
  MoveHero(14, 0.5f);
  RunSeconds(0.1);
  EXPECT_NE(At(bird), at) << "follows once he moves away";
}

// One condition of the bird at the moment the hero enters its area. The text in what becomes part
// of the test's name, so it has to be unique within the suite and free of spaces.
struct AlertCase {
  const char* what;
  std::string fields;
  bool deadFirst;
  bool chases;
};

class AlertTest : public BirdTest, public ::testing::WithParamInterface<AlertCase> {};

TEST_P(AlertTest, OnlyALiveBirdThatMayChaseIsAlerted) {
  const AlertCase& c = GetParam();
  LoadOne(Bird(c.fields), kAlertArea + Striker());
  // The hit comes before the hero arrives, so the alert meets a bird that is already dead. One hit
  // is enough because the cases leave maxHitToKill unset.
  if (c.deadFirst) Hit(TheBird());
  MoveHero(12, 0.5f);
  EXPECT_EQ(TheBird().isChasing, c.chases);
}

INSTANTIATE_TEST_SUITE_P(Alerts, AlertTest,
                         ::testing::Values(AlertCase{"Alive", "", false, true},
                                           AlertCase{"MayNotChase", R"("chasePlayer": false)",
                                                     false, false},
                                           AlertCase{"Dead", "", true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// Death swaps the hovering setup for a falling one: gravity goes from the authored 0 to 35, and
// HandlePhysic is switched off so that the ground does not stop the body. A respawn has to undo
// both, or the bird would drop again from its start.
TEST_F(BirdTest, DiesAtOnceHopsAndFallsThroughTheGroundAndComesBackHovering) {
  LoadOne(Bird(R"("pointToGivePlayer": 30, "maxHitToKill": 1)"), kAlertArea + Striker());
  BirdAI& bird = TheBird();
  MoveHero(12, 0.5f);
  ASSERT_TRUE(bird.isChasing);
  int points = Gm().Point;
  Hit(bird);
  EXPECT_EQ(Gm().Point, points + 30) << "no wait for the knock-back";
  EXPECT_FALSE(bird.isChasing);
  EXPECT_EQ(bird.velocity, Vec3(0, 7, 0));
  EXPECT_EQ(bird.gravity, 35);
  EXPECT_FALSE(bird.controller->HandlePhysic);
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(StateOf("Bird"), "Dying") << "both triggers fired; the probe takes one a frame";
  // In free fall from y = 3, starting at 7 upwards under gravity 35, the hop peaks 0.7 higher
  // after 0.2 s. After 1.5 s the body would be near y = -26, far below the limit tested.
  RunSeconds(1.5);
  EXPECT_LT(At(bird).y, -2) << "through the ground";

  bird.OnPlayerRespawnInThisCheckPoint(nullptr, &Hero());
  EXPECT_EQ(bird.gravity, 0);
  EXPECT_TRUE(bird.controller->HandlePhysic);
  EXPECT_FALSE(bird.isChasing);
  RunSeconds(0.5);
  EXPECT_EQ(At(bird).y, 3) << "hovering at its start";
}

// With two hits allowed, the first leaves the bird alive and fires the hurt trigger alone, so a
// single frame is enough to see its state.
TEST_F(BirdTest, AHitThatLeavesItAliveFiresTheHitTrigger) {
  LoadOne(Bird(R"("maxHitToKill": 2)"), Striker());
  Hit(TheBird());
  engine.Frame();
  EXPECT_EQ(StateOf("Bird"), "Hurt");
  EXPECT_FALSE(TheBird().isDead);
}

// ---- the simple monster ----

struct TriggerCase {
  const char* what;
  // JSON fields naming the triggers. Empty leaves the component's defaults in place, which fire
  // nothing on the probe.
  std::string names;
  int maxHits;
  const char* state;  // after one hit
};

class TriggerTest : public KindsTest, public ::testing::WithParamInterface<TriggerCase> {};

// A lethal hit can fire both triggers, and the probe takes one a frame. The Death case therefore
// names its hit trigger n/a, so that one frame after the hit already shows Dying with no Hurt
// before it.
TEST_P(TriggerTest, FiresItsNamedTriggersAndNoneForNA) {
  const TriggerCase& c = GetParam();
  LoadOne(AnEnemy()
              .Kind("MonsterSimpleAI")
              .Fields(R"("animator": "/Enemy", "maxHitToKill": )" + std::to_string(c.maxHits) +
                      (c.names.empty() ? "" : ", " + c.names))
              .Extra(kProbeAnimator),
          Striker());
  Hit(Enemy());
  engine.Frame();
  EXPECT_EQ(StateOf(), c.state);
}

// Walk is where the probe stays when no trigger reaches it. NotAvailable dies with nothing named;
// NotAvailableHit survives the first of two hits, so the death trigger it does name is not used.
INSTANTIATE_TEST_SUITE_P(
    Triggers, TriggerTest,
    ::testing::Values(
        TriggerCase{"Hit", R"("hitEventName": "hurt", "deadEventName": "die")", 2, "Hurt"},
        TriggerCase{"Death", R"("hitEventName": "n/a", "deadEventName": "die")", 1, "Dying"},
        TriggerCase{"NotAvailable", "", 1, "Walk"},
        TriggerCase{"NotAvailableHit", R"("deadEventName": "die")", 2, "Walk"}),
    [](const auto& info) { return std::string(info.param.what); });

// The reward, the upward velocity of 5 and the disabled colliders are checked before another frame
// runs, since death has to do all of this within the TakeDamage call. With its colliders off the
// body can sink through the ground.
TEST_F(KindsTest, ASimpleMonsterDiesAtItsLastHitAndDropsThroughTheGround) {
  LoadOne(AnEnemy().Kind("MonsterSimpleAI").Fields(R"("pointToGivePlayer": 20)"), Striker());
  auto& m = Enemy<MonsterSimpleAI>();
  int points = Gm().Point;
  Hit(m);
  EXPECT_EQ(Gm().Point, points + 20) << "at once";
  EXPECT_EQ(m.velocity, Vec3(0, 5, 0));
  EXPECT_FALSE(CollidersOn(m));
  RunSeconds(0.25);
  EXPECT_GT(At(m).y, 0.4f) << "hops first";
  RunSeconds(1);
  EXPECT_LT(At(m).y, -1);
}

// Left to fall, a body would pass the physics world's limit of a million units after four
// minutes and be refused every frame from then on.
struct FallCase {
  const char* what;
  const char* type;
  std::string fields;
};

class FallTest : public KindsTest, public ::testing::WithParamInterface<FallCase> {};

// Runs five minutes of game time, past the point where an endless fall would reach the limit. The
// body is expected to rest about 100 units below zero, between -99 and -101.
TEST_P(FallTest, ABodyFallenOutOfTheLevelStopsFalling) {
  const FallCase& c = GetParam();
  LoadOne(AnEnemy().Kind(c.type).Fields(c.fields), Striker());
  // Enemy() looks up the base class EnemyAI by default, so the same lines serve all three kinds.
  Hit(Enemy());
  // Cleared after the hit, so the log check covers the fall alone. That check reads the front line
  // only when it fails, which means there is one to read.
  Log::Clear();
  RunSeconds(300);
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front().text;
  EXPECT_LT(At(Enemy()).y, -99);
  EXPECT_GT(At(Enemy()).y, -101);
}

// The bird is loaded with gravity 0 and so depends on the gravity its death sets; without it the
// hop would carry the body upwards and never bring it down.
INSTANTIATE_TEST_SUITE_P(Falls, FallTest,
                         ::testing::Values(FallCase{"SimpleMonster", "MonsterSimpleAI", ""},
                                           FallCase{"Bird", "BirdAI", R"("gravity": 0)"},
                                           FallCase{"Snail", "MonsterSnail", ""}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- the damage contract on a walker ----

// A simple monster that also hurts the hero who touches it and may be jumped on.
const EnemySetup kStompable =
    AnEnemy()
        .Kind("MonsterSimpleAI")
        .Fields(R"("pointToGivePlayer": 40, "maxHitToKill": 1)")
        .Extra(R"(, {"type": "GiveDamageToPlayer", "fields": {"DamageToPlayer": 10,
      "canBeKillOnHead": true, "damageOnHead": 1}})");

struct ContactCase {
  const char* what;
  float heroX, heroY;  // the monster stands at 0.4; the same height is not above
  bool monsterDies;
  bool heroHurt;
};

class ContactTest : public KindsTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactTest, LandingOnItKillsItAndTouchingItFromTheSideHurtsTheHero) {
  const ContactCase& c = GetParam();
  LoadOne(kStompable);
  Gm().State = GameState::Menu;  // both stay where the test puts them
  Hero().isPlaying = true;
  auto& m = Enemy<MonsterSimpleAI>();
  int health = Hero().Health, points = Gm().Point;
  MoveHero(c.heroX, c.heroY);
  EXPECT_EQ(m.isDead, c.monsterDies);
  EXPECT_EQ(Gm().Point, points + (c.monsterDies ? 40 : 0));
  EXPECT_EQ(Hero().Health < health, c.heroHurt);
}

// FromAbove puts the hero 0.7 over the monster: damageOnHead uses up its single hit, pays 40 and
// leaves him unhurt. FromTheSide puts him 0.7 to the right at the same height, so DamageToPlayer
// applies and the monster lives.
INSTANTIATE_TEST_SUITE_P(Contacts, ContactTest,
                         ::testing::Values(ContactCase{"FromAbove", 20, 1.1f, true, false},
                                           ContactCase{"FromTheSide", 20.7f, 0.4f, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

struct ShieldCase {
  const char* what;
  float heroY;
  bool monsterDies;
  int powersAfter;
};

class ShieldTest : public KindsTest, public ::testing::WithParamInterface<ShieldCase> {};

// At y = 1 the hero's feet are at 0.5, over the monster's 0.4, so it dies and both powers are
// kept. At y = 0.5 his feet are at 0: the touch costs him both powers and the monster lives.
TEST_P(ShieldTest, AShieldedHeroJumpingOnAKillerMonsterKillsIt) {
  const ShieldCase& c = GetParam();
  LoadOne(AnEnemy()
              .Kind("MonsterSimpleAI")
              .Fields(R"("pointToGivePlayer": 40)")
              .Extra(R"(, {"type": "KillPlayerOnTouch"})"));
  Gm().State = GameState::Menu;
  Gm().powers = 2;
  auto& m = Enemy<MonsterSimpleAI>();
  int points = Gm().Point;
  MoveHero(20.3f, c.heroY);
  EXPECT_EQ(m.isDead, c.monsterDies);
  EXPECT_EQ(Gm().Point, points + (c.monsterDies ? 40 : 0));
  EXPECT_EQ(Gm().powers, c.powersAfter);
  EXPECT_NE(Gm().State, GameState::Dead) << "the shield holds either way";
}

// The hero's look is 1 high: from above means his feet (y - 0.5) over the monster's 0.4.
INSTANTIATE_TEST_SUITE_P(Shields, ShieldTest,
                         ::testing::Values(ShieldCase{"FromAbove", 1, true, 2},
                                           ShieldCase{"FromTheSide", 0.5f, false, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// The reward belongs to the change from alive to dead, whichever call causes it. The second Death
// and the hit on the corpse must add nothing to the 40.
TEST_F(KindsTest, AStompedMonsterPaysOnce) {
  LoadOne(AnEnemy().Kind("MonsterSimpleAI").Fields(R"("pointToGivePlayer": 40)"), Striker());
  auto& m = Enemy<MonsterSimpleAI>();
  int points = Gm().Point;
  m.Death();
  m.Death();
  Hit(m);
  EXPECT_TRUE(m.isDead);
  EXPECT_EQ(Gm().Point, points + 40);
}

struct BulletCase {
  const char* what;
  const char* type;
  std::string fields;
  bool dies;
};

class BulletTest : public KindsTest, public ::testing::WithParamInterface<BulletCase> {};

TEST_P(BulletTest, TheHerosBulletHurtsEveryKind) {
  const BulletCase& c = GetParam();
  LoadOne(AnEnemy().Kind(c.type).Fields(c.fields));
  Gm().State = GameState::Menu;  // the enemy stands where it is
  EnemyAI& e = Enemy();
  int hitsBefore = e.currentHitLeft;
  GameObject* bullet =
      Instantiate(Assets::Load<Template>("templates/P Bullet.json"), {17, 0.4f, 0});
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->name, "P Bullet(Clone)");
  bullet->GetComponent<Projectile>()->Initialize(Hero().Object(), {1, 0}, {0, 0});
  // The bullet starts at x = 17 and the enemy's box begins at 19.6, so this is the time it has to
  // cover at most 2.6 units.
  RunSeconds(0.4);
  EXPECT_EQ(e.isDead, c.dies);
  EXPECT_EQ(e.currentHitLeft, hitsBefore - 1);
  // Looked up again by name, because the pointer from Instantiate may no longer be valid once the
  // bullet is destroyed.
  EXPECT_TRUE(Find("P Bullet(Clone)") == nullptr) << "spent on the enemy";
}

// One bullet takes one off the hit count for each kind. EnemyAI with 2 hits and the snail with 3
// survive it; the bird and the simple monster leave the count unset and die.
INSTANTIATE_TEST_SUITE_P(
    Bullets, BulletTest,
    ::testing::Values(BulletCase{"EnemyAI", "EnemyAI", R"("maxHitToKill": 2)", false},
                      BulletCase{"Bird", "BirdAI", R"("gravity": 0)", true},
                      BulletCase{"SimpleMonster", "MonsterSimpleAI", "", true},
                      BulletCase{"Snail", "MonsterSnail", R"("maxHitToKill": 3)", false}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- the snail ----

const EnemySetup kSnail =
    AnEnemy()
        .Kind("MonsterSnail")
        .Fields(R"("maxHitToKill": 2, "anim": "/Enemy", "pointToGivePlayer": 15,
                          "hurtSound": "audio/EnemyHit.wav")")
        .Extra(kProbeAnimator);

class SnailTest : public KindsTest {
 protected:
  MonsterSnail& Snail() { return Enemy<MonsterSnail>(); }
  // Being in the shell is an animator bool, not a state: the probe stays in Walk while it is set,
  // so it has to be read separately from StateOf.
  bool InShell() { return Find("Enemy")->GetComponent<Animator>()->GetBool("hit"); }
};

// The checks straddle both deadlines, counted from the hit: at 1.9 s no shake yet, at 2.1 s
// shaking, at 2.9 s still inside, at 3.1 s out with both hits restored.
TEST_F(SnailTest, WithdrawsIntoItsShellShakesAfterTwoSecondsAndComesOutWholeAfterThree) {
  LoadOne(kSnail, Striker());
  MonsterSnail& s = Snail();
  Hit(s);
  EXPECT_TRUE(InShell());
  EXPECT_TRUE(s.isSocking);
  EXPECT_FALSE(s.isPlaying);
  EXPECT_EQ(CountSounds("EnemyHit"), 2) << "the hit and the shell";
  float x = At(s).x;
  RunSeconds(1.9);
  EXPECT_EQ(At(s).x, x) << "still in its shell";
  EXPECT_EQ(StateOf(), "Walk");
  RunSeconds(0.2);
  EXPECT_EQ(StateOf(), "Shaken") << "the shake, a second before it comes out";
  EXPECT_TRUE(InShell());
  RunSeconds(0.8);
  EXPECT_TRUE(s.isSocking);
  RunSeconds(0.2);
  EXPECT_FALSE(InShell());
  EXPECT_FALSE(s.isSocking);
  EXPECT_EQ(s.currentHitLeft, 2) << "whole again";
  RunSeconds(0.5);
  EXPECT_LT(At(s).x, x - 1) << "walking";
}

TEST_F(SnailTest, ASecondHitInTheShellKillsAtOnce) {
  LoadOne(kSnail, Striker());
  MonsterSnail& s = Snail();
  int points = Gm().Point;
  Hit(s);
  RunSeconds(1.5);
  Hit(s);
  EXPECT_TRUE(s.isDead);
  EXPECT_EQ(Gm().Point, points + 15);
  EXPECT_FALSE(s.controller->HandlePhysic);
  // Now 3.5 s after the first hit, past the 3 s at which the snail would have come out. Were that
  // still pending, it would clear the shell of a dead snail.
  RunSeconds(2);
  EXPECT_TRUE(InShell()) << "its coming out was cancelled";
  EXPECT_TRUE(s.isDead);
}

// The fields ask for 100 points of health, of which a damage of 0.5 would take almost nothing. The
// snail switches itself to HitToKill, so that hit counts as a whole one and kills it without a
// stay in the shell.
TEST_F(SnailTest, CountsHitsWhateverItWasToldAndWithOneHitDiesAtOnce) {
  LoadOne(AnEnemy()
              .Kind("MonsterSnail")
              .Fields(R"("healthType": "HealthAmount", "health": 100, "anim": "/Enemy")")
              .Extra(kProbeAnimator),
          Striker());
  MonsterSnail& s = Snail();
  EXPECT_EQ(s.healthType, EnemyAI::HealthType::HitToKill);
  Hit(s, 0.5f);
  EXPECT_TRUE(s.isDead);
  EXPECT_FALSE(InShell());
}

// Two hits with no frame between them: the first sends it into the shell, the second kills it
// there. The respawn then has to clear the animator bool and isSocking, turn HandlePhysic back on
// and refill the hit count.
TEST_F(SnailTest, ARespawnTakesItOutOfItsShell) {
  LoadOne(kSnail, Striker());
  MonsterSnail& s = Snail();
  Hit(s);
  Hit(s);
  ASSERT_TRUE(s.isDead);
  s.OnPlayerRespawnInThisCheckPoint(nullptr, &Hero());
  EXPECT_FALSE(InShell());
  EXPECT_TRUE(s.controller->HandlePhysic);
  EXPECT_FALSE(s.isSocking);
  EXPECT_EQ(s.currentHitLeft, 2);
}

}  // namespace
}  // namespace fen::game::testing
