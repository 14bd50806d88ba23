/*
 * Loads small levels built from scene JSON and checks the health bar, the rules of damage and
 * death that three bosses share, and then how each of them attacks. A boss's behaviour is started
 * by the Play message, and several tests first let time pass without it to show that no attack
 * comes. After that they step the engine by frames or seconds and compare positions, health and
 * animator values with figures worked out from the authored speeds and waits. Random waits are
 * checked against their lower and upper limits. The fixtures keep plain pointers to bosses that
 * belong to the loaded level.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/components/BoxCollider2D.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/bosses/ChasingStone.h"
#include "tests/game/enemies/bosses/BossFixture.h"

namespace fen::game::testing {
namespace {

// The three bosses are one table of cases: their fields are read as the state dump writes them.
Component* ComponentOfType(GameObject* obj, std::string_view type) {
  // Matches the exact type name, so a base class name finds nothing. The result still belongs to
  // the object, and is null when there is no such component.
  for (auto& c : obj->Components())
    if (c->TypeName() == type) return c.get();
  return nullptr;
}
// An unknown type or field gives a null JSON value, which equals none of the expected numbers or
// flags. A misspelt name therefore fails the comparison instead of crashing the test.
nlohmann::json Field(const Component* c, std::string_view name) {
  const FieldInfo* f = c->Type() ? c->Type()->FindField(name) : nullptr;
  return f ? f->write(*c) : nlohmann::json();
}

// ---------------------------------------------------------------- the bar

struct BarCase {
  const char* what;
  float maxHealth, currentHealth;
  float scale;
};

class HealthBarTest : public BossTest, public ::testing::WithParamInterface<BarCase> {};

// The filling is scaled in x by currentHealth / maxHealth, for example 20 / 80 = 0.25, while y
// stays 1. A negative share is not clamped, and a maximum of 0 gives 0 where a division would not
// yield a usable scale.
TEST_P(HealthBarTest, ScalesItsFillingByTheShareOfHealthLeft) {
  const BarCase& c = GetParam();
  LoadLevel(R"([{"name": "Bar", "components": [{"type": "HealthBarEnemy", "fields": {
      "forceGroundSprite": "/Bar/Fill", "maxHealth": )" +
            std::to_string(c.maxHealth) + R"(, "currentHealth": )" +
            std::to_string(c.currentHealth) + R"(}}], "children": [{"name": "Fill"}]}])");
  engine.Frame();
  EXPECT_FLOAT_EQ(Find("/Bar/Fill")->transform().LocalScale().x, c.scale);
  EXPECT_FLOAT_EQ(Find("/Bar/Fill")->transform().LocalScale().y, 1);
}

INSTANTIATE_TEST_SUITE_P(Bars, HealthBarTest,
                         ::testing::Values(BarCase{"Full", 100, 100, 1},
                                           BarCase{"Part", 80, 20, 0.25f},
                                           BarCase{"BelowZeroShowsAsSuch", 100, -10, -0.1f},
                                           BarCase{"NoMaximumIsEmpty", 0, 5, 0}),
                         [](const auto& info) { return info.param.what; });

// ---------------------------------------------------------------- hits, common to the three

struct DeathCase {
  const char* what;
  // A function, not a string, so that the scene is built when the test runs.
  std::string (*scene)();
  const char* name;
  const char* type;
  // The body type expected once the boss is dead.
  BodyType bodyAfter;
  const char* deadState;
};

class BossDeathTest : public BossTest, public ::testing::WithParamInterface<DeathCase> {};

// Nine hits bring the health from 100 to 10 and the tenth kills. The state is checked on both
// sides of that last hit, so a boss that dies early or finishes the level too soon is caught.
TEST_P(BossDeathTest, TenHitsOfAnyDamageKillItAndFinishTheLevel) {
  const DeathCase& c = GetParam();
  LoadLevel("[" + c.scene() + "]");
  GameObject* boss = Find(c.name);
  Component* comp = ComponentOfType(boss, c.type);
  auto* target = boss->GetComponent<ICanTakeDamage>();
  ASSERT_TRUE(comp && target);
  auto* bar = Find((std::string("/") + c.name + "/Bar").c_str())->GetComponent<HealthBarEnemy>();
  EXPECT_EQ(bar->maxHealth, 100) << "filled at the boss's health when it starts";
  EXPECT_EQ(bar->currentHealth, 100);

  // A bullet, a strike and a block hit all count the same: one damagePerHit each.
  const float damages[] = {1, 50, 10000, 0, 30, 1, 1, 1, 1};
  // Follows the health by subtraction: 10 off for each hit, although the damages range from 0 to
  // 10000.
  float expected = 100;
  for (float d : damages) {
    target->TakeDamage(d, {3, 3}, Hero().Object());
    expected -= 10;
    EXPECT_EQ(Field(comp, "health"), expected);
    EXPECT_EQ(bar->currentHealth, expected);
  }
  engine.Frame();
  EXPECT_FLOAT_EQ(FillScale(c.name), 0.1f) << "the bar follows the health";
  EXPECT_EQ(Field(comp, "isDead"), false);
  EXPECT_NE(Gm().State, GameState::Finish);

  target->TakeDamage(1, {0, 0}, Hero().Object());
  EXPECT_EQ(Field(comp, "isDead"), true);
  EXPECT_EQ(Gm().State, GameState::Finish) << "the level ends with the boss";
  EXPECT_FALSE(Hero().isPlaying) << "the hero stops with the level";
  EXPECT_FALSE(bar->Object()->ActiveSelf()) << "bar hidden";
  // The boss has two boxes, the solid one and the trigger area, and both have to be off so that
  // the body no longer touches anything.
  for (auto* box : boss->GetComponents<BoxCollider2D>()) EXPECT_FALSE(box->Enabled());
  EXPECT_EQ(boss->GetComponent<Rigidbody2D>()->bodyType, c.bodyAfter);

  target->TakeDamage(1, {0, 0}, Hero().Object());
  EXPECT_EQ(Field(comp, "health"), 0) << "a dead boss takes no more hits";
  // The death trigger needs a few frames to bring the animator to its final state.
  engine.RunFrames(3);
  EXPECT_EQ(boss->GetComponent<Animator>()->CurrentState(), c.deadState);
}

// The three scenes add no fields of their own: the test never sends Play, so targets, strike
// points and perches are not needed.
std::string BruteScene() {
  return BossTest::Boss("Brute", "BOSS_1", "anim/brute.anim.json", "");
}
std::string ThrowerScene() {
  return BossTest::Boss("Thrower", "BOSS_2", "anim/thrower.anim.json", "");
}
std::string FlyerScene() {
  return BossTest::Boss("Flyer", "BOSS_3", "anim/flyer.anim.json", "", "[5, 4]");
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossDeathTest,
                         ::testing::Values(DeathCase{"Walker", BruteScene, "Brute", "BOSS_1",
                                                     BodyType::Kinematic, "Dead"},
                                           DeathCase{"Thrower", ThrowerScene, "Thrower", "BOSS_2",
                                                     BodyType::Kinematic, "Dead"},
                                           // The flyer is flung up and falls.
                                           DeathCase{"Flyer", FlyerScene, "Flyer", "BOSS_3",
                                                     BodyType::Dynamic, "Dead"}),
                         [](const auto& info) { return info.param.what; });

TEST_F(BossTest, TheFlyerFallsWhenItDies) {
  LoadLevel("[" + Flyer() + "]");
  auto* flyer = Find("Flyer")->GetComponent<BOSS_3>();
  // One hit takes 10, so this makes the next one lethal. It also comes without an instigator,
  // which the boss has to accept.
  flyer->health = 10;
  float y = flyer->transform().Position().y;
  flyer->TakeDamage(1, {0, 0}, nullptr);
  RunSeconds(0.1);
  EXPECT_GT(flyer->transform().Position().y, y) << "flung up first";
  RunSeconds(2);
  EXPECT_LT(flyer->transform().Position().y, y) << "then falls";
}

// ---------------------------------------------------------------- the walker

// The hero stands at x = 0; the walker looks for him from (5, 0.5).
TEST_F(BossTest, TheWalkerWaitsForPlayThenWalksTowardsTheHeroItSees) {
  // The boss starts 5 units to the right of the hero with an attackZone of 1, so it stays out of
  // striking range while it walks.
  LoadLevel("[" + Brute(R"("speed": 2, "attackZone": 1)") + "]");
  auto* brute = Find("Brute")->GetComponent<BOSS_1>();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(brute->transform().Position().x, 5) << "idle until started";
  EXPECT_FALSE(brute->anim->GetBool("walk"));

  Play(brute->Object());
  RunSeconds(0.5);
  // Half a second at speed 2 is 1 unit, from 5 to 4.
  EXPECT_NEAR(brute->transform().Position().x, 4, 0.05f) << "speed 2 to the left";
  EXPECT_EQ(brute->transform().LocalScale().x, 1) << "faces left as authored";
  EXPECT_TRUE(brute->anim->GetBool("walk"));
  // This flag tells whether the boss sees the hero at the moment; it drops again once he is out of
  // sight.
  EXPECT_TRUE(brute->hit);

  MoveHero(9, 0.5f);
  RunSeconds(0.5);
  // From about x = 4 it covers close to 1 unit in this time, so 4.5 leaves room for the turn. A
  // scale of -1 mirrors the body to face right.
  EXPECT_GT(brute->transform().Position().x, 4.5f) << "turned round towards him";
  EXPECT_EQ(brute->transform().LocalScale().x, -1);

  HeroAway();  // beyond both sight rays
  float x = brute->transform().Position().x;
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(brute->transform().Position().x, x);
  EXPECT_FALSE(brute->anim->GetBool("walk"));
  EXPECT_FALSE(brute->hit);
}

// The walker's strike circle (radius 1 around a point 2 in front of it) reaches the hero
// without its body touching him.
class StrikeTest : public BossTest {
 protected:
  // The base SetUp has to run first, as LoadLevel builds on it. The strike point lies at (-2, 0.5)
  // from a boss at (2, 0), which is (0, 0.5) in the world, right on the hero. Speed 0 keeps it
  // there, and a health of 1000 outlasts the at most 12 blows of 30 in the longest test.
  void SetUp() override {
    BossTest::SetUp();
    LoadLevel("[" +
              Brute(R"("attackZone": 1, "givePlayerDamage": 30, "speed": 0)", "[2, 0]", 1.2f,
                    "[-2, 0.5]") +
              "]");
    brute = Find("Brute")->GetComponent<BOSS_1>();
    Hero().Health = 1000;
  }
  // Game times at which the hero lost health, frame by frame for `seconds`.
  std::vector<float> HurtTimes(double seconds) {
    // Compares the health before and after each frame, at 60 frames a second, so a blow is timed
    // to the frame it lands in. Two blows in one frame would show as a loss of 60 and fail the
    // check.
    std::vector<float> times;
    int frames = int(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
      int before = Hero().Health;
      engine.Frame();
      if (Hero().Health < before) {
        EXPECT_EQ(before - Hero().Health, 30);
        times.push_back(Time::Now());
      }
    }
    return times;
  }
  BOSS_1* brute = nullptr;
};

TEST_F(StrikeTest, StrikesThenPausesOneToThreeSecondsBeforeTheNext) {
  Play(brute->Object());
  float start = Time::Now();
  std::vector<float> times = HurtTimes(12);
  // Even with the longest pauses, blows at about 0.1, 3.2, 6.3 and 9.4 s fit into the 12 seconds.
  // With the shortest, one a second from 0.1 to 11.1 s, there are 12, the upper limit checked at
  // the end.
  ASSERT_GE(times.size(), 3u);
  EXPECT_NEAR(times[0] - start, 0.1f, 0.04f) << "the blow lands delayHit after the swing";
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 1 - 1e-3f) << "strike " << i;
    EXPECT_LE(times[i] - times[i - 1], 3 + 0.1f) << "strike " << i;
  }
  EXPECT_LE(times.size(), 12u);
}

// The blow is decided when it lands, 0.1 s after the swing starts, not at the swing itself. Moving
// the hero 6 units from the centre of the circle in between must save him, and 0.3 s is long
// enough for the blow to have come.
TEST_F(StrikeTest, MissesWhenTheHeroLeavesTheCircleBeforeTheBlowLands) {
  Play(brute->Object());
  engine.Frame();  // the swing starts
  EXPECT_FALSE(brute->moving) << "pausing";
  Hero().transform().SetPosition({-6, 0.5f, 0});
  RunSeconds(0.3);
  EXPECT_EQ(Hero().Health, 1000);
}

TEST_F(StrikeTest, DoesNotStrikeBeforeItIsStarted) {
  EXPECT_TRUE(HurtTimes(2).empty());
  EXPECT_FALSE(brute->anim->GetBool("walk"));
}

// Contact with the walker's body, each physics step it lasts.
struct BossContactCase {
  const char* what;
  std::string fields;
  Vec2 heroAt;      // from the walker's feet at (20, 0)
  float bossScale;  // 1 faces left
  // What follows
  float bossHealth;
  // The hero's velocity after the contact. It starts from zero, so it is entirely the push of the
  // boss.
  Vec2 heroVelocity;
  int heroHealth;
};

class BossContactTest : public BossTest, public ::testing::WithParamInterface<BossContactCase> {};

// The boss is not started, so it keeps its place and the facing given by hand. Health and velocity
// are reset after the half second of settling, so that the figures compared come from the contact
// alone.
TEST_P(BossContactTest, LandingHurtsTheBossAnyOtherTouchPushesTheHeroAway) {
  const BossContactCase& c = GetParam();
  LoadLevel("[" + Brute(c.fields, "[20, 0]", 2) + "]");
  auto* brute = Find("Brute")->GetComponent<BOSS_1>();
  brute->transform().SetLocalScale({c.bossScale, 1, 1});
  RunSeconds(0.5);
  Hero().Health = 100;
  Hero().velocity = {0, 0, 0};
  MoveHero(20 + c.heroAt.x, c.heroAt.y);
  EXPECT_EQ(brute->health, c.bossHealth);
  EXPECT_EQ(Hero().velocity.x, c.heroVelocity.x);
  EXPECT_EQ(Hero().velocity.y, c.heroVelocity.y);
  EXPECT_EQ(Hero().Health, c.heroHealth);
}

// A landing costs the boss 10 and throws the hero by pushPlayer, with x against the sign of the
// boss's scale: 4 becomes -4 at scale 1. Other touches push him by 10 to the side he stands on and
// 5 down, and take DamageToPlayer if it is set. The same position counts as a mere touch when
// canBeKillOnHead is not given.
INSTANTIATE_TEST_SUITE_P(
    Contacts, BossContactTest,
    ::testing::Values(
        BossContactCase{"LandingBouncesAgainstItsFacing",
                        R"("canBeKillOnHead": true, "pushPlayer": [4, 12])",
                        {0.3f, 1.2f},
                        1,
                        90,
                        {-4, 12},
                        100},
        BossContactCase{"LandingOnOneFacingRight",
                        R"("canBeKillOnHead": true, "pushPlayer": [4, 12])",
                        {0.3f, 1.2f},
                        -1,
                        90,
                        {4, 12},
                        100},
        BossContactCase{"LandingWithoutTheRuleIsATouch",
                        R"("DamageToPlayer": 20)",
                        {0.3f, 1.2f},
                        1,
                        100,
                        {10, -5},
                        80},
        BossContactCase{"NoContactDamageStillPushes", "", {-0.8f, 0.5f}, 1, 100, {-10, -5}, 100},
        BossContactCase{
            "ContactDamage", R"("DamageToPlayer": 25)", {0.8f, 0.5f}, 1, 100, {10, -5}, 75}),
    [](const auto& info) { return info.param.what; });

// ---------------------------------------------------------------- the thrower and its stone

TEST_F(BossTest, TheThrowerThrowsAtRandomIntervalsWhileTheGameIsPlaying) {
  LoadLevel("[" + Thrower(R"("MinAttackTime": 2, "MaxAttackTime": 4)") + "]");
  StartPlaying();
  // Longer than the longest wait of 4 s, so a thrower that had begun on its own would have shown a
  // stone by now.
  RunSeconds(6);
  EXPECT_EQ(CountNamed("Stone(Clone)"), 0) << "nothing before it is started";

  Play(Find("Thrower"));
  std::vector<float> throws;
  // Thirty seconds, frame by frame; a rise in the number of stones marks a throw. With waits of 2
  // to 4 s that makes between 7 and 15 throws, the limits checked below.
  for (int i = 0; i < 60 * 30; ++i) {
    int before = CountNamed("Stone(Clone)");
    engine.Frame();
    if (CountNamed("Stone(Clone)") > before) throws.push_back(Time::Now());
  }
  ASSERT_GE(throws.size(), 7u);
  EXPECT_LE(throws.size(), 15u);
  for (size_t i = 1; i < throws.size(); ++i) {
    EXPECT_GE(throws[i] - throws[i - 1], 2 - 0.05f);
    EXPECT_LE(throws[i] - throws[i - 1], 4 + 0.05f);
  }

  Gm().State = GameState::Dead;
  // Outlasts a wait of up to 4 s that was already running when the game stopped. The second pause
  // then has to pass without a new stone.
  RunSeconds(5);
  int after = CountNamed("Stone(Clone)");
  RunSeconds(5);
  EXPECT_EQ(CountNamed("Stone(Clone)"), after) << "the chain ends once the game stops";
}

// The stone starts 6 to the right of the hero and 8 above him, 10 away, so its unit direction is
// (-0.6, -0.8). That is read after one frame, before he moves; afterwards the path is checked to
// keep both the direction and the speed, which is drawn between 2 and 3.
TEST_F(BossTest, TheStoneFliesStraightToWhereTheHeroWasWhenItAppeared) {
  LoadLevel();
  auto prefab = Assets::Load<Template>("../tests/fixtures/enemies/bosses/Stone.json");
  ASSERT_TRUE(prefab);
  Hero().transform().SetPosition({0, 0.5f, 0});
  GameObject* stone = Instantiate(prefab, {6, 8.5f, 0});
  engine.Frame();
  auto* chasing = stone->GetComponent<ChasingStone>();
  EXPECT_NEAR(chasing->direction.x, -0.6f, 1e-5f);
  EXPECT_NEAR(chasing->direction.y, -0.8f, 1e-5f);
  EXPECT_GE(chasing->speed, 2);
  EXPECT_LE(chasing->speed, 3);

  Hero().transform().SetPosition({-8, 0.5f, 0});  // he runs; the stone does not follow
  Vec3 from = stone->transform().Position();
  RunSeconds(1);
  Vec3 to = stone->transform().Position();
  float moved = std::hypot(to.x - from.x, to.y - from.y);
  EXPECT_NEAR(moved, chasing->speed * 1.0f, 0.1f);
  EXPECT_NEAR((to.x - from.x) / moved, -0.6f, 1e-3f);
  EXPECT_NEAR((to.y - from.y) / moved, -0.8f, 1e-3f);
}

// With no distance to the hero there is nothing to normalise. The direction has to stay zero and
// the position exactly as it was; a division by the zero length would spoil both.
TEST_F(BossTest, AStoneOnTheHeroHasNoDirection) {
  LoadLevel();
  auto prefab = Assets::Load<Template>("../tests/fixtures/enemies/bosses/Stone.json");
  GameObject* stone = Instantiate(prefab, Hero().transform().Position());
  RunSeconds(0.5);
  EXPECT_EQ(stone->GetComponent<ChasingStone>()->direction, Vec2(0, 0));
  EXPECT_EQ(stone->transform().Position(), Hero().transform().Position());
}

// ---------------------------------------------------------------- the flyer

// One perch at (5, 4) and the flyer starting 4 to its left: patrol, dive and return speeds.
class FlyerTest : public BossTest {
 protected:
  // The perch is a child of an object at the origin, so its local position is also its place in
  // the world.
  void LoadFlyer(const std::string& fields) {
    LoadLevel("[" + Flyer(fields, R"([{"name": "Perch 0", "position": [5, 4]}])", 1, "[1, 4]") +
              "]");
    flyer = Find("Flyer")->GetComponent<BOSS_3>();
  }
  float X() const { return flyer->transform().Position().x; }
  BOSS_3* flyer = nullptr;
};

TEST_F(FlyerTest, DriftsToItsPerchAtHalfItsFlyingSpeed) {
  LoadFlyer(R"("speedFly": 4)");
  EXPECT_EQ(flyer->currentPatrolPoint.Get(), Find("/Perches/Perch 0"));
  float x = X();
  RunSeconds(1);
  // The drift runs at half of speedFly 4, so 2 units in the first second. The 4 units to the perch
  // take 2 s, and the further 2 s below leave time to spare.
  EXPECT_NEAR(X() - x, 2, 0.05f);
  EXPECT_EQ(flyer->transform().LocalScale().x, -1) << "faces right while flying right";
  RunSeconds(2);
  EXPECT_NEAR(X(), 5, 0.1f) << "arrived and stays";
  EXPECT_FALSE(flyer->attack) << "no dive before it is started";
}

// Both waiting loops also stop at a time limit, so a flyer that never changes its state fails the
// next check instead of hanging the test.
TEST_F(FlyerTest, DivesAtTheHeroAfterTheWaitAndFliesBackAtTwiceItsSpeed) {
  LoadFlyer(R"("speedFly": 4, "speedAttack": 8, "attackMin": 2, "attackMax": 3)");
  RunSeconds(2);  // at the perch
  Hero().transform().SetPosition({-3, 0.5f, 0});
  Play(flyer->Object());
  float started = Time::Now();
  while (!flyer->attack && Time::Now() - started < 4) engine.Frame();
  ASSERT_TRUE(flyer->attack);
  EXPECT_GE(Time::Now() - started, 2 - 0.02f);
  EXPECT_LE(Time::Now() - started, 3 + 0.02f);

  Vec3 before = flyer->transform().Position();
  engine.RunFrames(15);
  Vec3 after = flyer->transform().Position();
  // Fifteen frames are a quarter second, so 2 units at speedAttack 8. The dive from (5, 4) to the
  // hero at (-3, 0.5) is about 8.7 units long, so the flyer is still under way at the end of the
  // measurement.
  EXPECT_NEAR(std::hypot(after.x - before.x, after.y - before.y), 8 * 0.25f, 0.05f);
  EXPECT_EQ(flyer->transform().LocalScale().x, 1) << "faces left towards the hero";

  while (flyer->attack && Time::Now() - started < 8) engine.Frame();
  EXPECT_TRUE(flyer->backup) << "reached the hero, now flies back";
  EXPECT_EQ(flyer->pointBackUp.Get(), Find("/Perches/Perch 0"));
  before = flyer->transform().Position();
  engine.RunFrames(15);
  after = flyer->transform().Position();
  // Again 2 units in a quarter second, but for another reason: the return goes at twice speedFly,
  // and 2 x 4 happens to equal speedAttack.
  EXPECT_NEAR(std::hypot(after.x - before.x, after.y - before.y), 8 * 0.25f, 0.05f);
  RunSeconds(3);
  EXPECT_FALSE(flyer->backup);
  EXPECT_NEAR(X(), 5, 0.1f);
}

TEST_F(FlyerTest, AHitBreaksOffTheDive) {
  // With both limits at 0.5 the wait is fixed, so at 0.7 s the dive is 0.2 s old. At speed 2 it
  // has covered about 0.4 units and is far from ending by itself.
  LoadFlyer(R"("speedFly": 4, "speedAttack": 2, "attackMin": 0.5, "attackMax": 0.5)");
  Play(flyer->Object());
  RunSeconds(0.7);
  ASSERT_TRUE(flyer->attack);
  flyer->TakeDamage(5, {0, 0}, Hero().Object());
  EXPECT_FALSE(flyer->attack);
  EXPECT_TRUE(flyer->backup);
  EXPECT_EQ(flyer->health, 90);
}

// A hit while the flyer waits to dive sets the wait going again; the first wait does not
// go on running beside it.
TEST_F(FlyerTest, AHitWhileWaitingRestartsTheOneDiveTimer) {
  // Equal limits make the wait exactly 3 s. The hit comes 1 s after Play, so the first wait would
  // end at 3 s and the restarted one at about 4 s; the checks at 3.5 and 4.1 s tell the two apart.
  LoadFlyer(R"("speedFly": 4, "speedAttack": 2, "attackMin": 3, "attackMax": 3)");
  RunSeconds(2);  // at the perch
  Play(flyer->Object());
  RunSeconds(1);
  flyer->TakeDamage(5, {0, 0}, Hero().Object());
  engine.Frame();  // already at the perch: the return ends at once and the wait restarts
  EXPECT_FALSE(flyer->backup);
  RunSeconds(2.5);  // 3.5 s after Play
  EXPECT_FALSE(flyer->attack) << "the first wait was given up";
  RunSeconds(0.6);
  EXPECT_TRUE(flyer->attack);
}

}  // namespace
}  // namespace fen::game::testing
