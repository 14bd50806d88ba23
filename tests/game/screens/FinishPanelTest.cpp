/*
 * Opens the finish panel in a loaded level, steps it frame by frame and reads back its texts,
 * sounds and buttons. FinishWith fixes the remaining time and the points before the panel comes
 * up; each frame then turns one second into one point with one tick sound, until the buttons and
 * the hero's speech follow. RunToFirstTick lines a test up with the count, so later steps can be
 * matched to exact ticks. The bunny scene tests reach the panel through managers carried over from
 * World 1-2 instead.
 */
#include "engine/core/Engine.h"
#include "game/screens/MenuManager.h"
#include "game/screens/Menu_Gamefinish.h"
#include "tests/game/screens/LevelScreenTest.h"

namespace fen::game::testing {
namespace {

class FinishPanelTest : public LevelScreenTest {
 protected:
  // A level finished with `seconds` left and `points` held; the panel comes up.
  void FinishWith(int seconds, int points, const std::string& scene = "World 1-1",
                  int buildIndex = 1) {
    StartPlaying(scene, buildIndex);
    // Set after StartPlaying has loaded the level and with no frame before Gamefinish, so the
    // running countdown cannot take a second off first.
    Lm().currentTimer = seconds;
    Gm().Point = points;
    MenuManager::Instance->Gamefinish();
    ASSERT_TRUE(Shown("/Canvas/Finish"));
  }
  // The skip button of the panel.
  void PressSkip() {
    auto* panel = engine.GetScene().FindObjectOfType<Menu_Gamefinish>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(CallOperation(*panel, "StopCoruntine"));
  }
  std::string Score() { return TextOf("/Canvas/Finish/Score"); }
  std::string Timer() { return TextOf("/Canvas/Finish/Timer"); }
  bool ButtonsShown() { return Shown("/Canvas/Finish/Buttons"); }
  bool SpeechShown() {
    bool hero = Shown("/Canvas/Finish/HeroSpeaks");
    // A non-fatal check, because gtest's ASSERT macros return without a value and so do not
    // compile in a function returning bool.
    EXPECT_EQ(hero, Shown("/Canvas/Finish/Voice")) << "the picture and the text go together";
    return hero;
  }
  // Runs frames until the first tick of the count has shown.
  void RunToFirstTick() {
    ASSERT_TRUE(RunUntil([&] { return !Score().empty(); }, 0.5));
  }
};

TEST_F(FinishPanelTest, ThirtySevenSecondsCountOnePerFrameInto1237) {
  FinishWith(37, 1200);
  EXPECT_FALSE(ButtonsShown());
  RunToFirstTick();
  EXPECT_FALSE(Shown("/Music")) << "the level's music object is hidden";
  EXPECT_EQ(Score(), "0001201");
  EXPECT_EQ(Timer(), "036");
  // The first tick is already on screen, so the loop starts at 2. The totals keep four digits up
  // to 1237, so three fixed zeros fill the seven places.
  for (int tick = 2; tick <= 37; ++tick) {
    Step();
    ASSERT_EQ(Score(), "000" + std::to_string(1200 + tick)) << "tick " << tick;
    ASSERT_FALSE(ButtonsShown());
  }
  EXPECT_EQ(Timer(), "000");
  EXPECT_EQ(Heard("FinishTick"), 37);
  Step();
  EXPECT_TRUE(ButtonsShown());
  RunSeconds(1);
  EXPECT_EQ(Score(), "0001237");
  EXPECT_EQ(Heard("FinishTick"), 37);
  EXPECT_EQ(Gm().Point, 1200) << "the time bonus is for show";
}

TEST_F(FinishPanelTest, NoTimeLeftShowsTheButtonsOnTheFirstStepWithoutATick) {
  FinishWith(0, 1200);
  Step(2);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(Heard("FinishTick"), 0);
  EXPECT_EQ(Score(), "") << "nothing was counted";
}

TEST_F(FinishPanelTest, TheSkipShowsThePointsCountedSoFarAndStops) {
  FinishWith(37, 1200);
  RunToFirstTick();
  // One tick seen plus nine frames makes ten: 1200 + 10 = 1210 points, and 37 - 10 = 27 seconds
  // left.
  Step(9);
  ASSERT_EQ(Heard("FinishTick"), 10);
  PressSkip();
  EXPECT_EQ(Score(), "0001210");
  EXPECT_TRUE(ButtonsShown());
  RunSeconds(1);
  EXPECT_EQ(Score(), "0001210");
  EXPECT_EQ(Timer(), "027");
  EXPECT_EQ(Heard("FinishTick"), 10);
}

TEST_F(FinishPanelTest, TheGameManagersFinishBringsThePanelASecondLater) {
  StartPlaying();
  Lm().currentTimer = 5;
  Gm().Point = 40;
  Gm().GameFinish();
  RunSeconds(0.95);
  EXPECT_FALSE(Shown("/Canvas/Finish"));
  RunSeconds(0.1);
  ASSERT_TRUE(Shown("/Canvas/Finish"));
  RunSeconds(0.5);
  EXPECT_EQ(Score(), "0000045");
  EXPECT_TRUE(ButtonsShown());
}

TEST_F(FinishPanelTest, World12KeepsItsScoreForTheRecord) {
  FinishWith(3, 900, "World 1-2", 2);
  Step();
  EXPECT_EQ(Prefs::GetInt("SCORE", -1), 900);
  // The key written by the first half has to go, or HasKey below would find it again.
  Prefs::DeleteAll();
  FinishWith(3, 900);
  Step();
  EXPECT_FALSE(Prefs::HasKey("SCORE")) << "no other level writes it";
}

TEST_F(FinishPanelTest, TheBunnySceneCountsTheCaveScoreWith200SecondsAndItsButtonsAtOnce) {
  Prefs::SetInt("Level2SCORE", 500);
  GoToBunnyScene();
  MenuManager::Instance->Gamefinish();
  EXPECT_TRUE(Shown("/Canvas/Finish/Next"));
  Step();
  EXPECT_TRUE(ButtonsShown());
  // 200 ticks at one a frame fit into 201 sixtieths of a second: 500 + 200 = 700.
  RunSeconds(201.0 / 60);
  EXPECT_EQ(TextOf("/Canvas/Finish/Score"), "0000700");
  EXPECT_EQ(TextOf("/Canvas/Finish/Timer"), "000");
}

TEST_F(FinishPanelTest, TheBunnySceneStoresTheCoinsOfTheLevelThatEndedInTheCave) {
  LoadLevel("World 1-2", 2);
  Step();
  Gm().Coin = 42;
  SceneManager::LoadSceneAsync(5);
  ASSERT_EQ(FinishLoad(), "BunnyScene");
  // Rules out a store on the way into the scene, so the 42 found below comes from the finish.
  EXPECT_NE(Prefs::GetInt("Coins", -1), 42);
  MenuManager::Instance->Gamefinish();
  Step();
  EXPECT_EQ(Prefs::GetInt("Coins", -1), 42);
}

TEST_F(FinishPanelTest, TheLastLevelOfAWorldHidesItsNextButton) {
  StartPlaying();
  Lm().isLastLevelOfWorld = true;
  MenuManager::Instance->Gamefinish();
  EXPECT_FALSE(Shown("/Canvas/Finish/Next"));
}

struct SpeechCase {
  const char* scene;
  int buildIndex;
  bool atOnce;  // with the buttons, or a step later
};

class FinishSpeechTest : public FinishPanelTest,
                         public ::testing::WithParamInterface<SpeechCase> {};

TEST_P(FinishSpeechTest, TheHeroSpeaksAfterTheCount) {
  const SpeechCase& c = GetParam();
  FinishWith(3, 0, c.scene, c.buildIndex);
  // Stops on the very frame the buttons appear; a later stop would hide the one-frame delay that
  // atOnce tells apart.
  ASSERT_TRUE(RunUntil([&] { return ButtonsShown(); }, 1));
  EXPECT_EQ(SpeechShown(), c.atOnce);
  Step();
  EXPECT_TRUE(SpeechShown());
}

TEST_P(FinishSpeechTest, TheHeroSpeaksAfterTheSkip) {
  const SpeechCase& c = GetParam();
  FinishWith(30, 0, c.scene, c.buildIndex);
  RunToFirstTick();
  // No frame runs between the skip and the next check, so here atOnce means within the skip call
  // itself.
  PressSkip();
  EXPECT_EQ(SpeechShown(), c.atOnce);
  Step();
  EXPECT_TRUE(SpeechShown());
}

INSTANTIATE_TEST_SUITE_P(Levels, FinishSpeechTest,
                         ::testing::Values(SpeechCase{"World 1-1", 1, false},
                                           SpeechCase{"World 1-5", 7, true}),
                         [](const auto& info) { return TestName(info.param.scene); });

}  // namespace
}  // namespace fen::game::testing
