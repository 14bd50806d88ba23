/*
 * Checks the level countdown by running frames of a loaded level and reading the level manager's
 * timer. StartPlaying loads the level, lets half a second pass and starts the game; from then on
 * the timer drops from 120 by one for each second of game time. Tests that need an exact value
 * stop on it with RunUntilTimer, while several run 2.5 seconds, half-way between two ticks, so
 * that a frame more or less changes nothing.
 */
#include "tests/game/flow/LevelFixture.h"

namespace fen::game::testing {
namespace {

class CountdownTest : public LevelTest {
 protected:
  void StartPlaying() {
    LoadLevel();
    RunSeconds(0.5);
    Gm().StartGame();
  }
  // Runs until the timer shows `value`; the sound of that tick is still playing then.
  bool RunUntilTimer(int value, double maxSeconds) {
    return RunUntil([&] { return Lm().currentTimer == value; }, maxSeconds);
  }
};

TEST_F(CountdownTest, NothingCountsBeforePlayStarts) {
  LoadLevel();
  RunSeconds(3);
  EXPECT_EQ(Lm().currentTimer, 120);
}

TEST_F(CountdownTest, TicksOncePerSecondWithTheLowTimeSoundAndTimeUpKills) {
  StartPlaying();
  auto* menu = AddFake<FakeLevelScreens>("Menu");
  // RunSeconds rounds to whole frames: 0.99 s is 59 frames and 0.02 s is 1, so the first tick must
  // fall on the 60th.
  RunSeconds(0.99);
  EXPECT_EQ(Lm().currentTimer, 120);
  RunSeconds(0.02);
  EXPECT_EQ(Lm().currentTimer, 119);
  ASSERT_TRUE(RunUntilTimer(61, 60));
  EXPECT_EQ(CountSounds("TimeLow"), 0);
  ASSERT_TRUE(RunUntilTimer(60, 1.1));
  EXPECT_EQ(CountSounds("TimeLow"), 1);
  ASSERT_TRUE(RunUntilTimer(1, 60));
  EXPECT_EQ(Gm().State, GameState::Playing);
  ASSERT_TRUE(RunUntilTimer(0, 1.1));
  EXPECT_EQ(CountSounds("TimeUp"), 1);
  EXPECT_EQ(Gm().State, GameState::Dead);
  EXPECT_FALSE(Hero().isPlaying);
  EXPECT_EQ(menu->gameOvers, 1);
  EXPECT_EQ(Prefs::GetInt("Lives", -1), 2);
  RunSeconds(3);
  EXPECT_EQ(Lm().currentTimer, 0) << "the chain has ended";
  EXPECT_EQ(menu->gameOvers, 1);
}

TEST_F(CountdownTest, PauseFreezesIt) {
  StartPlaying();
  RunSeconds(2.5);
  EXPECT_EQ(Lm().currentTimer, 118);
  // Frames still run at time scale 0, but game time stands at 2.5 s; the tick due at 3 s comes
  // only after the scale is back at 1.
  Time::SetTimeScale(0);
  RunSeconds(5);
  EXPECT_EQ(Lm().currentTimer, 118);
  Time::SetTimeScale(1);
  RunSeconds(1);
  EXPECT_EQ(Lm().currentTimer, 117);
}

struct HoldCase {
  const char* name;
  bool animatorOff = false;
  bool timerStop = false;
};

class CountdownHoldTest : public CountdownTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(CountdownHoldTest, HeldTimerKeepsTickingAndRepeatsTheLowTimeSound) {
  StartPlaying();
  Lm().currentTimer = Lm().alarmTimeLess;
  if (GetParam().animatorOff) Hero().anim->SetEnabled(false);
  Gm().timerStop = GetParam().timerStop;
  // Each round waits for the sound and then for its end; otherwise one long sound would count for
  // the next round too.
  for (int second = 0; second < 3; ++second) {
    ASSERT_TRUE(RunUntil([&] { return CountSounds("TimeLow") > 0; }, 1.1)) << second;
    EXPECT_EQ(Lm().currentTimer, 60);
    RunUntil([&] { return CountSounds("TimeLow") == 0; }, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Holds, CountdownHoldTest,
                         ::testing::Values(HoldCase{.name = "AnimatorOff", .animatorOff = true},
                                           HoldCase{.name = "TimerStop", .timerStop = true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountdownTest, FinishEndsTheChain) {
  StartPlaying();
  RunSeconds(2.5);
  Gm().GameFinish();
  RunSeconds(3);
  EXPECT_EQ(Lm().currentTimer, 118);
}

TEST_F(CountdownTest, EveryStartRunsAChainOfItsOwn) {
  StartPlaying();
  Gm().StartGame();
  // Two chains tick twice each in 2.5 seconds: 120 - 2 * 2 = 116.
  RunSeconds(2.5);
  EXPECT_EQ(Lm().currentTimer, 116);
}

}  // namespace
}  // namespace fen::game::testing
