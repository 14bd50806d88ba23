/*
 * Checks how stored progress decides which of the five level buttons can be pressed, and what
 * pressing one sets in motion. Progress goes into Prefs first, then LoadHome shows the panel and
 * the buttons read the store, so a value written after LoadHome would come too late for them.
 */
#include "engine/components/Button.h"
#include "game/flow/GlobalValue.h"
#include "game/menu/MainMenu_Level.h"
#include "tests/game/screens/ScreenTest.h"

namespace fen::game::testing {
namespace {

struct ReachedCase {
  const char* name;
  int levelReached;  // -1: not stored
  int open;          // buttons 1 to `open` are open
};

class LevelSelectTest : public ScreenTest, public ::testing::WithParamInterface<ReachedCase> {
 protected:
  // The home scene with its level choice open: the buttons set themselves up when first shown.
  void LoadHome() {
    Prefs::SetInt("QuillmossGameFirstTime", 1);
    LoadMenu("home.json");
    Step();
    Find("/Canvas/Levels")->SetActive(true);
    Step();
  }
};

TEST_P(LevelSelectTest, OpensTheButtonsUpToLevelReached) {
  const ReachedCase& c = GetParam();
  if (c.levelReached >= 0) Prefs::SetInt("LevelReached", c.levelReached);
  LoadHome();
  // With LevelReached at 3, levels 1 to 3 must be pressable and show picture and label, while 4
  // and 5 show the lock instead.
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::string path = "/Canvas/Levels/Level" + std::to_string(level);
    bool open = level <= c.open;
    EXPECT_EQ(Find(path)->GetComponent<ui::Button>()->interactable, open);
    EXPECT_EQ(Shown(path + "/Locked"), !open);
    EXPECT_EQ(Shown(path + "/Picture"), open);
    EXPECT_EQ(Shown(path + "/Label"), open) << "a locked level hides its label";
    if (open) {
      EXPECT_FALSE(Shown(path + "/LockedPicture"));
    }
    EXPECT_TRUE(Shown(path + "/Open")) << "the select leaves it alone";
  }
  // A fresh store has no number to log, so the buttons fall back to 1 and log the same text as for
  // a stored 1.
  EXPECT_EQ(CountLog(std::to_string(c.levelReached < 0 ? 1 : c.levelReached)), 5)
      << "each button logs what it read";
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelSelectTest,
                         ::testing::Values(ReachedCase{"FreshStore", -1, 1},
                                           ReachedCase{"Reached1", 1, 1},
                                           ReachedCase{"Reached3", 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs without a parameter, so nothing called from here may use GetParam.
TEST_F(LevelSelectTest, ALevelButtonLoadsItsLevelBehindTheCover) {
  Prefs::SetInt("LevelReached", 2);
  LoadHome();
  // 9 is a leftover that LoadScene must overwrite; if the world already stood at 1, the check
  // below would prove nothing.
  GlobalValue::worldPlaying = 9;
  Find("/Canvas/Levels/Level2")->GetComponent<MainMenu_Level>()->LoadScene();
  EXPECT_EQ(GlobalValue::worldPlaying, 1);
  EXPECT_EQ(GlobalValue::levelPlaying, 2);
  EXPECT_TRUE(Shown("/Canvas/Loading"));
  EXPECT_EQ(FinishLoad(), "World 1-2");
}

}  // namespace
}  // namespace fen::game::testing
