/*
 * Checks the home scene: its panels, level buttons, loading cover, links, sound switch and
 * first-run help. Tests load the scene through the fixture, press buttons by the operation names
 * that scene data uses or call the components directly, and then look at which objects are shown,
 * what is stored and which sounds were heard. Scene loads are asynchronous, so tests run time past
 * the cover's delay and finish the pending load to learn its target. LoadHome marks the help as
 * seen, and only the help test loads the scene without it.
 */
#include "engine/components/AudioEngine.h"
#include "engine/components/Button.h"
#include "engine/components/Image.h"
#include "game/flow/ResetData.h"
#include "game/flow/SoundManager.h"
#include "game/menu/LoadFailedNotice.h"
#include "game/menu/MainMenuHelper.h"
#include "game/menu/MainMenuHomeScene.h"
#include "game/menu/MainMenu_StartMenu.h"
#include "game/screens/LoadingSreen.h"
#include "tests/game/screens/ScreenTest.h"

namespace fen::game::testing {
namespace {

class HomeSceneTest : public ScreenTest {
 protected:
  // A visit to the home scene after the help has been seen once.
  void LoadHome() {
    // Must come before the load: without this key the help opens by itself, mutes the music and
    // sets the time scale to 0.
    Prefs::SetInt("QuillmossGameFirstTime", 1);
    LoadMenu("home.json");
    Step();
  }
  MainMenuHomeScene& Home() { return *MainMenuHomeScene::Instance; }
  // As the home scene's buttons do: by the operation name the scene data binds.
  void Press(const char* operation) { ASSERT_TRUE(CallOperation(Home(), operation)); }
};

// The count is set, not topped up: 7 goes down to 3 just as 0 goes up to 3.
TEST_F(HomeSceneTest, EveryVisitRestoresThreeLives) {
  Prefs::SetInt("Lives", 7);
  LoadHome();
  EXPECT_EQ(Prefs::GetInt("Lives", 0), 3);
  Prefs::SetInt("Lives", 0);
  LoadHome();
  EXPECT_EQ(Prefs::GetInt("Lives", -1), 3);
}

TEST_F(HomeSceneTest, AFailedLoadFromHereTakesTheCoverDownAndSaysSo) {
  LoadHome();
  GameObject* panel = engine.GetScene().CreateObject("Notice");
  auto* notice = engine.GetScene().CreateObject("LoadFailed")->AddComponent<LoadFailedNotice>();
  // Assigned before the first step, in which the notice hides its panel.
  notice->Panel = panel;
  Step();
  EXPECT_FALSE(panel->ActiveSelf()) << "no notice without a failure";
  LoadingSreen::Show();
  SceneManager::LoadSceneAsync("Broken");
  // The failure is reported while frames run, not by the call itself, so some time must pass
  // before the cover goes down and the notice comes up.
  RunSeconds(0.2);
  EXPECT_FALSE(Shown("/Canvas/Loading"));
  EXPECT_TRUE(panel->ActiveSelf());
  notice->Close();
  EXPECT_FALSE(panel->ActiveSelf());
  RunSeconds(0.2);
  EXPECT_FALSE(panel->ActiveSelf()) << "shown once";
}

TEST_F(HomeSceneTest, OpensOnTheStartMenuWithTheCoverReady) {
  LoadHome();
  EXPECT_TRUE(Shown("/Canvas/StartMenu"));
  for (const char* panel : {"Worlds", "Levels", "Characters", "Loading"})
    EXPECT_FALSE(Shown(std::string("/Canvas/") + panel)) << panel;
  // The cover is registered although its object is hidden, so it can be shown later without having
  // been active first.
  ASSERT_TRUE(LoadingSreen::Instance);
  EXPECT_EQ(LoadingSreen::Instance->Object(), Find("/Canvas/Loading"));
  EXPECT_EQ(Home().soundManager.Get(), SoundManager::Instance.Get());
}

TEST_F(HomeSceneTest, PanelButtonsSwitchPanelsWithAClick) {
  LoadHome();
  Press("OpenWorldChoose");
  EXPECT_TRUE(Shown("/Canvas/Worlds"));
  EXPECT_FALSE(Shown("/Canvas/Levels"));
  Press("OpenWorld1");
  EXPECT_TRUE(Shown("/Canvas/Levels"));
  EXPECT_FALSE(Shown("/Canvas/Worlds"));
  Press("OpenCharacterChoose");
  EXPECT_FALSE(Shown("/Canvas/StartMenu"));
  EXPECT_TRUE(Shown("/Canvas/Characters"));
  Press("OpenStartMenu");
  EXPECT_TRUE(Shown("/Canvas/StartMenu"));
  // Worlds was hidden by OpenWorld1 but is shown again here together with the start menu, so the
  // panels are not strictly exclusive.
  EXPECT_TRUE(Shown("/Canvas/Worlds"));
  EXPECT_FALSE(Shown("/Canvas/Characters"));
  // Four presses, one click each.
  EXPECT_EQ(Heard("Click"), 4);
}

TEST_F(HomeSceneTest, OpeningAWorldOpensItsFirstLevelButton) {
  // With 0 stored even the first level starts out locked, so an unlock seen later must come from
  // opening the world.
  Prefs::SetInt("LevelReached", 0);
  LoadHome();
  Press("OpenWorld1");
  Step();  // the buttons set themselves up from the store when first shown
  auto* first = Find("/Canvas/Levels/Level1")->GetComponent<ui::Button>();
  ASSERT_FALSE(first->interactable);
  Press("OpenWorldChoose");
  // On the first opening the button's own set-up ran in the step afterwards and left it locked.
  // Now that set-up is done, so the unlock made by this opening stays, and the three pictures
  // change along with it without another step.
  Press("OpenWorld1");
  EXPECT_TRUE(first->interactable);
  EXPECT_FALSE(Shown("/Canvas/Levels/Level1/Locked"));
  EXPECT_TRUE(Shown("/Canvas/Levels/Level1/Picture"));
  EXPECT_FALSE(Shown("/Canvas/Levels/Level1/LockedPicture"));
  EXPECT_FALSE(Find("/Canvas/Levels/Level2")->GetComponent<ui::Button>()->interactable);
  Home().OpenWorld(6);  // no such button: only the panels switch
  Home().OpenWorld(0);
  // 6 and 0 lie just outside the valid worlds; neither may reach the last button instead.
  EXPECT_FALSE(Find("/Canvas/Levels/Level5")->GetComponent<ui::Button>()->interactable);
}

TEST_F(HomeSceneTest, OnlyLevelThreeOpensDirectlyAfterTheCover) {
  LoadHome();
  Press("OpenLevel2");
  RunSeconds(0.5);
  EXPECT_FALSE(Shown("/Canvas/Loading"));
  EXPECT_FALSE(engine.LoadPending());

  Press("OpenLevel3");
  EXPECT_TRUE(Shown("/Canvas/Loading"));
  // The cover shows at once, but the load is requested only after a delay. It is not pending at
  // 0.25 seconds and must be by 0.35.
  RunSeconds(0.25);
  EXPECT_FALSE(engine.LoadPending());
  EXPECT_EQ(Heard("Click"), 0) << "these two buttons make no click";
  RunSeconds(0.1);
  EXPECT_EQ(FinishLoad(), "World 1-3");
}

// The wipe button finds the hidden cover by what it is, and reloads the home scene behind it.
TEST_F(HomeSceneTest, TheStoreWipeReloadsBehindTheHiddenCover) {
  LoadHome();
  ASSERT_FALSE(Shown("/Canvas/Loading"));
  auto* reset = engine.GetScene().CreateObject("Reset")->AddComponent<ResetData>();
  Step();
  Prefs::SetInt("LevelReached", 3);
  reset->Reset();
  EXPECT_TRUE(Shown("/Canvas/Loading"));
  EXPECT_FALSE(Prefs::HasKey("LevelReached"));
  // The wipe only requests the reload; completing it shows that the target is the home scene.
  EXPECT_EQ(FinishLoad(), "MainMenu");
}

TEST_F(HomeSceneTest, TheWebsiteAndSocialLinksOpenThroughTheAddressOpener) {
  LoadHome();
  Press("OpenWebsite");
  EXPECT_TRUE(Log::Contains("open address: https://example.org/"));
  auto* start = Find("/Canvas/StartMenu")->GetComponent<MainMenu_StartMenu>();
  start->OpenTwitter();
  start->OpenFacebook();
  EXPECT_TRUE(Log::Contains("open address: https://twitter.com/fennick"));
  EXPECT_TRUE(Log::Contains("open address: https://facebook.com/fennick"));
  EXPECT_EQ(Heard("Click"), 2) << "the social buttons click, the website does not";
  // This is not a web address, so the opener must refuse it and log an error. The link is read at
  // each press, which is why changing the field takes effect.
  start->twitterLink = "javascript:alert(1)";
  start->OpenTwitter();
  EXPECT_TRUE(Log::ContainsError("refused to open address"));
}

TEST_F(HomeSceneTest, TheSoundSwitchTurnsTheListenerOffAndOn) {
  LoadHome();
  auto* start = Find("/Canvas/StartMenu")->GetComponent<MainMenu_StartMenu>();
  auto* picture = Find("/Canvas/StartMenu/Sound")->GetComponent<ui::Image>();
  EXPECT_EQ(picture->sprite, "ui/sound_on.svg");
  start->TurnSound();
  EXPECT_EQ(AudioListener::Volume(), 0);
  EXPECT_EQ(picture->sprite, "ui/sound_off.svg");
  start->TurnSound();
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_EQ(picture->sprite, "ui/sound_on.svg");
  EXPECT_EQ(Heard("Click"), 2);

  // The listener's volume does not belong to the scene, so it is still 0 after the load and the
  // new picture has to be chosen from it.
  AudioListener::SetVolume(0);
  LoadHome();
  EXPECT_EQ(Find("/Canvas/StartMenu/Sound")->GetComponent<ui::Image>()->sprite, "ui/sound_off.svg")
      << "a switched-off game shows it at the next visit";
}

TEST_F(HomeSceneTest, TheHelpShowsByItselfOnTheFirstRunOnly) {
  // Loads the scene directly, because LoadHome would store the key and keep the help from opening.
  LoadMenu("home.json");
  Step();
  auto* help = Find("/Help")->GetComponent<MainMenuHelper>();
  AudioSource* music = SoundManager::Instance->musicAudio;
  EXPECT_TRUE(Shown("/Canvas/HelpOverlay"));
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(music->mute);
  // Stored as soon as the help shows, not when it is closed, so quitting with the help open still
  // counts as having seen it.
  EXPECT_EQ(Prefs::GetInt("QuillmossGameFirstTime", 0), 1);
  EXPECT_EQ(CountLog("Pause"), 1);
  EXPECT_GE(help->audios.size(), 2u);

  // Undoes the whole pause in one call: overlay, time scale and music mute. Leaving any of them
  // out would keep the menu frozen or silent.
  help->HideHelper();
  EXPECT_FALSE(Shown("/Canvas/HelpOverlay"));
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(music->mute);
  EXPECT_EQ(CountLog("Resume"), 1);
  EXPECT_EQ(Heard("Click"), 1);

  LoadMenu("home.json");
  Step();
  EXPECT_FALSE(Shown("/Canvas/HelpOverlay"));
  EXPECT_EQ(Time::TimeScale(), 1);
  // An explicit request ignores the stored key and pauses the game in the same way.
  Find("/Help")->GetComponent<MainMenuHelper>()->ShowHelper();
  EXPECT_TRUE(Shown("/Canvas/HelpOverlay")) << "and whenever asked";
  EXPECT_EQ(Time::TimeScale(), 0);
}

}  // namespace
}  // namespace fen::game::testing
