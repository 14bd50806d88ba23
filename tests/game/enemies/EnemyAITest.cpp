// The walking enemy: walking and turning, shooting at the hero it sees, hits, knock-back,
// death and its rewards, coming back at its checkpoint, the end of the level, and the walking
// clip of the third level.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/components/Animator.h"
#include "game/enemies/walkers/MonsterSimpleAI.h"
#include "game/kit/ActorKit.h"
#include "game/player/Projectile.h"
#include "tests/game/enemies/WalkerFixture.h"

namespace fen::game::testing {
namespace {

// ---- walking and turning ----

struct WalkCase {
  const char* what;
  EnemySetup enemy;
  std::string geometry;  // more level objects, each with a leading comma
  double seconds;
  // What follows
  float direction;
  // The bounds are inclusive and leave slack around the computed place, because a turn falls on a
  // simulation step and not at an exact moment.
  float minX, maxX;
  float minY, maxY;
};

class WalkTest : public WalkerTest, public ::testing::WithParamInterface<WalkCase> {};

// Runs one enemy for the given time, then checks its heading, its mirroring and its place
// together. The x range separates a turn at the right spot from one that came too early or not at
// all. For the cases that end on the ground, the narrow y range also shows which level the enemy
// stands on: 0.4 on the floor, 2.4 on the shelf.
TEST_P(WalkTest, WalksAndTurnsWithItsLookMirrored) {
  const WalkCase& c = GetParam();
  LoadOne(c.enemy, c.geometry);
  RunSeconds(c.seconds);
  EnemyAI& e = Enemy();
  EXPECT_EQ(e._direction, Vec2(c.direction, 0));
  // With the art facing left, direction -1 must give scale 1 and direction 1 must give scale -1,
  // hence the minus sign.
  EXPECT_EQ(ScaleX(e), -c.direction) << "authored facing left: the scale is mirrored on a turn";
  EXPECT_GE(At(e).x, c.minX);
  EXPECT_LE(At(e).x, c.maxX);
  EXPECT_GE(At(e).y, c.minY);
  EXPECT_LE(At(e).y, c.maxY);
}

// Walls are 1 wide and 4 high; the ledge is a shelf from x = 30 to 34 with its top at y = 2.
const std::string kWallLeft = "," + GroundJson("WallL", 18, 2, 1, 4);
// The inner faces of the two walls are at x = 18.5 and 22.5. The enemy starts at 20 and turns a
// little before a face, at about 18.9 and 22.1, as its own half width comes first.
const std::string kWallRight = "," + GroundJson("WallR", 23, 2, 1, 4);
const std::string kShelf = "," + GroundJson("Shelf", 32, 1.5f, 4, 1);

// The enemy covers 3 units a second, so one second takes it from 20 to 17. With the left wall it
// turns near 18.9 after 0.37 s and walks 0.63 s back, to about 20.8. On the shelf it starts at 33,
// reaches the edge at 30 after about 1 s and is near 31.5 at the end. If it may walk off, the same
// 1.5 s take it to 28.5, down on the floor.
INSTANTIATE_TEST_SUITE_P(
    Walking, WalkTest,
    ::testing::Values(
        WalkCase{"WalksLeftAtItsSpeed", AnEnemy(), "", 1, -1, 16.9f, 17.1f, 0.39f, 0.41f},
        WalkCase{"TurnsAtAWallOnTheLeft", AnEnemy(), kWallLeft, 1, 1, 20.3f, 21.2f, 0.39f, 0.41f},
        // Left wall at 0.37 s, right wall at 1.43 s, walking left again at 1.8 s.
        WalkCase{"TurnsAtAWallOnTheRight", AnEnemy(), kWallLeft + kWallRight, 1.8, -1, 20.5f, 22.2f,
                 0.39f, 0.41f},
        WalkCase{"TurnsAtALedge", AnEnemy().At(33, 2.4f), kShelf, 1.5, 1, 30, 34, 2.39f, 2.41f},
        WalkCase{"WalksOffALedgeWhenToldTo",
                 AnEnemy().At(33, 2.4f).Fields(R"("ignoreCheckGroundAhead": true)"), kShelf, 1.5,
                 -1, 27, 29, 0.39f, 0.41f},
        // Falling from y = 5 lasts half a second; no ground below, yet no turn.
        WalkCase{"NeverTurnsAtLedgesInTheAir", AnEnemy().At(20, 5), "", 0.3, -1, 18.9f, 19.2f, 1,
                 4.9f}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- shooting ----

const EnemySetup kShooter =
    AnEnemy()
        .Fields(R"("moveSpeed": 0, "isUseProjectile": true, "shootableLayer": ["Player", "Ground"],
      "projectile": ")" +
                WalkerFixture("Shot.json") + R"(", "PointSpawn": "/Enemy/Muzzle")")
        .Children(R"({"name": "Muzzle", "position": [-0.5, 0]})");

// Shares the muzzle-equipped, motionless shooter's shot count among the tests below. With a move
// speed of 0 the distances to the hero and to the muzzle stay fixed during a test.
class ShootTest : public WalkerTest {
 protected:
  // The shots fired so far (they do not fly and last long).
  std::vector<Projectile*> Shots() {
    std::vector<Projectile*> out;
    // Shots are told apart by the name that a clone of the template gets. Those already marked for
    // destruction are left out, since they can still be in the scene's list.
    for (auto& o : engine.GetScene().Objects())
      if (o->name == "Shot(Clone)" && !o->IsDestroying())
        out.push_back(o->GetComponent<Projectile>());
    return out;
  }
};

struct SightCase {
  const char* what;
  float heroX;
  std::string geometry;
  // The exact number expected after 3.5 s, not a minimum, so a shot too many fails as well.
  size_t shots;
};

class SightTest : public ShootTest, public ::testing::WithParamInterface<SightCase> {};

// The enemy stands at 20 and looks left. A hero at 16 is in view; one at 24 is behind its back; at
// 14 the wall centred on 18 stands between them; at 8.5 he is 11.5 units away, past the reach of
// the ray.
TEST_P(SightTest, ShootsOncePerSecondOnlyAtAHeroInItsLineOfSight) {
  const SightCase& c = GetParam();
  LoadOne(kShooter, c.geometry);
  MoveHero(c.heroX, 0.5f);
  // Shots fall at about 1, 2 and 3 s. Stopping half a second after the third keeps the count at 3
  // even if a shot comes a step early or late.
  RunSeconds(3.5);  // shots are allowed from 1 s on
  EXPECT_EQ(Shots().size(), c.shots);
}

INSTANTIATE_TEST_SUITE_P(Sight, SightTest,
                         ::testing::Values(SightCase{"InFront", 16, "", 3},
                                           SightCase{"Behind", 24, "", 0},
                                           SightCase{"BehindAWall", 14, kWallLeft, 0},
                                           SightCase{"BeyondTheRay", 8.5f, "", 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// The interval runs on while there is nothing to shoot at, so after 2 s without a target the first
// shot is due at once. Later shots wait for the full interval again.
TEST_F(ShootTest, FiresAtOnceWhenTheHeroAppearsAfterTheIntervalAndAimsWhereItWalks) {
  LoadOne(kShooter);
  RunSeconds(2);
  EXPECT_TRUE(Shots().empty());
  MoveHero(16, 0.5f);
  ASSERT_EQ(Shots().size(), 1u) << "fires in the frame it sees the hero";
  Projectile& shot = *Shots()[0];
  EXPECT_EQ(shot.Owner.Get(), Find("Enemy"));
  EXPECT_EQ(shot.Direction, Vec2(-1, 0));
  // A half turn may be reported as 180 or as -180, and both point the same way, so the sign is
  // dropped.
  EXPECT_NEAR(std::fabs(shot.transform().Rotation()), 180, 1e-3) << "its right axis points left";
  EXPECT_NEAR(At(shot).x, 19.5f, 1e-4) << "from the muzzle";
  // The two waits bracket the interval of one second: no second shot after 0.9 s, but one after
  // 1.1 s.
  RunSeconds(0.9);
  EXPECT_EQ(Shots().size(), 1u);
  RunSeconds(0.2);
  EXPECT_EQ(Shots().size(), 2u);
}

// ---- hits and death ----

struct HitCase {
  const char* what;
  std::string fields;
  std::vector<float> damages;
  bool byBlock;
  // The death must come at exactly this hit, neither sooner nor later.
  int killingHit;  // 1-based; 0 when it survives them all
};

class CountTest : public WalkerTest, public ::testing::WithParamInterface<HitCase> {};

// Hits follow one another without any time passing, so the test sees the counting alone; the death
// flag is set by the hit itself and does not wait for the knock-back. The strikes carry no force,
// which leaves the instigator and the damage as the only differences.
TEST_P(CountTest, DiesAfterItsHitsOrItsHealth) {
  const HitCase& c = GetParam();
  LoadOne(AnEnemy().Fields(c.fields),
          Striker() + R"(, {"name": "Brick", "position": [20, -0.5], "components": [
            {"type": "Block"}]})");
  EnemyAI& e = Enemy();
  GameObject* by = Find(c.byBlock ? "Brick" : "Striker");
  for (size_t i = 0; i < c.damages.size(); ++i) {
    e.TakeDamage(c.damages[i], {0, 0}, by);
    // Checked after each hit. With a killing hit of 3, the flag must be false after hits 1 and 2
    // and true after 3; with 0 it must stay false throughout.
    EXPECT_EQ(e.isDead, c.killingHit != 0 && int(i) + 1 >= c.killingHit) << "hit " << i + 1;
  }
}

// Counting hits ignores the damage, so 100 does not kill early and 0.1 still counts. Counting
// health does the opposite: 10 - 4 - 4 - 2 leaves 0, which is death, while 10 - 4 - 4 - 1.5 leaves
// 0.5, which is not. A block as the instigator overrides the count, so one hit is enough where
// five would be needed.
INSTANTIATE_TEST_SUITE_P(
    Counting, CountTest,
    ::testing::Values(
        HitCase{"ThreeHitsWhateverTheirDamage", R"("maxHitToKill": 3)", {100, 0.1f, 5}, false, 3},
        HitCase{"HealthDownToExactlyZero",
                R"("healthType": "HealthAmount", "health": 10)",
                {4, 4, 2},
                false,
                3},
        HitCase{
            "HealthLeft", R"("healthType": "HealthAmount", "health": 10)", {4, 4, 1.5f}, false, 0},
        HitCase{"ABlockKillsAtOnce", R"("maxHitToKill": 5)", {1}, true, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// The first hit uses up the health exactly. Were the second one counted, the health would drop to
// -5 and the push would become (7, 7), so both values show that the call had no effect.
TEST_F(WalkerTest, AHitOfADeadEnemyIsIgnored) {
  LoadOne(AnEnemy().Fields(R"("healthType": "HealthAmount", "health": 10)"), Striker());
  EnemyAI& e = Enemy();
  Hit(e, 10, {1, 1});
  Hit(e, 5, {7, 7});
  EXPECT_EQ(e.currentHealth, 0);
  EXPECT_EQ(e.pushForce, Vec2(1, 1));
}

const EnemySetup kRewarding =
    AnEnemy()
        .Fields(R"("pointToGivePlayer": 100, "hurtSound": "audio/EnemyHit.wav",
      "deadSound": "audio/EnemyDie.wav", "DestroyEffect": ")" +
                WalkerFixture("Puff.json") + R"(", "spawnItemWhenDead": ")" +
                WalkerFixture("Acorn.json") + R"(", "PointSpawn": "/Enemy/Drop")")
        .Children(R"({"name": "Drop", "position": [0, 0.6]})");

// Death has two stages. The flag and the hurt sound come with the hit, but points, effects, item,
// death sound and the switching off of the colliders wait until the knock-back of 0.35 s is over.
// The test therefore looks once at 0.3 s and once at 0.4 s.
TEST_F(WalkerTest, ALastHitSlidesOnAndTheDeathWithItsRewardsComesAfterTheKnockBack) {
  LoadOne(kRewarding, Striker());
  EnemyAI& e = Enemy();
  int points = Gm().Point;
  Hit(e, 1, {5, 0});
  EXPECT_TRUE(e.isDead);
  EXPECT_EQ(CountSounds("EnemyHit"), 1);
  float x0 = At(e).x;
  RunSeconds(0.3);
  // A push of 5 units a second over 0.3 s gives 1.5 units.
  EXPECT_NEAR(At(e).x - x0, 1.5f, 0.1f) << "the push of the hit, the way the hero looks";
  EXPECT_EQ(Gm().Point, points) << "nothing before the knock-back is over";
  EXPECT_TRUE(FloatingTexts().empty());
  EXPECT_EQ(CountNamed("Puff(Clone)"), 0);
  EXPECT_TRUE(CollidersOn(e));

  RunSeconds(0.1);
  EXPECT_EQ(Gm().Point, points + 100);
  EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"+100"});
  EXPECT_EQ(CountNamed("Puff(Clone)"), 1);
  ASSERT_EQ(CountNamed("Acorn(Clone)"), 1);
  EXPECT_NEAR(Find("Acorn(Clone)")->transform().Position().y, At(e).y + 0.6f, 0.05f)
      << "dropped at the spawn point";
  EXPECT_EQ(CountSounds("EnemyDie"), 1);
  EXPECT_FALSE(CollidersOn(e));
  EXPECT_TRUE(e.Object()->ActiveSelf()) << "a plain enemy stays where it died";
  float xDead = At(e).x;
  // Another half second shows that the death is not handled again in later frames: no more points
  // are paid and the body stays put.
  RunSeconds(0.5);
  EXPECT_EQ(At(e).x, xDead);
  EXPECT_EQ(Gm().Point, points + 100) << "paid once";
}

TEST_F(WalkerTest, ThePointsFloatInYellow) {
  LoadOne(kRewarding, Striker());
  Hit(Enemy());
  RunSeconds(0.4);
  int shown = 0;
  for (auto& o : engine.GetScene().Objects()) {
    if (o->name != "FloatingText(Clone)") continue;
    ++shown;
    // The text component sits on the first child of the clone and not on its root.
    auto* label = o->transform().GetChild(0)->gameObject().GetComponent<FakeFloatingText>();
    EXPECT_EQ(label->color, kit::kPointsYellow);
  }
  // Without this count the test would pass when no text appeared at all, since the colour check in
  // the loop would never run.
  EXPECT_EQ(shown, 1);
}

TEST_F(WalkerTest, WithoutPointsOrEffectsADeathShowsNothing) {
  LoadOne(AnEnemy(), Striker());
  int points = Gm().Point;
  Hit(Enemy());
  RunSeconds(0.5);
  EXPECT_TRUE(Enemy().isDead);
  EXPECT_EQ(Gm().Point, points);
  EXPECT_TRUE(FloatingTexts().empty());
}

struct PushCase {
  const char* what;
  Vec2 force;
  float heroScaleX;
  // The distance is the force times 0.3 s, signed by the hero's look: 5 gives 1.5 to the right or
  // to the left.
  float dx;  // over 0.3 s
};

class PushTest : public WalkerTest, public ::testing::WithParamInterface<PushCase> {};

// The sign of the hero's x scale decides which way the push goes; his position plays no part in
// the cases. A push turns neither the enemy nor its walk, so it goes on to the left afterwards
// even when it was thrown to the right.
TEST_P(PushTest, AHitPushesTheWayTheHeroLooksThenTheEnemyWalksOn) {
  const PushCase& c = GetParam();
  LoadOne(AnEnemy().Fields(R"("maxHitToKill": 5)"), Striker());
  Vec3 s = Hero().transform().LocalScale();
  Hero().transform().SetLocalScale({c.heroScaleX, s.y, s.z});
  EnemyAI& e = Enemy();
  Hit(e, 1, c.force);
  float x0 = At(e).x;
  // The enemy's own walking is suspended during the knock-back. Otherwise its 3 units a second
  // would mix with the push and the distance below would be off.
  EXPECT_FALSE(e.isPlaying);
  RunSeconds(0.3);
  EXPECT_NEAR(At(e).x - x0, c.dx, 0.1f);
  RunSeconds(0.1);
  EXPECT_TRUE(e.isPlaying) << "back to walking after 0.35 s";
  EXPECT_FALSE(e.isDead);
  float x1 = At(e).x;
  RunSeconds(0.5);
  EXPECT_NEAR(At(e).x - x1, -1.5f, 0.1f) << "walking left at its speed";
  EXPECT_NEAR(At(e).y, 0.4f, 1e-3) << "back on the ground";
}

INSTANTIATE_TEST_SUITE_P(Pushes, PushTest,
                         ::testing::Values(PushCase{"NoForceStops", {0, 0}, 1, 0},
                                           PushCase{"HeroLooksRight", {5, 2}, 1, 1.5f},
                                           PushCase{"HeroLooksLeft", {5, 2}, -1, -1.5f}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- back at the checkpoint ----

TEST_F(WalkerTest, AKilledEnemyComesBackOnlyWithItsOwnCheckpoint) {
  const std::string monster = R"("pointToGivePlayer": 10)";
  // The wall's right face is at 13.5, so Late, which starts at 15, has turned right within the
  // first second. This matters: with the walk still going left, the later check of a restored
  // direction would prove nothing.
  LoadWalkers(
      "[" + WalkerJson(AnEnemy().Named("Early").Kind("MonsterSimpleAI").At(5).Fields(monster)) +
      "," + WalkerJson(AnEnemy().Named("Late").Kind("MonsterSimpleAI").At(15).Fields(monster)) +
      "," + GroundJson("Wall", 13, 2, 1, 4) + Striker() + "]");
  auto& early = Enemy<MonsterSimpleAI>("Early");
  auto& late = Enemy<MonsterSimpleAI>("Late");
  RunSeconds(1);
  ASSERT_EQ(late._direction, Vec2(1, 0)) << "turned at the wall";
  Hit(early);
  Hit(late);
  // Long enough for the knock-back to end and for the body, its colliders now off, to drop below
  // the floor. The comeback then has to restore height, colliders and physics as well as health.
  RunSeconds(1);
  ASSERT_TRUE(late.isDead);
  ASSERT_LT(At(late).y, -1) << "fallen through the ground";
  // Passing this checkpoint has to come before the hero's death, because the return wakes the
  // enemies of the checkpoint he goes back to.
  MoveHero(12, 0.5f);  // past the second checkpoint
  RunSeconds(0.1);
  Lm().KillPlayer();
  RunSeconds(1.5);
  Gm().GotoCheckPoint();
  engine.Frame();

  EXPECT_FALSE(late.isDead);
  EXPECT_TRUE(late.isPlaying);
  EXPECT_EQ(late.currentHitLeft, late.maxHitToKill);
  EXPECT_EQ(late._direction, Vec2(-1, 0));
  EXPECT_EQ(ScaleX(late), 1) << "facing left again";
  // The tolerance allows for one step of walking in the frame that follows the return: 3 units a
  // second times 0.02 s is 0.06.
  EXPECT_NEAR(At(late).x, 15, 0.06f) << "at its start";
  EXPECT_NEAR(At(late).y, 0.4f, 1e-4);
  EXPECT_TRUE(CollidersOn(late));
  EXPECT_TRUE(late.controller->HandlePhysic);
  // Had the colliders or the physics not come back, the enemy would have sunk within this half
  // second.
  RunSeconds(0.5);
  EXPECT_NEAR(At(late).y, 0.4f, 1e-4) << "standing on the ground again";

  EXPECT_TRUE(early.isDead) << "registered with the first checkpoint";
  EXPECT_FALSE(CollidersOn(early));
}

// ---- the end of the level ----

TEST_F(WalkerTest, AFinishedLevelStopsEveryEnemyForGood) {
  LoadOne(AnEnemy());
  EnemyAI& e = Enemy();
  Gm().GameFinish();
  engine.Frame();
  float x = At(e).x;
  EXPECT_FALSE(e.Enabled());
  RunSeconds(1);
  EXPECT_EQ(At(e).x, x);
}

TEST_F(WalkerTest, OutsidePlayAnEnemyStandsStill) {
  LoadOne(AnEnemy());
  // The enemy moves only while the game is being played. It stays enabled, so it can go on once
  // play resumes.
  Gm().State = GameState::Menu;
  float x = At(Enemy()).x;
  RunSeconds(0.5);
  EXPECT_EQ(At(Enemy()).x, x);
  EXPECT_TRUE(Enemy().Enabled());
}

// ---- the walking clip of the third level ----

const EnemySetup kGassy =
    AnEnemy()
        .Fields(R"("maxHitToKill": 3, "enemyAnimator": "/Enemy", "originalClip": ")" +
                WalkerFixture("probe.anim.json#calmWalk") + R"(", "effectClip": ")" +
                WalkerFixture("probe.anim.json#gassyHurtWalk") + R"(")")
        .Extra(R"(, {"type": "Animator", "fields": {"controller": ")" +
               WalkerFixture("probe.anim.json") + R"("}})");

class ClipSwapTest : public WalkerTest {
 protected:
  Animator& Anim() { return *Find("Enemy")->GetComponent<Animator>(); }
  // Names the clip that currently replaces the walking clip in the animator's override set. An
  // empty name means that there is no set, or no replacement for that slot, so it also stands for
  // "never swapped".
  std::string WalkSlot() {
    const auto& set = Anim().overrideController;
    const auto& clip = set ? set->Find("gassyWalkAnim") : nullptr;
    return clip ? clip->name : "";
  }
};

// The third argument is the level number, and the swap depends on it. A hit puts in the effect
// clip at four times the speed; the end of the knock-back restores both clip and speed. With three
// hits to kill, the enemy survives this one.
TEST_F(ClipSwapTest, InTheThirdLevelAHitSwapsTheWalkingClipUntilTheKnockBackEnds) {
  LoadWalkers("[" + WalkerJson(kGassy) + Striker() + "]", "World 1-3", 3);
  EXPECT_EQ(WalkSlot(), "calmWalk") << "set when enabled";
  EXPECT_EQ(Anim().speed, 1);
  // Drops what was logged while loading, so the two messages below can only stem from the hit and
  // its end.
  Log::Clear();
  Hit(Enemy());
  EXPECT_EQ(WalkSlot(), "gassyHurtWalk");
  EXPECT_EQ(Anim().speed, 4);
  EXPECT_TRUE(Logged("In Effect"));
  RunSeconds(0.4);
  EXPECT_EQ(WalkSlot(), "calmWalk");
  EXPECT_EQ(Anim().speed, 1);
  EXPECT_TRUE(Logged("In Original"));
}

TEST_F(ClipSwapTest, ElsewhereTheWalkingClipStays) {
  LoadWalkers("[" + WalkerJson(kGassy) + Striker() + "]");
  Hit(Enemy());
  RunSeconds(0.4);
  // The override is not even set up in this level, so the slot is empty and does not hold the calm
  // clip.
  EXPECT_EQ(WalkSlot(), "");
  EXPECT_EQ(Anim().speed, 1);
  EXPECT_FALSE(Logged("In Effect"));
  EXPECT_TRUE(Logged("In Original")) << "the end of every knock-back is logged";
}

// ---- bad scene data ----

struct RefusalCase {
  const char* what;
  std::string fields;
  const char* message;  // part of the error line
};

class RefusalTest : public WalkerTest, public ::testing::WithParamInterface<RefusalCase> {};

// A valid level is loaded first, and the bad enemy is then added from a second document. The
// failure is thus tied to that one object and must carry the name handed in for the document.
TEST_P(RefusalTest, ABadEnemyIsRefusedNamingTheFileAndPlace) {
  const RefusalCase& c = GetParam();
  LoadLevel();
  auto doc = nlohmann::json::parse(R"({"scene": "Extra", "objects": [)" +
                                   WalkerJson(AnEnemy().Fields(c.fields)) + "]}");
  Log::Clear();
  EXPECT_FALSE(BuildSceneJson(engine.GetScene(), doc, "extra.json").ok);
  // Stops the test when nothing was logged, because taking the last element of an empty list is
  // undefined.
  ASSERT_FALSE(Log::Lines().empty());
  const std::string& line = Log::Lines().back().text;
  EXPECT_NE(line.find("extra.json"), std::string::npos) << line;
  EXPECT_NE(line.find(c.message), std::string::npos) << line;
  // A refused object must not remain in the scene half built.
  EXPECT_EQ(Find("Enemy"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        RefusalCase{"ClipWithoutItsName", R"("originalClip": "anim/walkers/slime.anim.json")",
                    "file#clip"},
        RefusalCase{"UnknownClip",
                    R"("effectClip": ")" + WalkerFixture("probe.anim.json#noSuchClip") + "\"",
                    "no clip named \"noSuchClip\""},
        RefusalCase{"ShotWithoutAProjectile",
                    R"("projectile": ")" + WalkerFixture("NotAShot.json") + "\"",
                    "carries no projectile"},
        RefusalCase{"UnknownHealthType", R"("healthType": "Lives")", "unknown value"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace fen::game::testing
