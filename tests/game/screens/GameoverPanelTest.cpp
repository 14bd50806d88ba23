/*
 * Checks what the game-over panel shows after a death: the lives counting down, then either the
 * ordinary buttons or the start-over choice, and the Next button. Each test first reaches play and
 * stores its lives or progress values, then calls Die, which returns only after the panel is up.
 * The timings that follow therefore start about a tenth of a second into the showing.
 */
#include "engine/components/Animator.h"
#include "engine/core/Engine.h"
#include "game/flow/GlobalValue.h"
#include "game/screens/MenuManager.h"
#include "tests/game/screens/LevelScreenTest.h"

namespace fen::game::testing {
namespace {

struct CountDownCase {
  int livesBefore;
  const char* first;
  const char* after;
  bool livesLeft;
};

class GameoverCountDownTest : public LevelScreenTest,
                              public ::testing::WithParamInterface<CountDownCase> {};

TEST_P(GameoverCountDownTest, ShowsTheOldCountThenTheNewOneASecondLater) {
  const CountDownCase& c = GetParam();
  StartPlaying();
  Prefs::SetInt("Lives", c.livesBefore);
  Die();
  Animator* anim = Find("/Canvas/Gameover/Lives")->GetComponent<Animator>();
  EXPECT_EQ(TextOf("/Canvas/Gameover/Lives"), c.first);
  EXPECT_FALSE(Shown("/Canvas/Gameover/Buttons"));
  // Die leaves the panel about 0.1 s old, so this stops near 0.95 s, just short of the change; the
  // next 0.15 s carries it past one second.
  RunSeconds(0.85);
  EXPECT_EQ(TextOf("/Canvas/Gameover/Lives"), c.first);
  EXPECT_TRUE(anim->IsInState("Idle"));
  RunSeconds(0.15);
  EXPECT_EQ(TextOf("/Canvas/Gameover/Lives"), c.after);
  EXPECT_TRUE(anim->IsInState("Counted")) << "the \"live\" trigger";
  EXPECT_EQ(Shown("/Canvas/Gameover/Buttons"), c.livesLeft);
  EXPECT_EQ(Shown("/Canvas/Gameover/StartOver"), !c.livesLeft);
}

INSTANTIATE_TEST_SUITE_P(Lives, GameoverCountDownTest,
                         ::testing::Values(CountDownCase{3, "03", "02", true},
                                           CountDownCase{2, "02", "01", true},
                                           CountDownCase{1, "01", "00", false}),
                         [](const auto& info) { return TestName("From", info.param.first); });

TEST_F(LevelScreenTest, EveryShowingCountsDownAgain) {
  StartPlaying();
  Die();
  RunSeconds(1.1);
  EXPECT_EQ(TextOf("/Canvas/Gameover/Lives"), "02");
  MenuManager::Instance->GotoCheckPoint();
  Step();
  // The second showing begins with the 02 the first one ended on, and the buttons visible at its
  // end must be hidden again.
  Die();
  EXPECT_EQ(TextOf("/Canvas/Gameover/Lives"), "02");
  EXPECT_FALSE(Shown("/Canvas/Gameover/Buttons"));
  RunSeconds(1.1);
  EXPECT_EQ(TextOf("/Canvas/Gameover/Lives"), "01");
  EXPECT_TRUE(Shown("/Canvas/Gameover/Buttons"));
}

struct NextCase {
  int levelPlaying;
  int worldKey;  // -1: not stored
  bool nextShown;
};

class GameoverNextTest : public LevelScreenTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(GameoverNextTest, OffersTheNextLevelOnlyWhenItIsReached) {
  const NextCase& c = GetParam();
  StartPlaying();
  GlobalValue::worldPlaying = 1;
  GlobalValue::levelPlaying = c.levelPlaying;
  // The key is the world number as text, so "1" belongs to worldPlaying 1. Next needs a stored
  // value above the level played: with level 2, a key of 2 hides it and 5 shows it.
  if (c.worldKey >= 0) Prefs::SetInt("1", c.worldKey);
  Die();
  EXPECT_EQ(Shown("/Canvas/Gameover/Next"), c.nextShown);
}

INSTANTIATE_TEST_SUITE_P(
    WorldKey, GameoverNextTest,
    ::testing::Values(NextCase{1, -1, false}, NextCase{1, 1, false}, NextCase{1, 2, true},
                      NextCase{2, 2, false}, NextCase{2, 5, true}),
    [](const auto& info) {
      // gtest requires unique parameter names; level 1 occurs three times, so the key is part of
      // the name.
      return TestName("Level", std::to_string(info.param.levelPlaying), "Key",
                      info.param.worldKey < 0 ? "None" : std::to_string(info.param.worldKey));
    });

}  // namespace
}  // namespace fen::game::testing
