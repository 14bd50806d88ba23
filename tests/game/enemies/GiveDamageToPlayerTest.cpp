/*
 * Checks a thorn bush that hurts the hero while he touches its trigger area: the timing of the
 * damage, the knock-back, the landing on its head and the one-hit hazard. The shared fixture loads
 * the bush, lets a second pass and gives the hero ample health, after which each test moves him
 * into the area and reads his health and velocity. Timing is measured in physics time, as the
 * contact is handled in physics steps. The tests must place the hero after loading, or the waiting
 * time would already spend ticks.
 */
#include <string>
#include <vector>

#include "engine/components/CircleCollider2D.h"
#include "game/enemies/GiveDamageToPlayer.h"
#include "tests/game/pickups/PickupFixture.h"

namespace fen::game::testing {
namespace {

// A thorn bush at (20, 0.5) whose trigger area covers the hero standing next to, on or in it.
std::string Thorns(const std::string& fields, const std::string& more = "") {
  return R"([{"name": "Thorns", "position": [20, 0.5], "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1.6, 1.6]}},
    {"type": "GiveDamageToPlayer", "fields": {)" +
         fields + "}}" + more + "]}]";
}

class ContactDamageTest : public PickupTest {
 protected:
  // The second argument takes further components for the bush, with a leading comma, as it is
  // pasted into the component list.
  void LoadThorns(const std::string& fields, const std::string& more = "") {
    LoadLevel(Thorns(fields, more));
    thorns = Find("Thorns")->GetComponent<GiveDamageToPlayer>();
    RunSeconds(1);  // well past the first interval of the level
    // Enough health for many ticks of 10, so that no test ends early through the hero's death.
    Hero().Health = 1000;
  }
  // Frame by frame for `seconds`: the physics time of every step in which the hero was hurt.
  std::vector<double> HurtTimes(double seconds) {
    // A frame is taken as one event however much health it costs, and it is noted with the physics
    // time reached at its end.
    std::vector<double> times;
    double until = Time::Get().fixedTime + seconds;
    while (Time::Get().fixedTime < until) {
      int before = Hero().Health;
      engine.Frame();
      if (Hero().Health < before) times.push_back(Time::Get().fixedTime);
    }
    return times;
  }
  // Checks the gaps alone; with fewer than two times there is nothing to compare, so callers check
  // the count or the first entry themselves.
  static void ExpectTicksApart(const std::vector<double>& times) {
    // 0.2 s, or one physics step more when the float sum falls a hair short.
    for (size_t i = 1; i < times.size(); ++i) {
      EXPECT_GE(times[i] - times[i - 1], 0.2 - 1e-4) << "tick " << i;
      EXPECT_LE(times[i] - times[i - 1], 0.22 + 1e-4) << "tick " << i;
    }
  }
  GiveDamageToPlayer* thorns = nullptr;
};

TEST_F(ContactDamageTest, HurtsAtTheFirstStepAndThenEveryFifthOfASecond) {
  LoadThorns(R"("DamageToPlayer": 10)");
  Hero().transform().SetPosition({20.5f, 0.5f, 0});
  double firstStep = Time::Get().fixedTime + Time::FixedDeltaTime();
  // The ticks come at about 0, 0.2, 0.4, 0.6 and 0.8 s after the first step. Even if each gap were
  // a step longer, the fifth would come at 0.88 s and a sixth at 1.1 s, so five is right either
  // way.
  std::vector<double> times = HurtTimes(0.99);
  ASSERT_FALSE(times.empty());
  EXPECT_NEAR(times[0], firstStep, 1e-6) << "at once";
  EXPECT_EQ(times.size(), 5u);
  ExpectTicksApart(times);
  EXPECT_EQ(Hero().Health, 1000 - 10 * int(times.size()));
}

// A tick that ends without hurting the hero still starts the next interval.
struct SpentTickCase {
  const char* what;
  std::string fields;
  float heroY;  // the bush stands at 0.5
};

class SpentTickTest : public ContactDamageTest,
                      public ::testing::WithParamInterface<SpentTickCase> {};

TEST_P(SpentTickTest, ATickWithoutDamageStillWaitsTheFullInterval) {
  const SpentTickCase& c = GetParam();
  LoadThorns(c.fields);
  Hero().transform().SetPosition({20.5f, c.heroY, 0});
  StepPhysics();
  // The field holds the time of the last tick taken and not that of the next one, as the
  // comparison with the current time shows.
  const float spentAt = thorns->nextDamage;
  EXPECT_FLOAT_EQ(spentAt, float(Time::Get().fixedTime)) << "the tick was taken";
  EXPECT_EQ(Hero().Health, 1000);

  // Now the bush hurts and the hero stands level with it, 0.1 s later.
  RunSeconds(0.1);
  // Both settings are changed on the live component, so that the time already spent is the only
  // thing still holding the damage back.
  thorns->DamageToPlayer = 10;
  thorns->canBeKillOnHead = false;
  Hero().transform().SetPosition({20.5f, 0.5f, 0});
  std::vector<double> times = HurtTimes(0.3);
  ASSERT_FALSE(times.empty());
  EXPECT_GE(times[0] - spentAt, 0.2 - 1e-4);
  EXPECT_LE(times[0] - spentAt, 0.22 + 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, SpentTickTest,
    ::testing::Values(SpentTickCase{"NoContactDamage", R"("DamageToPlayer": 0)", 0.5f},
                      SpentTickCase{"LandingOnTheHead",
                                    R"("DamageToPlayer": 0, "canBeKillOnHead": true)", 1.2f}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ContactDamageTest, AHeroWhoIsNotPlayingIsLeftAlone) {
  LoadThorns(R"("DamageToPlayer": 10)");
  Hero().Kill();
  // Health is given back after the death, so it is the state of not playing that protects the hero
  // and not a lack of health.
  Hero().Health = 50;
  Hero().transform().SetPosition({20.5f, 0.5f, 0});
  EXPECT_TRUE(HurtTimes(0.5).empty());
  EXPECT_EQ(thorns->nextDamage, 0) << "no tick spent either";
}

struct DamagePushCase {
  const char* what;
  Vec2 velocity;
  Vec2 heroOffset;  // from the bush
  Vec2 push;
};

class KnockBackTest : public ContactDamageTest,
                      public ::testing::WithParamInterface<DamagePushCase> {};

// The push replaces the hero's velocity. Sideways it points away from the bush, with his speed
// held between 10 and 15: 3 becomes 10 and 20 becomes 15. Upwards it is his own vertical speed
// reversed and held between 5 and 15: -12 becomes 12, -30 becomes 15, and standing still gives -5.
TEST_P(KnockBackTest, PushesTheHeroAwayAndTurnsHisVerticalMotionRound) {
  const DamagePushCase& c = GetParam();
  LoadThorns(R"("DamageToPlayer": 10)");
  Hero().velocity = {c.velocity.x, c.velocity.y, 0};
  MoveHero(20 + c.heroOffset.x, 0.5f + c.heroOffset.y);
  EXPECT_EQ(Hero().velocity.x, c.push.x);
  EXPECT_EQ(Hero().velocity.y, c.push.y);
  EXPECT_EQ(Hero().Health, 990);
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, KnockBackTest,
    ::testing::Values(DamagePushCase{"SlowOnTheRight", {3, 0}, {0.3f, 0}, {10, -5}},
                      DamagePushCase{"FastOnTheRight", {20, 0}, {0.3f, 0}, {15, -5}},
                      DamagePushCase{"SlowOnTheLeft", {3, 0}, {-0.3f, 0}, {-10, -5}},
                      DamagePushCase{"FastLeftwardsOnTheLeft", {-20, 0}, {-0.3f, 0}, {-15, -5}},
                      DamagePushCase{"RightOnTopOfItCountsAsRight", {0, 0}, {0, 0}, {10, -5}},
                      // Not killable on the head: a fall onto it bounces the hero and hurts.
                      DamagePushCase{"FallingAt12", {0, -12}, {0.3f, 0.3f}, {10, 12}},
                      DamagePushCase{"FallingFast", {0, -30}, {0.3f, 0.3f}, {10, 15}},
                      DamagePushCase{"Rising", {0, 8}, {0.3f, 0}, {10, -8}}),
    [](const auto& info) { return std::string(info.param.what); });

struct HeadCase {
  const char* what;
  float heroY;  // the bush stands at 0.5
  bool receiver;
  bool landed;
};

class LandingTest : public ContactDamageTest, public ::testing::WithParamInterface<HeadCase> {};

// Landing needs the hero's height to be above that of the bush: 0.51 against 0.5 lands, an equal
// 0.5 does not. A landing gives him the configured push and passes the head damage to whatever on
// the bush can take it; otherwise he is hurt and knocked back.
TEST_P(LandingTest, OnlyAHeroStrictlyHigherLandsOnItsHead) {
  const HeadCase& c = GetParam();
  LoadThorns(R"("DamageToPlayer": 10, "canBeKillOnHead": true, "damageOnHead": 7,
                "pushPlayer": [2, 14])",
             c.receiver ? R"(, {"type": "DamageProbe"})" : "");
  Hero().velocity = {0, -4, 0};
  MoveHero(20.2f, c.heroY);
  // Null in the case without a receiver, where the landing must work all the same.
  auto* probe = Find("Thorns")->GetComponent<DamageProbe>();
  if (c.landed) {
    EXPECT_EQ(Hero().velocity.x, 2);
    EXPECT_EQ(Hero().velocity.y, 14);
    EXPECT_EQ(Hero().Health, 1000) << "the hero is not hurt";
  } else {
    // His fall of 4 is reversed and then raised to the least vertical push of 5.
    EXPECT_EQ(Hero().velocity.y, 5) << "knocked back instead";
    EXPECT_EQ(Hero().Health, 990);
  }
  if (probe) {
    EXPECT_EQ(probe->hits, c.landed ? 1 : 0);
    if (c.landed) {
      EXPECT_EQ(probe->lastDamage, 7);
      EXPECT_EQ(probe->lastForce, Vec2(0, 0));
      EXPECT_EQ(probe->lastInstigator, Find("Thorns"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Heads, LandingTest,
                         ::testing::Values(HeadCase{"FromAbove", 0.51f, true, true},
                                           HeadCase{"SameHeight", 0.5f, true, false},
                                           HeadCase{"Below", 0.2f, true, false},
                                           HeadCase{"FromAboveWithNothingToHurt", 1, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ContactDamageTest, AOneHitHazardGoesAfterHurtingTheHeroOnceLeavingItsEffect) {
  // A damage interval of 0 rules out the timer as the reason why the second collider does no harm.
  LoadThorns(R"("DamageToPlayer": 10, "rateDamage": 0, "isDestroyWhenHitPlayer": true,
                "DestroyFx": "../tests/fixtures/pickups/Shard.json")");
  // This reference turns false once the object is destroyed, where a plain pointer would dangle.
  Ref<GameObject> bush = Find("Thorns");
  Hero().Object()->AddComponent<CircleCollider2D>()->radius = 0.3f;
  MoveHero(20.3f, 0.5f);
  // Destruction is carried out at the end of a frame, so one more has to pass before the bush is
  // gone.
  engine.Frame();
  EXPECT_FALSE(bush);
  EXPECT_EQ(Hero().Health, 990) << "the second collider touching in the same step is not hurt";
  ASSERT_EQ(CountNamed("Shard(Clone)"), 1);
  EXPECT_EQ(Find("Shard(Clone)")->transform().Position(), Vec3(20, 0.5f, 0));
}

}  // namespace
}  // namespace fen::game::testing
