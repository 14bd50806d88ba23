// Platforms carrying and pushing passengers. A platform is 3 x 0.5 centred on the origin (top
// at 0.25, sides at +-1.5); passengers are 1 x 1 boxes with their own mover.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/components/BoxCollider2D.h"
#include "game/flow/GameManager.h"
#include "tests/game/platforms/PlatformTestSupport.h"

namespace fen::game::testing {
namespace {

constexpr float kTop = 0.25f;
constexpr float kSide = 1.5f;
constexpr float kSkin = 0.015f;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

class PassengerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Load();
  }
  // Runs frames and checks that the passenger moved exactly as far as the platform each time.
  void ExpectCarried(const PlatformController* platform, const Controller2D* passenger,
                     int frames) {
    for (int i = 0; i < frames; ++i) {
      Vec3 p0 = At(platform), q0 = At(passenger);
      engine.Frame();
      Vec3 moved = At(platform) - p0;
      ASSERT_GT(std::fabs(moved.x) + std::fabs(moved.y), 0.01f) << "frame " << i;
      ExpectNear(At(passenger) - q0, moved, "frame " + std::to_string(i));
    }
  }
};

TEST_F(PassengerTest, ARisingPlatformLiftsItsRiderAndTakesItAlongSideways) {
  auto* platform = Platform({0, 0}, {3, 0.5f}, {{{0, 0, 0}, {3, 3, 0}}});
  auto* rider = Passenger("Rider", {0, kTop + 0.5f}, {1, 1});
  // Every one of the four upward rays finds the rider; it must still move only once.
  ExpectCarried(platform, rider, 30);
  EXPECT_TRUE(rider->collisions.below);
}

struct RideCase {
  const char* name;
  Vec3 to;
};
void PrintTo(const RideCase& c, std::ostream* os) {
  *os << c.name;
}

class RideTest : public PassengerTest, public ::testing::WithParamInterface<RideCase> {};

// The rider collides with platforms: moved before its platform went down, its own mover
// would stop it on the platform still in the old place.
TEST_P(RideTest, ARiderOfAPlatformGoingDownOrSidewaysMovesWithItAfterIt) {
  auto* platform = Platform({0, 0}, {3, 0.5f}, {{{0, 0, 0}, GetParam().to}});
  auto* rider = Passenger("Rider", {0, kTop + 0.5f}, {1, 1}, {"Platform"});
  ExpectCarried(platform, rider, 30);
  EXPECT_TRUE(rider->collisions.below);
}

INSTANTIATE_TEST_SUITE_P(Directions, RideTest,
                         ::testing::Values(RideCase{"Down", {0, -3, 0}},
                                           RideCase{"Sideways", {3, 0, 0}},
                                           RideCase{"BackSideways", {-3, 0, 0}},
                                           RideCase{"DownAndBack", {-3, -3, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

class ShoveTest : public PassengerTest, public ::testing::WithParamInterface<float> {};

TEST_P(ShoveTest, APlatformShovesWhatIsInItsWayAndPressesItDownALittle) {
  const float dir = GetParam();
  auto* platform = Platform({0, 0}, {3, 0.5f}, {{{0, 0, 0}, {3 * dir, 0, 0}}});
  const float gap = 0.12f;
  auto* box = Passenger("Box", {dir * (kSide + gap + 0.5f), 0}, {1, 1});
  Vec3 start = At(box);
  int pushes = 0;
  for (int i = 0; i < 40; ++i) {
    Vec3 before = At(box);
    engine.Frame();
    if (At(box).x == before.x) {
      ASSERT_EQ(pushes, 0) << "left behind after being pushed, frame " << i;
      continue;
    }
    ++pushes;
    // Pushed by the rest of the way, so it ends touching the platform's leading side.
    EXPECT_NEAR(dir * (At(box).x - 0.5f * dir), dir * (At(platform).x + kSide * dir), 1e-4)
        << "frame " << i;
    EXPECT_NEAR(At(box).y - before.y, -kSkin, 1e-6) << "frame " << i;
  }
  EXPECT_GE(pushes, 35);
  EXPECT_NEAR(At(box).y, start.y - kSkin * float(pushes), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(BothWays, ShoveTest, ::testing::Values(1.0f, -1.0f),
                         [](const auto& info) { return info.param > 0 ? "Right" : "Left"; });

TEST_F(PassengerTest, APassengerFoundByTwoSearchesIsMovedOnlyOnce) {
  // An L-shaped passenger: its main box rides on the platform, a second box hangs just off
  // the platform's right side, where the sideways search finds it too.
  auto* platform = Platform({0, 0}, {3, 0.5f}, {{{0, 0, 0}, {3, 3, 0}}});
  GameObject* l = Box("L", "Player", {1, kTop + 0.5f}, {1, 1});
  auto* hook = l->AddComponent<BoxCollider2D>();
  hook->size = {0.4f, 0.4f};
  hook->offset = {kSide + 0.01f + 0.2f - 1, -0.6f};
  auto* mover = l->AddComponent<Controller2D>();
  l->SetActive(true);
  ExpectCarried(platform, mover, 20);
}

TEST_F(PassengerTest, OnlyPassengersOnTheMaskWithAMoverAreCarried) {
  auto* platform = Platform({0, 0}, {3, 0.5f}, {{{0, 0, 0}, {0, 3, 0}}});
  GameObject* crate = Box("Crate", "Player", {-0.8f, kTop + 0.5f}, {1, 1});
  crate->SetActive(true);
  GameObject* enemy = Box("Enemy", "Enemies", {0.8f, kTop + 0.5f}, {1, 1});
  enemy->AddComponent<Controller2D>();
  enemy->SetActive(true);
  Vec3 crateAt = crate->transform().Position(), enemyAt = enemy->transform().Position();
  engine.RunFrames(30);
  EXPECT_GT(At(platform).y, 0.5f);
  EXPECT_EQ(crate->transform().Position(), crateAt);
  EXPECT_EQ(enemy->transform().Position(), enemyAt);
}

// The hero with his own gravity on a lift that rises 3, waits 0.5 s, sinks 3, waits, ...
TEST_F(PlatformTest, TheHeroRidesALiftUpAndDownStandingOnItAndNeverInsideIt) {
  Load("ride.json");
  engine.Frame();
  ASSERT_NE(GameManager::Instance, nullptr);
  GameManager::Instance->State = GameState::Playing;
  GameObject* hero = Find("/Hero");
  auto* mover = hero->GetComponent<Controller2D>();
  GameObject* lift = Find("/Lift");
  int rising = 0, sinking = 0;
  for (int i = 0; i < 360; ++i) {
    float liftY = lift->transform().Position().y;
    engine.Frame();
    float moved = lift->transform().Position().y - liftY;
    rising += moved > 0;
    sinking += moved < 0;
    float gap = (hero->transform().Position().y - 0.5f) - (lift->transform().Position().y + kTop);
    ASSERT_GE(gap, -1e-4f) << "inside the lift at frame " << i;
    ASSERT_LE(gap, 1e-3f) << "left behind at frame " << i;
    ASSERT_TRUE(mover->collisions.below) << "frame " << i;
  }
  EXPECT_GT(rising, 100);
  EXPECT_GT(sinking, 100);
}

}  // namespace
}  // namespace fen::game::testing
