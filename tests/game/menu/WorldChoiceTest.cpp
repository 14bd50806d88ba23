// World 2 in the home scene: its world button opens once world 1's last level is won, and its
// level buttons follow world 2's own key, apart from world 1's level select.
#include "engine/components/Button.h"
#include "game/flow/GlobalValue.h"
#include "game/menu/MainMenuHomeScene.h"
#include "game/screens/MenuManager.h"
#include "tests/game/screens/LevelScreenTest.h"

namespace fen::game::testing {
namespace {

class WorldChoiceTest : public LevelScreenTest {
 protected:
  // The home scene with its world choice open: the world buttons set themselves up when first
  // shown.
  void OpenWorldChoice() {
    Prefs::SetInt("QuillmossGameFirstTime", 1);
    LoadMenu("home.json");
    Step();
    ASSERT_TRUE(CallOperation(*MainMenuHomeScene::Instance, "OpenWorldChoose"));
    Step();
  }
  bool WorldTwoOpen() {
    bool pressable = Find("/Canvas/Worlds/World2")->GetComponent<ui::Button>()->interactable;
    EXPECT_EQ(Shown("/Canvas/Worlds/World2/Locked"), !pressable) << "the lock shows the state";
    return pressable;
  }
  // Wins a level as the game does: the level's own managers store the progress.
  void Win(const char* scene, int buildIndex, int level, bool lastOfWorld) {
    GlobalValue::worldPlaying = 1;
    GlobalValue::levelPlaying = level;
    LoadLevel(scene, buildIndex);
    Step();
    Lm().isLastLevelOfWorld = lastOfWorld;
    Lm().levelNo = level;
    Gm().GameFinish();
    RunSeconds(1.1);
  }
  bool LevelOpen(const std::string& panel, int level) {
    return Find(panel + "/Level" + std::to_string(level))->GetComponent<ui::Button>()->interactable;
  }
};

TEST_F(WorldChoiceTest, WorldTwoStaysLockedUntilWorldOnesLastLevelIsWon) {
  OpenWorldChoice();
  EXPECT_FALSE(WorldTwoOpen()) << "fresh store";

  Prefs::SetInt("1", 5);
  Prefs::SetInt("LevelReached", 5);
  Win("World 1-4", 6, 4, false);
  OpenWorldChoice();
  EXPECT_FALSE(WorldTwoOpen()) << "world 1 reached its last level but did not win it";

  Win("World 1-5", 7, 5, true);
  EXPECT_EQ(Prefs::GetInt("WorldReached", 0), 2);
  OpenWorldChoice();
  EXPECT_TRUE(WorldTwoOpen());
  EXPECT_TRUE(Find("/Canvas/Worlds/World2")->GetComponent<ui::Button>()->navigable);

  // Its button opens world 2's own level choice, its first level open.
  ASSERT_TRUE(CallOperation(*MainMenuHomeScene::Instance, "OpenWorld2"));
  Step();
  EXPECT_TRUE(Shown("/Canvas/Levels2"));
  EXPECT_FALSE(Shown("/Canvas/Levels"));
  EXPECT_FALSE(Shown("/Canvas/Worlds"));
  EXPECT_TRUE(LevelOpen("/Canvas/Levels2", 1));
  EXPECT_FALSE(LevelOpen("/Canvas/Levels2", 2));
  ASSERT_TRUE(CallOperation(*MainMenuHomeScene::Instance, "OpenWorldChoose"));
  EXPECT_FALSE(Shown("/Canvas/Levels2")) << "back to the world choice";
  EXPECT_TRUE(Shown("/Canvas/Worlds"));
}

struct WorldTwoCase {
  const char* name;
  int levelReached;  // world 1's level select; -1: not stored
  int worldKey;      // "2"; -1: not stored
  int open;          // world 2's buttons 1 to `open` are open
};

class WorldTwoLevelsTest : public WorldChoiceTest,
                           public ::testing::WithParamInterface<WorldTwoCase> {};

TEST_P(WorldTwoLevelsTest, OpenUpToWorldTwosKey) {
  const WorldTwoCase& c = GetParam();
  Prefs::SetInt("WorldReached", 2);
  if (c.levelReached >= 0) Prefs::SetInt("LevelReached", c.levelReached);
  if (c.worldKey >= 0) Prefs::SetInt("2", c.worldKey);
  OpenWorldChoice();
  ASSERT_TRUE(CallOperation(*MainMenuHomeScene::Instance, "OpenWorld2"));
  Step();
  for (int level = 1; level <= 3; ++level)
    EXPECT_EQ(LevelOpen("/Canvas/Levels2", level), level <= c.open) << "level " << level;
  if (c.levelReached >= 0) {
    EXPECT_EQ(Prefs::GetInt("LevelReached", 0), c.levelReached) << "left alone";
  }
}

INSTANTIATE_TEST_SUITE_P(Progress, WorldTwoLevelsTest,
                         ::testing::Values(WorldTwoCase{"FreshWorld", -1, -1, 1},
                                           WorldTwoCase{"WorldOneDoneOnly", 6, -1, 1},
                                           WorldTwoCase{"FirstArenaWon", 6, 2, 2},
                                           WorldTwoCase{"SecondArenaWon", 1, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// However an arena is entered, winning it raises world 2's key and neither of world 1's
// counters.
TEST_F(WorldChoiceTest, AnArenaWonRaisesWorldTwosKeyOnly) {
  Prefs::SetInt("LevelReached", 1);
  Win("World 2-1", 8, 1, false);
  EXPECT_EQ(GlobalValue::worldPlaying, 2);
  EXPECT_EQ(Prefs::GetInt("2", 0), 2);
  EXPECT_FALSE(Prefs::HasKey("1"));
  EXPECT_TRUE(Shown("/Canvas/Finish"));
  MenuManager::Instance->NextLevel();
  EXPECT_EQ(GlobalValue::levelPlaying, 2) << "the next arena";
  EXPECT_EQ(Prefs::GetInt("LevelReached", 0), 1) << "world 1's level 2 stays locked";
}

}  // namespace
}  // namespace fen::game::testing
