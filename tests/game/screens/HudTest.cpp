/*
 * Checks the texts the level screens build from game state: the HUD counters, the start screen's
 * lives, level and tasks lines, and floating texts. The HUD tests write values straight into the
 * managers and the store, run one frame, then read the labels back. The bunny scene test does the
 * reverse and switches labels on to see them hidden again. The tasks line is tested as a plain
 * static function, with no scene loaded.
 */
#include "engine/core/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/screens/Menu_StartScreen.h"
#include "tests/game/screens/LevelScreenTest.h"

namespace fen::game::testing {
namespace {

struct HudCase {
  const char* name;
  int point, coin, timer, bullet, lives, trash, target;
  const char *score, *coins, *time, *bullets, *livesShown, *trashShown;
};

class HudTest : public LevelScreenTest, public ::testing::WithParamInterface<HudCase> {};

TEST_P(HudTest, ShowsTheCountersInTheirPatterns) {
  const HudCase& c = GetParam();
  StartPlaying();
  Gm().Point = c.point;
  Gm().Coin = c.coin;
  Gm().Bullet = c.bullet;
  Gm().trashCount = c.trash;
  Gm().trashToCollect = c.target;
  Lm().currentTimer = c.timer;
  Prefs::SetInt("Lives", c.lives);
  // The labels are compared after this single frame, so the HUD has to pick up all seven values at
  // once.
  Step();
  EXPECT_EQ(TextOf("/Canvas/GUI/Score"), c.score);
  EXPECT_EQ(TextOf("/Canvas/GUI/Coins"), c.coins);
  EXPECT_EQ(TextOf("/Canvas/GUI/Timer"), c.time);
  EXPECT_EQ(TextOf("/Canvas/GUI/Bullets"), c.bullets);
  EXPECT_EQ(TextOf("/Canvas/GUI/Lives"), c.livesShown);
  EXPECT_EQ(TextOf("/Canvas/GUI/Trash"), c.trashShown);
  EXPECT_EQ(TextOf("/Canvas/GUI/Bag"), "bags") << "the litter picture's caption is scene data";
}

// The widths are minimums: the score pads to seven digits, the timer to three and the coins to
// two, while 12345678 and 123 stay whole. A minus sign comes on top of the digits, so -5 gives
// "-0000005".
INSTANTIATE_TEST_SUITE_P(Counters, HudTest,
                         ::testing::Values(HudCase{"Small", 1, 5, 59, 3, 3, 4, 10, "0000001", "05",
                                                   "059", "3", "x3", "4 / 10"},
                                           HudCase{"WiderThanThePattern", 12345678, 123, 1000,
                                                   10000, 12, 0, 0, "12345678", "123", "1000",
                                                   "10000", "x12", "0 / 0"},
                                           HudCase{"BelowZero", -5, -1, 0, -2, 0, -1, 3, "-0000005",
                                                   "-01", "000", "-2", "x0", "-1 / 3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScreenTest, TheStartScreenShowsTheStoredLives) {
  // Stored before the level loads, so the start screen finds 7 when it first fills its texts.
  Prefs::SetInt("Lives", 7);
  LoadLevel();
  Step();
  EXPECT_EQ(TextOf("/Canvas/Start/Lives"), "x7");
  EXPECT_EQ(TextOf("/Canvas/Start/Level"), "World 1-1");
  EXPECT_EQ(TextOf("/Canvas/Start/Tasks"), "Pick up all 10 pieces of litter, then reach the flag!");
}

TEST(StartScreenTasksTest, TheTasksLineCountsTheLitter) {
  EXPECT_EQ(Menu_StartScreen::TasksLine(0), "") << "the scene's own line stays";
  EXPECT_EQ(Menu_StartScreen::TasksLine(1), "Pick up the 1 piece of litter, then reach the flag!");
  EXPECT_EQ(Menu_StartScreen::TasksLine(4), "Pick up all 4 pieces of litter, then reach the flag!");
  // A level whose tasks are more than litter says so in its own words.
  EXPECT_EQ(Menu_StartScreen::TasksLine(6, "Shoot {n} tasks: litter and cages ({n})"),
            "Shoot 6 tasks: litter and cages (6)");
  EXPECT_EQ(Menu_StartScreen::TasksLine(0, "Beat the brute!"), "Beat the brute!");
}

TEST_F(LevelScreenTest, TheHudInTheBunnySceneHidesItsSixCountersEveryFrame) {
  GoToBunnyScene();
  Find("/Canvas/GUI")->SetActive(true);
  Step();
  for (const char* label : {"Score", "Lives", "Bullets", "Coins", "Timer", "Trash"})
    EXPECT_FALSE(Shown(std::string("/Canvas/GUI/") + label)) << label;
  // The bag stays visible, which proves the six labels are hidden one by one and not along with
  // their parent.
  EXPECT_TRUE(Shown("/Canvas/GUI/Bag"));
  // Switching one label back on shows that hiding is repeated on later frames, not done once when
  // the HUD appears.
  Find("/Canvas/GUI/Score")->SetActive(true);
  Step();
  EXPECT_FALSE(Shown("/Canvas/GUI/Score"));
}

TEST_F(LevelScreenTest, AFloatingTextTakesItsTextAndColour) {
  LoadLevel();
  Step();
  const Color yellow{1, 0.92156863f, 0.015686275f, 1};
  Gm().ShowFloatingText("+100", {3, 4}, yellow);
  GameObject* copy = Find("FloatingText(Clone)");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->transform().Position(), Vec3(3, 4, 0));
  // The text sits on the copy's first child, while the position is set on the copy itself, with z
  // left at 0.
  auto* label = copy->transform().GetChild(0)->gameObject().GetComponent<ui::Text>();
  EXPECT_EQ(label->text, "+100");
  EXPECT_EQ(label->color, yellow);
}

}  // namespace
}  // namespace fen::game::testing
