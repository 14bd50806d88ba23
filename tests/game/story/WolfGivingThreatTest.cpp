/*
 * Plays the end of the park level in a small scene and checks the wolf's part in it: the wait for
 * the bunny's thanks, the walk to the left, the threat and the finish of the level. WolfTest loads
 * the scene, starts the game and gives the manager a recognisable score. A test then starts the
 * chain with FlagThanks, or calls Walking() to skip the thank-you line, and runs frames until a
 * flag of the wolf or the manager changes. Two parameterised suites vary the wolf's starting x and
 * the state of the game manager.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/game/story/StoryFixture.h"

namespace fen::game::testing {
namespace {

class WolfTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    LoadEnding();
    Gm().StartGame();
    // PointsStored looks for this number, so it has to be in place before the wolf can finish the
    // level.
    Gm().Point = 1234;
  }
  bool Finished() { return Gm().State == GameState::Finish; }
  // GameFinish stores the points; nothing else here does.
  bool PointsStored() { return Gm().SavedPoints() == 1234; }
  int MenuFinishes() {
    auto* menu = engine.GetScene().FindObjectOfType<FakeLevelScreens>();
    return menu ? menu->finishes : 0;
  }
  void AddScreens() {
    engine.GetScene().CreateObject("MenuManager")->AddComponent<FakeLevelScreens>();
  }
};

TEST_F(WolfTest, WaitsForTheEndOfTheThanksInUnscaledTime) {
  FlagThanks();
  // Paused: the line still plays out, but the walk covers no ground.
  Time::SetTimeScale(0);
  // SecondsUntil counts frames, not scaled time, so it goes on measuring while the time scale is
  // 0.
  double sent = SecondsUntil([&] { return Wolf().isWalking; }, 3);
  EXPECT_NEAR(sent, kThanksLength, 2 * kFrame);
  EXPECT_TRUE(WolfBool("walk"));
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(WolfX(), 10);

  Time::SetTimeScale(1);
  RunSeconds(1);
  // One second at three units a second leads from 10 to 7; 0.06 leaves room for about one frame's
  // step, 3 / 60 = 0.05.
  EXPECT_NEAR(WolfX(), 7, 0.06);
}

TEST_F(WolfTest, DoesNotMoveBeforeTheBunnyHasThanked) {
  RunSeconds(2);
  EXPECT_FALSE(Wolf().isWalking);
  EXPECT_FLOAT_EQ(WolfX(), 10);
  FlagThanks();
  RunSeconds(kThanksLength - 0.1);
  EXPECT_FALSE(Wolf().isWalking);
  EXPECT_FLOAT_EQ(WolfX(), 10);
}

struct WalkCase {
  const char* name;
  float startX;
  double secondsToTalk;  // after Walking()
  float stopMin, stopMax;
};

class WolfWalkTest : public WolfTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WolfWalkTest, WalksLeftAtThreeUnitsPerSecondUntilWithinOneOfTheBunny) {
  const WalkCase& c = GetParam();
  Wolf().transform().SetPosition({c.startX, 0.5f, 0});
  Wolf().Walking();
  double talked = SecondsUntil([&] { return Wolf().isTalking; }, 10);
  EXPECT_NEAR(talked, c.secondsToTalk, 2 * kFrame);
  EXPECT_GE(WolfX(), c.stopMin);
  EXPECT_LE(WolfX(), c.stopMax);
  EXPECT_FALSE(Wolf().isWalking);
  EXPECT_FLOAT_EQ(Wolf().transform().Position().y, 0.5f);
}

// The time is the way to x 1 divided by the speed: (10 - 1) / 3 = 3 s, and 0.5 / 3 s plus a frame
// from 1.5. The wolf may overshoot by one frame's step, hence the lower bound of 1 - 3 * kFrame.
// From 0.5 and -4 it talks in the first frame without moving.
INSTANTIATE_TEST_SUITE_P(Starts, WolfWalkTest,
                         ::testing::Values(WalkCase{"FarRight", 10, 3, 1 - 3 * kFrame, 1},
                                           WalkCase{"JustOutOfReach", 1.5f, 0.5 / 3 + kFrame,
                                                    1 - 3 * kFrame, 1},
                                           WalkCase{"AlreadyClose", 0.5f, kFrame, 0.5f, 0.5f},
                                           WalkCase{"LeftOfTheBunny", -4, kFrame, -4, -4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WolfTest, ThreatensWithBubbleSorryAnimationAndItsLine) {
  Wolf().Walking();
  ASSERT_GT(SecondsUntil([&] { return Wolf().isTalking; }, 5), 0);
  EXPECT_TRUE(Shown("/Wolf/Bubble"));
  EXPECT_FALSE(WolfBool("walk"));
  EXPECT_TRUE(WolfBool("sorry"));
  EXPECT_EQ(CountSounds("threat"), 1);
  EXPECT_FALSE(Wolf().isIdle);
}

TEST_F(WolfTest, TheLevelFinishesOnlyWhenTheThreatHasEnded) {
  AddScreens();
  // At x 1 the wolf is already close enough, so no walk lies between the thanks and the threat.
  Wolf().transform().SetPosition({1, 0.5f, 0});
  FlagThanks();
  RunSeconds(kThanksLength + 0.1);
  ASSERT_TRUE(Wolf().isTalking);
  EXPECT_FALSE(Finished());

  double finished = SecondsUntil([&] { return Finished(); }, 5);
  EXPECT_NEAR(finished, kThreatLength - 0.1, 3 * kFrame);
  EXPECT_TRUE(PointsStored());
  EXPECT_FALSE(Shown("/Wolf/Bubble"));
  EXPECT_TRUE(Wolf().isIdle);
  EXPECT_FALSE(WolfBool("walk"));
  EXPECT_FALSE(WolfBool("sorry"));

  // The finish screen comes a second later, once, however long the wolf stands there.
  RunSeconds(3);
  EXPECT_EQ(MenuFinishes(), 1);
}

struct FinishCase {
  const char* name;
  std::function<void(GameManager&)> prepare;
  bool finishes;
};

class WolfFinishTest : public WolfTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(WolfFinishTest, FinishesThroughAnActiveGameManagerNotYetFinished) {
  const FinishCase& c = GetParam();
  c.prepare(Gm());
  Wolf().transform().SetPosition({1, 0.5f, 0});
  Wolf().Walking();
  RunSeconds(kThreatLength + 0.2);
  EXPECT_TRUE(Wolf().isIdle) << "the wolf goes idle either way";
  // The stored points decide here, not the state, because the AlreadyFinished case has the Finish
  // state before the wolf talks.
  EXPECT_EQ(PointsStored(), c.finishes);
}

INSTANTIATE_TEST_SUITE_P(
    Managers, WolfFinishTest,
    ::testing::Values(
        FinishCase{"Playing", [](GameManager&) {}, true},
        FinishCase{"AlreadyFinished", [](GameManager& gm) { gm.State = GameState::Finish; }, false},
        FinishCase{"Inactive", [](GameManager& gm) { gm.Object()->SetActive(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WolfTest, WithTheBunnyGoneTheWolfThreatensWhereItStands) {
  engine.GetScene().Destroy(Bunny().Object());
  engine.Frame();
  ASSERT_EQ(Rabbit::Instance, nullptr);
  Wolf().Walking();
  engine.Frame();
  EXPECT_TRUE(Wolf().isTalking);
  EXPECT_FLOAT_EQ(WolfX(), 10);
  RunSeconds(kThreatLength + 0.1);
  EXPECT_TRUE(Finished());
}

}  // namespace
}  // namespace fen::game::testing
