/*
 * Checks what a level reads from the preference store when it starts and what it writes back on
 * finish, death, reward and reset. Most tests fill the store first, then load a level, adjust the
 * managers or add fakes, and run one frame so that the level starts from that state. They then
 * call the game manager directly and compare the stored keys, its fields and the calls the fakes
 * counted. The last group runs the reset and unlock buttons in the menu scene.
 */
#include <optional>

#include "engine/core/Engine.h"
#include "game/flow/GlobalValue.h"
#include "game/flow/ResetData.h"
#include "tests/game/flow/LevelFixture.h"

namespace fen::game::testing {
namespace {

class StoredProgressTest : public LevelTest {};

struct FinishCase {
  const char* name;
  std::optional<int> storedLevel;  // world key "1" before the finish
  int levelPlaying;
  int expectedLevel;
};

class FinishProgressTest : public StoredProgressTest,
                           public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishProgressTest, RaisesTheWorldKeyOnlyForTheHighestLevel) {
  const FinishCase& c = GetParam();
  // An empty storedLevel leaves the key absent, which is a different start from a stored 1. Both
  // the key and the level number are set before the load.
  if (c.storedLevel) Prefs::SetInt("1", *c.storedLevel);
  GlobalValue::levelPlaying = c.levelPlaying;
  LoadLevel();
  engine.Frame();
  Gm().Coin = 7;
  Gm().Point = 1234;
  Gm().Bullet = 2;
  Gm().GameFinish();
  EXPECT_EQ(Prefs::GetInt("1", -1), c.expectedLevel);
  // An absent key counts as level 1, so the message is expected just when the finish changes the
  // value: FreshStoreFirstLevel goes from 1 to 2 and logs, while Replay stays at 3 and does not.
  EXPECT_EQ(Log::Contains("Unlock new level"), c.expectedLevel != c.storedLevel.value_or(1));
  EXPECT_EQ(Prefs::GetInt("Coins", -1), 7);
  EXPECT_EQ(Prefs::GetInt("Points", -1), 1234);
  EXPECT_FALSE(Prefs::HasKey("WorldReached"));
  EXPECT_EQ(Gm().State, GameState::Finish);
}

// The key rises by one only when the level played equals the stored one: 2 and 2 give 3. Playing 2
// with 3 stored keeps 3, and playing 2 with 1 stored keeps 1, so a level beyond the stored one
// unlocks nothing.
INSTANTIATE_TEST_SUITE_P(Levels, FinishProgressTest,
                         ::testing::Values(FinishCase{"FreshStoreFirstLevel", std::nullopt, 1, 2},
                                           FinishCase{"HighestReached", 2, 2, 3},
                                           FinishCase{"Replay", 3, 2, 3},
                                           FinishCase{"LevelBeyondTheStoredOne", 1, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredProgressTest, LastLevelOfTheWorldRaisesTheWorldReachedInstead) {
  GlobalValue::worldPlaying = 1;
  Prefs::SetInt("1", 5);
  GlobalValue::levelPlaying = 5;
  LoadLevel("World 1-5", 7);
  auto* hub = AddFake<FakeAdvertHub>("Service hub");
  // The level played equals the stored 5, which would normally raise the key to 6. This flag sends
  // the finish to WorldReached instead, going from world 1 to 2 and leaving key "1" at 5.
  Lm().isLastLevelOfWorld = true;
  engine.Frame();
  Gm().GameFinish();
  EXPECT_EQ(Prefs::GetInt("WorldReached", -1), 2);
  EXPECT_EQ(Prefs::GetInt("1", -1), 5);
  EXPECT_TRUE(Log::Contains("Completed the last level"));
  EXPECT_EQ(hub->shows, 0) << "no advert after the last level";
}

TEST_F(StoredProgressTest, FinishStopsTheHeroAndShowsTheFinishScreenOneSecondLater) {
  LoadLevel();
  auto* menu = AddFake<FakeLevelScreens>("Menu");
  auto* hub = AddFake<FakeAdvertHub>("Service hub");
  engine.Frame();
  Gm().StartGame();
  EXPECT_EQ(hub->hides, 1);
  Gm().GameFinish();
  EXPECT_FALSE(Hero().isPlaying);
  EXPECT_FALSE(Hero().anim->Enabled());
  EXPECT_EQ(hub->shows, 1);
  EXPECT_EQ(CountSounds("LevelComplete"), 1);
  // 0.9 and then 0.2 more seconds bracket the one second delay, so the screen must appear between
  // 0.9 and 1.1. The hero, the advert and the sound above are checked without running any time.
  RunSeconds(0.9);
  EXPECT_EQ(menu->finishes, 0);
  RunSeconds(0.2);
  EXPECT_EQ(menu->finishes, 1);
}

TEST_F(StoredProgressTest, EachDeathCostsAStoredLifeBeforeTheGameOverScreen) {
  LoadLevel();
  auto* menu = AddFake<FakeLevelScreens>("Menu");
  engine.Frame();
  EXPECT_EQ(Gm().SavedLives(), 3) << "defaultLive when nothing is stored";
  Lm().KillPlayer();
  EXPECT_EQ(Gm().State, GameState::Dead);
  EXPECT_EQ(Prefs::GetInt("Lives", -1), 2);
  EXPECT_EQ(menu->gameOvers, 1);
  // The life is taken before the screen is called: the fake already reads 3 - 1 = 2 when it is
  // told of the game over. Reversing that order would show the player a stale count.
  EXPECT_EQ(menu->livesSeenAtGameOver, 2);
  EXPECT_TRUE(Log::Contains("Life Decreased"));
  EXPECT_EQ(CountSounds("GameOver"), 1);
  EXPECT_FALSE(Gm().isNoLives);
}

struct LastLifeCase {
  const char* name;
  ZeroLivesAction action;
  std::optional<int> worldReached;
};

class LastLifeTest : public StoredProgressTest,
                     public ::testing::WithParamInterface<LastLifeCase> {};

TEST_P(LastLifeTest, ResetsTheProgressAsConfigured) {
  const LastLifeCase& c = GetParam();
  // With one life stored, the single GameOver call below takes the last one and triggers the
  // configured reset.
  Prefs::SetInt("Lives", 1);
  Prefs::SetInt("Points", 900);
  Prefs::SetInt("Coins", 40);
  Prefs::SetInt("1", 4);
  Prefs::SetInt("2", 3);
  if (c.worldReached) Prefs::SetInt("WorldReached", *c.worldReached);
  LoadLevel();
  // Set after the load, which creates the manager, and before its first frame. A defaultLive of 4
  // differs from the usual 3, so refilled lives can be told from the ordinary default.
  Gm().zeroLiveAction = c.action;
  Gm().defaultLive = 4;
  engine.Frame();
  Gm().GameOver();
  EXPECT_TRUE(Gm().isNoLives);
  if (c.action == ZeroLivesAction::ResetAllWorlds) {
    // This action removes the keys instead of writing start values, so later reads fall back to
    // their defaults, as the lives do here.
    for (const char* key : {"Lives", "Points", "Coins", "1", "2", "WorldReached"})
      EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(Gm().SavedLives(), 4) << "lives read as defaultLive again";
    return;
  }
  // An absent WorldReached means world 1 is the highest. With 2 stored, key "2" drops from 3 to 1
  // and key "1" keeps its 4; with none stored, key "1" drops to 1 and key "2" keeps its 3. Lives
  // are refilled to 4 and points cleared, but the coins stay.
  int world = c.worldReached.value_or(1);
  EXPECT_EQ(Prefs::GetInt(std::to_string(world), -1), 1);
  EXPECT_EQ(Prefs::GetInt(world == 1 ? "2" : "1", -1), world == 1 ? 3 : 4) << "other world kept";
  EXPECT_EQ(Prefs::GetInt("Lives", -1), 4);
  EXPECT_EQ(Prefs::GetInt("Points", -1), 0);
  EXPECT_EQ(Prefs::GetInt("Coins", -1), 40);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, LastLifeTest,
    ::testing::Values(LastLifeCase{"HighestWorldNeverStored", ZeroLivesAction::ResetHighestWorlds,
                                   std::nullopt},
                      LastLifeCase{"HighestWorldTwo", ZeroLivesAction::ResetHighestWorlds, 2},
                      LastLifeCase{"AllWorlds", ZeroLivesAction::ResetAllWorlds, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredProgressTest, DeathInTheFacilityResetsTheBoss) {
  LoadLevel("World 1-5", 7);
  auto* boss = AddFake<FakeFacilityBoss>("Boss");
  engine.Frame();
  Gm().GameOver();
  EXPECT_EQ(boss->resets, 1);
}

struct RewardCase {
  int start;
  int add;
  int points;
  int livesWon;
};

class RewardLifeTest : public StoredProgressTest,
                       public ::testing::WithParamInterface<RewardCase> {};

// A call that leaves the points above 15000 takes off 15000 and adds one life, once per call
// however large the sum.
TEST_P(RewardLifeTest, OneLifePerCallAboveFifteenThousand) {
  const RewardCase& c = GetParam();
  LoadLevel();
  engine.Frame();
  Gm().Point = c.start;
  Gm().AddPoint(c.add);
  EXPECT_EQ(Gm().Point, c.points);
  EXPECT_EQ(Gm().SavedLives(), 3 + c.livesWon);
}

// Exactly 15000 wins nothing, and one more point leaves 15001 - 15000 = 1. 40000 leaves 25000
// after a single life, and adding 0 to that wins another and leaves 10000. Negative totals are
// kept without clamping.
INSTANTIATE_TEST_SUITE_P(Points, RewardLifeTest,
                         ::testing::Values(RewardCase{0, 15000, 15000, 0},
                                           RewardCase{15000, 1, 1, 1},
                                           RewardCase{0, 40000, 25000, 1},
                                           RewardCase{25000, 0, 10000, 1},
                                           RewardCase{100, -300, -200, 0}));

TEST_F(StoredProgressTest, LevelStartsFromTheStoreAndDefaultBullets) {
  Prefs::SetInt("Coins", 12);
  Prefs::SetInt("Points", 345);
  LoadLevel();
  engine.Frame();
  EXPECT_EQ(Gm().Coin, 12);
  EXPECT_EQ(Gm().Point, 345);
  // Nothing is stored under Bullets, so the count is the level's own default of 5.
  EXPECT_EQ(Gm().Bullet, 5);
  EXPECT_EQ(Gm().State, GameState::Menu);
}

// Bought bullets come on top of the level's own default, again after a continue without a
// checkpoint and after a restart, until a level is finished with them.
TEST_F(StoredProgressTest, BoughtBulletsReachTheNextLevelUntilOneIsFinished) {
  Prefs::SetInt("Bullets", 2);
  LoadLevel();
  engine.Frame();
  EXPECT_EQ(Gm().Bullet, 7) << "5 of the level's own and 2 bought";
  // Emptied first, so that the 7 after the continue can only come from a refill of 5 + 2 and not
  // from bullets left over.
  Gm().Bullet = 0;
  Gm().GotoCheckPoint();
  EXPECT_EQ(Gm().Bullet, 7);

  LoadLevel();
  engine.Frame();
  EXPECT_EQ(Gm().Bullet, 7) << "a restart keeps the purchase";
  Gm().GameFinish();
  // The finish stores 0 instead of removing the key; the default of -1 tells the two apart. The
  // next level then starts with 5 + 0.
  EXPECT_EQ(Prefs::GetInt("Bullets", -1), 0) << "spent on the finished level";
  LoadLevel();
  engine.Frame();
  EXPECT_EQ(Gm().Bullet, 5);
}

TEST_F(StoredProgressTest, HomeSceneCoinsStartAtTwentyFiveWhileLevelsReadZero) {
  EXPECT_EQ(GlobalValue::SavedCoins(), 25);
  EXPECT_EQ(Prefs::GetInt("Coins", -1), 25) << "the first read stores them";
  GlobalValue::SetSavedCoins(3);
  EXPECT_EQ(GlobalValue::SavedCoins(), 3);

  // SavedCoins has written to the store by now, so it must be wiped before the level can be tested
  // against an absent key. The level's read gives 0 and, unlike SavedCoins, leaves the key absent.
  Prefs::DeleteAll();
  LoadLevel();
  engine.Frame();
  EXPECT_EQ(Gm().Coin, 0);
  EXPECT_FALSE(Prefs::HasKey("Coins"));
}

// These strings address data already saved on players' machines. Changing one, even to correct its
// spelling, would make the stored value read as absent.
TEST_F(StoredProgressTest, KeyNamesAreExact) {
  EXPECT_EQ(GlobalValue::ChoosenCharacterID, "choosenCharacterID");
  EXPECT_EQ(GlobalValue::Character + "3", "Character3");
  EXPECT_EQ(GlobalValue::WorldKey(1), "1");
  EXPECT_EQ(GlobalValue::WorldKey(12), "12");
}

class ResetDataTest : public StoredProgressTest {
 protected:
  ResetData* AddButtons() {
    // EXPECT is used because the ASSERT macros of GoogleTest return without a value and do not
    // compile in a function that returns one.
    EXPECT_TRUE(engine.LoadBuildList());
    LoadLevel("MainMenu", 0);
    auto* reset = engine.GetScene().CreateObject("Reset")->AddComponent<ResetData>();
    engine.Frame();
    return reset;
  }
};

TEST_F(ResetDataTest, ResetWipesTheStoreAndReloadsTheScene) {
  Prefs::SetInt("QuillmossGameFirstTime", 1);
  Prefs::SetInt("LevelReached", 3);
  ResetData* reset = AddButtons();
  auto* cover = AddFake<FakeLoadingCover>("Loading");
  reset->Reset();
  EXPECT_FALSE(Prefs::HasKey("QuillmossGameFirstTime"));
  // The stored 3 is gone, so the read falls back to the default of 1 passed here.
  EXPECT_EQ(Prefs::GetInt("LevelReached", 1), 1);
  // No frame has run since the click, so the reload is still only requested and the old scene is
  // in place.
  EXPECT_TRUE(engine.LoadPending());
  EXPECT_EQ(cover->shows, 1);
  EXPECT_EQ(CountSounds("Click"), 1);
}

TEST_F(ResetDataTest, UnlockAllOpensEveryWorldButNotTheLevelSelect) {
  Prefs::SetInt("LevelReached", 2);
  ResetData* reset = AddButtons();
  reset->UnlockAll();
  // The largest 32-bit signed integer, so no world number can exceed it. World keys are filled
  // from 1 to 99, and 100 is checked as the first one left out. LevelReached keeps its 2.
  EXPECT_EQ(Prefs::GetInt("WorldReached", 0), 2147483647);
  EXPECT_EQ(Prefs::GetInt("1", 0), 10000);
  EXPECT_EQ(Prefs::GetInt("99", 0), 10000);
  EXPECT_FALSE(Prefs::HasKey("100"));
  EXPECT_EQ(Prefs::GetInt("LevelReached", 0), 2);
  EXPECT_TRUE(engine.LoadPending());
}

}  // namespace
}  // namespace fen::game::testing
