/*
 * Plays the boss fight of the facility level: the wait for the hero, the locked room, the attack
 * cycles, damage by bullets and by landing on the boss, its death scene, and the reset after a
 * continue. StartFight loads the room with a chosen health; EnterRoom has to follow before the
 * boss walks, shoots or can be hit. The tests then run frames, physics steps or seconds and read
 * the result from the boss's fields, the camera, the number of clones and the log. Some set fields
 * of the boss by hand to skip ahead in the fight.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/components/Animator.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/components/Text.h"
#include "game/facility/CloseGateBoss.h"
#include "game/flow/SoundManager.h"
#include "game/screens/MenuManager.h"
#include "tests/game/story/facility/FacilityFixture.h"

namespace fen::game::testing {
namespace {

// The boss reappears at one of these two walls after a vanish. The camera's x limits inside the
// room are the same two values.
constexpr float kLeftWallX = 7;
constexpr float kRightWallX = 24;

class BossFightTest : public FacilityTest {
 protected:
  // The health goes in through the callback of StartLevel because the monitor measures the loss
  // against the health the boss begins with. A bullet costs two, so the default of 20 lasts for
  // ten bullets.
  void StartFight(int health = 20) {
    StartLevel({"room.json"}, [health] { BossFight::Instance->bossHealth = health; });
  }
  bool Active(const char* path) { return Find(path)->ActiveInHierarchy(); }
  std::string MonitorText() { return Find("/Monitor")->GetComponent<ui::Text>()->text; }
  Vec3 GatePosition() { return Find("/Gate")->transform().Position(); }
  // Bullets at the boss's middle, all in the same physics step.
  void Shoot(int bullets = 1) {
    // The position is read once and the bullets share a single physics step, which is what lets
    // Shoot(2) land two hits at the same moment.
    Vec3 at = Boss().transform().Position();
    for (int i = 0; i < bullets; ++i) HeroBullet(at);
    StepPhysics();
  }
  // Counts the copies that exist at the moment, not the shots ever fired; instantiated copies
  // carry the template's name with (Clone) added.
  int ShotsOf(const char* name) { return CountNamed(std::string(name) + "(Clone)"); }
};

// ---------------------------------------------------------------- the room

TEST_F(BossFightTest, TheBossWaitsUntilTheHeroIsInItsRoom) {
  StartFight();
  RunSeconds(3);
  EXPECT_FALSE(Boss().inRoom);
  EXPECT_FLOAT_EQ(BossX(), 20) << "it does not walk";
  EXPECT_FALSE(Boss().collider->Enabled()) << "nor can it be touched";
  EXPECT_EQ(ShotsOf("Shot"), 0);
  EXPECT_FALSE(Active("/Room/Left Wall"));

  // Something that is not the hero passing the entrance changes nothing.
  Instantiate(Assets::Load<Template>("../tests/fixtures/facility/Shot.json"), {8, -1.6f, 0});
  // The shot sits at x 8, a place where the hero's arrival counts as entering the room, and two
  // steps give its contact time to be reported.
  StepPhysics(2);
  EXPECT_FALSE(Boss().inRoom);
}

TEST_F(BossFightTest, EnteringLocksCameraAndHeroInAndArmsTheFight) {
  StartFight();
  // Taken before the entry, because the entry adds 10000 to what the hero carries and does not set
  // a fixed number.
  int bullets = Gm().Bullet;
  EnterRoom();
  EXPECT_TRUE(Boss().inRoom);
  EXPECT_EQ(Camera()._max, Vec2(24, 8));
  EXPECT_EQ(Camera()._min, Vec2(7, -4));
  EXPECT_EQ(Gm().Bullet, bullets + 10000);
  EXPECT_EQ(Lm().currentTimer, 600);
  EXPECT_TRUE(Active("/Room/Left Wall"));
  EXPECT_TRUE(Active("/Room/Right Wall"));

  // The gate slides down behind him, a tenth of a unit a frame, and stays where it closes.
  ASSERT_TRUE(Find("/GateTrigger")->GetComponent<CloseGateBoss>()->close);
  // The open gate stands at y 3 and closes at -1.6. That is 4.6 units at 0.1 a frame, or 46
  // frames, so the 60 frames of one second are enough and the rest show that it stays put.
  RunSeconds(1);
  EXPECT_EQ(GatePosition(), Vec3(6, -1.6f, 0));

  // The walls hold him now: walking left stops at the left wall.
  for (int i = 0; i < 240; ++i) {
    Hero().MoveLeft();
    engine.Frame();
  }
  EXPECT_GT(HeroX(), kLeftWallX);

  // Each new entry tops the bullets up again and restarts the clock.
  MoveHero(12);
  // The clock has to fall below 600 first, or its restart by the next entry could not be seen. At
  // x 12 the hero is clear of the entrance, so the move back to 8 is a new entry.
  RunSeconds(2);
  ASSERT_LT(Lm().currentTimer, 600);
  bullets = Gm().Bullet;
  MoveHero(8);
  EXPECT_EQ(Gm().Bullet, bullets + 10000);
  EXPECT_EQ(Lm().currentTimer, 600);
}

// ---------------------------------------------------------------- the fight

TEST_F(BossFightTest, ItWalksUpToTheHeroStopsFiveAwayAndShootsEverySecond) {
  StartFight();
  // The boss starts at 20 and has to stop at 12 + 5 = 17. Three units at its speed of 2 take 1.5
  // s, so after one second it is still walking.
  EnterRoom(12);
  RunSeconds(1);
  EXPECT_TRUE(Boss().moveLeft);
  EXPECT_LT(Boss().transform().LocalScale().x, 0) << "facing left as it walks left";
  ASSERT_TRUE(RunUntil([&] { return ShotsOf("Shot") > 0; }, 5));
  EXPECT_NEAR(BossX(), 17, 0.05f);
  EXPECT_FLOAT_EQ(Boss().transform().Position().y, -1.9f);

  // The shot leaves two units in front of it, mirrored, at 1.25 times its walking speed,
  // straight at the hero.
  GameObject* shot = nullptr;
  for (auto& o : engine.GetScene().Objects())
    if (o->name == "Shot(Clone)") shot = o.get();
  ASSERT_TRUE(shot);
  Vec2 v = shot->GetComponent<Rigidbody2D>()->Velocity();
  // The walking speed of 2 times 1.25 gives 2.5. The length of the vector is compared because the
  // shot is aimed at the hero and may also have a y part.
  EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), 2.5f, 1e-3f);
  EXPECT_LT(v.x, 0);
  EXPECT_LT(shot->transform().LocalScale().x, 0);
  EXPECT_EQ(CountSounds("Bullet"), 1);

  // One shot is out already and three seconds add three more. The extra 0.05 s keeps the last one
  // from falling just outside the wait.
  RunSeconds(3.05);
  EXPECT_EQ(ShotsOf("Shot"), 4) << "one a second once it stands";
}

// What the boss must look like after one vanish. The rows follow each other in a single fight, so
// their order is the order of the attacks, and attackType also serves as the number of the cycle.
struct Cycle {
  int attackType;
  float x;  // the wall it comes back at
  float y;  // its pinned height
  float distanceToStop;
  const char* shot;
  int taunts;  // two lines for three vanishes: the third is silent
};

TEST_F(BossFightTest, EveryFifteenSecondsItVanishesAndReturnsWithTheNextAttack) {
  StartFight();
  // At x 15 the hero is 8 units from the left wall and 9 from the right, more than any stopping
  // distance in the table, so the boss walks up to him from either side.
  EnterRoom(15);
  const std::vector<Cycle> cycles = {
      {.attackType = 1,
       .x = kLeftWallX,
       .y = -1.9f,
       .distanceToStop = 5,
       .shot = "Axe",
       .taunts = 1},
      {.attackType = 2,
       .x = kRightWallX,
       .y = 5.08f,
       .distanceToStop = 0.2f,
       .shot = "Skull",
       .taunts = 2},
      {.attackType = 3,
       .x = kRightWallX,
       .y = -1.9f,
       .distanceToStop = 5,
       .shot = "Shot",
       .taunts = 2},
  };
  const char* lines[] = {"BossRoar", "BossCrumble"};
  for (const Cycle& c : cycles) {
    SCOPED_TRACE(c.shot);
    // Fifteen seconds of fighting, then five blinks in one second.
    ASSERT_TRUE(RunUntil([&] { return Boss().isVanishing; }, 16));
    EXPECT_GT(Boss().totalTime, 15);
    EXPECT_EQ(Boss().clipCount, c.taunts);
    // clipCount stays at 2 in the third cycle, so the index lands on BossCrumble again, and this
    // time it must not be sounding.
    EXPECT_EQ(CountSounds(lines[c.taunts - 1]), c.attackType <= 2 ? 1 : 0) << "never repeated";
    EXPECT_TRUE(Boss().animator->GetBool("angry"));
    RunSeconds(0.05);
    EXPECT_FALSE(Boss().collider->Enabled());
    // The five blinks last one second, of which 0.05 s has gone, so 1.1 s is enough for the new
    // attack type to appear. The type changes together with the position, before the boss may
    // shoot again.
    ASSERT_TRUE(RunUntil([&] { return Boss().attackType == c.attackType; }, 1.1));
    EXPECT_FLOAT_EQ(BossX(), c.x);
    EXPECT_FLOAT_EQ(Boss().transform().Position().y, c.y);
    EXPECT_FLOAT_EQ(Boss().distanceToStop, c.distanceToStop);
    EXPECT_EQ(Boss().transform().LocalScale().x == 0, false);

    // A second standing still and untouchable, then the new attack.
    int before = ShotsOf(c.shot);
    RunSeconds(0.9);
    EXPECT_TRUE(Boss().isVanishing);
    EXPECT_EQ(ShotsOf(c.shot), before);
    // With the 0.9 s above this brackets the one-second pause: still vanishing at 0.9 s, fighting
    // again at 1.1 s.
    RunSeconds(0.2);
    EXPECT_FALSE(Boss().isVanishing);
    EXPECT_FALSE(Boss().animator->GetBool("angry"));
    EXPECT_TRUE(Boss().collider->Enabled());
    EXPECT_TRUE(RunUntil([&] { return ShotsOf(c.shot) > before; }, 6));
  }
  EXPECT_EQ(CountLogged("Vanish Off"), 3);
  // Three vanishes of five blinks each.
  EXPECT_EQ(CountLogged("Vanish Start"), 15);
}

TEST_F(BossFightTest, SkullsFallFromAboveTheHeroEveryHalfSecond) {
  StartFight();
  EnterRoom(15);
  Boss().attackType = 2;  // as after its second vanish
  Boss().distanceToStop = 0.2f;
  Boss().maxfireDelay = 0.5f;
  ASSERT_TRUE(RunUntil([&] { return ShotsOf("Skull") > 0; }, 6));
  // The hero's 15 plus the stopping distance of 0.2: for this attack the boss moves almost
  // directly over him before the first skull falls.
  EXPECT_NEAR(BossX(), 15.2f, 0.05f);
  EXPECT_FLOAT_EQ(Boss().transform().Position().y, 5.08f);
  // One skull is out already, and two seconds at one every half second add four, which makes five.
  // The 0.02 s on top keeps the last one inside the wait.
  RunSeconds(2.02);
  EXPECT_EQ(ShotsOf("Skull"), 5);
  for (auto& o : engine.GetScene().Objects()) {
    if (o->name != "Skull(Clone)") continue;
    EXPECT_EQ(o->GetComponent<Rigidbody2D>()->Velocity(), Vec2(0, -2.5f));
  }
  EXPECT_EQ(ShotsOf("Shot"), 0);
}

// ---------------------------------------------------------------- health

struct HealthCase {
  const char* what;
  int health;
  int hits;
  int healthAfter;
  const char* monitor;
  bool dead;
};

class BossHealthTest : public BossFightTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(BossHealthTest, EachBulletCostsTwoAndTheMonitorShowsTheShareLost) {
  const HealthCase& c = GetParam();
  StartFight(c.health);
  // The monitor must read 0 % before any hit, also for a boss that begins with no health, where a
  // share of the total cannot be worked out by division.
  engine.Frame();
  EXPECT_EQ(MonitorText(), "Boss Destroyed: 0 %");
  EnterRoom();
  // Each bullet gets a physics step of its own, so the hits count one after another, at two health
  // and 500 points each.
  for (int i = 0; i < c.hits; ++i) Shoot();
  engine.Frame();
  EXPECT_EQ(Boss().bossHealth, c.healthAfter);
  EXPECT_EQ(MonitorText(), c.monitor);
  EXPECT_EQ(Gm().Point, 500 * c.hits);
  EXPECT_EQ(CountNamed("P Bullet(Clone)"), 0) << "every bullet that hit is gone";
  EXPECT_EQ(Boss().animator->GetBool("dead"), c.dead);
  EXPECT_EQ(CountLogged("Boss Death Called"), c.dead ? 1 : 0);
}

// Four hits cost 8 of 20, which is 40 %. With 5 health the third bullet takes it from 1 to -1, so
// 6 of 5 are lost and the monitor reads 120 %: neither value is clamped. A boss that begins at 0
// and is never hit does not count as dead.
INSTANTIATE_TEST_SUITE_P(Hits, BossHealthTest,
                         ::testing::Values(HealthCase{.what = "NoneYet",
                                                      .health = 20,
                                                      .hits = 0,
                                                      .healthAfter = 20,
                                                      .monitor = "Boss Destroyed: 0 %",
                                                      .dead = false},
                                           HealthCase{.what = "Four",
                                                      .health = 20,
                                                      .hits = 4,
                                                      .healthAfter = 12,
                                                      .monitor = "Boss Destroyed: 40 %",
                                                      .dead = false},
                                           HealthCase{.what = "TenKill",
                                                      .health = 20,
                                                      .hits = 10,
                                                      .healthAfter = 0,
                                                      .monitor = "Boss Destroyed: 100 %",
                                                      .dead = true},
                                           HealthCase{.what = "OddHealthGoesPastZero",
                                                      .health = 5,
                                                      .hits = 3,
                                                      .healthAfter = -1,
                                                      .monitor = "Boss Destroyed: 120 %",
                                                      .dead = true},
                                           HealthCase{.what = "NoHealthToLose",
                                                      .health = 0,
                                                      .hits = 0,
                                                      .healthAfter = 0,
                                                      .monitor = "Boss Destroyed: 0 %",
                                                      .dead = false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BossFightTest, AHitShowsItsPointsKnocksAndHurts) {
  StartFight();
  EnterRoom();
  Shoot();
  EXPECT_EQ(Gm().Point, 500);
  EXPECT_EQ(CountSounds("Knock"), 1);
  // The label sits on the first child of the clone, and clones without such a child are passed
  // over. The counter makes sure that one label was really found and compared.
  int texts = 0;
  for (auto& o : engine.GetScene().Objects())
    if (o->name == "FloatingText(Clone)" && o->transform().ChildCount())
      if (auto* label = o->transform().GetChild(0)->gameObject().GetComponent<FakeFloatingText>()) {
        EXPECT_EQ(label->text, "500");
        EXPECT_EQ(label->color, Color::White());
        ++texts;
      }
  EXPECT_EQ(texts, 1);
}

TEST_F(BossFightTest, BulletsPassThroughItWhileItBlinks) {
  StartFight();
  EnterRoom(15);
  ASSERT_TRUE(RunUntil([&] { return Boss().isVanishing; }, 16));
  // The collider goes off shortly after the vanish begins, so the bullets wait for it; the cycle
  // test allows the same 0.05 s.
  RunSeconds(0.05);
  Shoot();
  RunSeconds(0.05);
  EXPECT_EQ(Boss().bossHealth, 20);
  EXPECT_EQ(Gm().Point, 0);
}

struct TouchCase {
  const char* what;
  int powers;
  float heroY;  // the boss's middle is at -1.9
  bool heroDies;
  int bossHealth;
};

class BossTouchTest : public BossFightTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(BossTouchTest, TwoPowersShieldTheHeroAndLetHimLandOnIt) {
  const TouchCase& c = GetParam();
  StartFight();
  EnterRoom(12);
  RunSeconds(0.1);
  Gm().powers = c.powers;
  // At 0.6 to the left of the boss's middle the hero overlaps it, so the height decides what kind
  // of touch it is: -2.6 is from the side, -0.2 from above.
  MoveHero(BossX() - 0.6f, c.heroY);
  EXPECT_EQ(Gm().State == GameState::Dead, c.heroDies);
  EXPECT_EQ(Boss().bossHealth, c.bossHealth);
  if (c.heroDies) {
    EXPECT_EQ(Gm().powers, 0);
  }
}

// With one power the touch kills the hero and takes the power away. With two he survives, and from
// above he costs the boss two health, as much as a bullet: 20 becomes 18.
INSTANTIATE_TEST_SUITE_P(Touches, BossTouchTest,
                         ::testing::Values(TouchCase{.what = "Unshielded",
                                                     .powers = 1,
                                                     .heroY = -2.6f,
                                                     .heroDies = true,
                                                     .bossHealth = 20},
                                           TouchCase{.what = "ShieldedFromTheSide",
                                                     .powers = 2,
                                                     .heroY = -2.6f,
                                                     .heroDies = false,
                                                     .bossHealth = 20},
                                           TouchCase{.what = "ShieldedFromAbove",
                                                     .powers = 2,
                                                     .heroY = -0.2f,
                                                     .heroDies = false,
                                                     .bossHealth = 18}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- death

TEST_F(BossFightTest, TwoBulletsInOneStepKillItOnceAndTheDeathSceneOpensTheWay) {
  // With two health the first bullet already kills, so the second one of the same step meets a
  // boss that is dying but still in the scene.
  StartFight(2);
  EnterRoom();
  Shoot(2);
  EXPECT_EQ(Boss().bossHealth, 0);
  EXPECT_EQ(CountLogged("Boss Death Called"), 1);
  EXPECT_EQ(Gm().Point, 500) << "the second bullet finds it dying";
  engine.Frame();
  // Both bullets have to be gone, including the one that scored nothing.
  EXPECT_EQ(CountNamed("P Bullet(Clone)"), 0);
  EXPECT_TRUE(Boss().animator->GetBool("dead"));
  EXPECT_FALSE(Boss().animator->GetBool("angry"));
  EXPECT_FALSE(Boss().Object()->GetComponent<BoxCollider2D>()->Enabled());
  EXPECT_FALSE(SoundManager::Instance->musicAudio->Enabled());
  EXPECT_EQ(CountSounds("LevelComplete"), 1) << "its last words";

  // Eleven seconds of death scene; then it is gone and the room is open.
  RunSeconds(10.9);
  EXPECT_TRUE(Boss().Object()->ActiveSelf());
  // 10.9 s and then 0.2 s bracket the eleven seconds of the death scene: the boss is still there
  // just before the end and gone just after it.
  RunSeconds(0.2);
  EXPECT_FALSE(Boss().Object()->ActiveSelf());
  EXPECT_FALSE(Active("/Room/Left Wall"));
  EXPECT_FALSE(Active("/Room/Right Wall"));
  // These are the camera's limits outside the fight; during it they were (24, 8) and (7, -4).
  EXPECT_EQ(Camera()._max, Vec2(750, 12));
  EXPECT_EQ(Camera()._min, Vec2(-20, -5));
  EXPECT_FALSE(Find("/Room/Ledge")->GetComponent<BoxCollider2D>()->Enabled());
  EXPECT_FALSE(Hero().isPlaying);
  EXPECT_TRUE(Hero().autoWalk);
  EXPECT_TRUE(Hero().pysantoDefeated);
  EXPECT_EQ(CountLogged("Boss Death Called"), 1);

  // The hero walks out to the right on his own.
  float x = HeroX();
  // No Move call is made in this second, so the distance covered comes from autoWalk alone.
  RunSeconds(1);
  EXPECT_GT(HeroX(), x + 2);
}

// ---------------------------------------------------------------- death and continue

TEST_F(BossFightTest, ADeathMidFightRestoresTheBossAndAContinueResetsRoomAndGate) {
  StartFight();
  EnterRoom(15);
  RunSeconds(1);
  for (int i = 0; i < 3; ++i) Shoot();
  ASSERT_EQ(Boss().bossHealth, 14);
  // Set by hand to a value of its own, so that the check after the continue can tell a kept attack
  // from one that began again.
  Boss().attackType = 4;  // later in the fight

  // The reset comes in two stages. The health returns with the death itself, while the room, the
  // gate and the boss's position are put back by the continue.
  Lm().KillPlayer();
  EXPECT_EQ(Boss().bossHealth, 20);
  EXPECT_EQ(CountLogged("Noss health ReInitialized to 20"), 1);
  EXPECT_TRUE(Boss().inRoom) << "the room waits for the continue";

  RunSeconds(1.5);
  MenuManager::Instance->GotoCheckPoint();  // the continue button
  RunSeconds(0.5);
  EXPECT_FALSE(Boss().inRoom);
  EXPECT_EQ(Boss().transform().Position(), Vec3(20, -1.9f, 0));
  EXPECT_FALSE(Active("/Room/Left Wall"));
  EXPECT_FALSE(Active("/Room/Right Wall"));
  EXPECT_EQ(Camera()._max, Vec2(750, 12));
  EXPECT_EQ(Camera()._min, Vec2(-20, -5));
  EXPECT_EQ(GatePosition(), Vec3(6, 3, 0)) << "open again for the way back in";
  EXPECT_FALSE(Find("/GateTrigger")->GetComponent<CloseGateBoss>()->close);
  EXPECT_NEAR(HeroX(), 0, 0.1f);
  EXPECT_EQ(Boss().attackType, 4) << "the attacks go on where they were";

  // Back at his checkpoint the boss stays home; walking in again starts it afresh.
  RunSeconds(2);
  EXPECT_FLOAT_EQ(BossX(), 20);
  EnterRoom();
  EXPECT_TRUE(Boss().inRoom);
  RunSeconds(1);
  EXPECT_LT(BossX(), 20);
}

TEST_F(BossFightTest, ALifeLostDuringTheDeathSceneDoesNotRaiseTheBoss) {
  StartFight(2);
  EnterRoom();
  // One bullet takes both points of health, so the death scene is running when the hero loses his
  // life.
  Shoot();
  ASSERT_EQ(CountLogged("Boss Death Called"), 1);
  Lm().KillPlayer();
  // The same call restores the health of a living boss, as the test above shows. A dying one has
  // to stay at 0, and its death scene must run to its end without starting a second time.
  EXPECT_EQ(Boss().bossHealth, 0);
  RunSeconds(11.1);
  EXPECT_FALSE(Boss().Object()->ActiveSelf());
  EXPECT_EQ(CountLogged("Boss Death Called"), 1);
}

}  // namespace
}  // namespace fen::game::testing
