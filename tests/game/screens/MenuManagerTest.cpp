/*
 * Follows the screen manager through a level: the start sequence, pause, help, losing the window,
 * game over, continuing, finishing and loading the next scene. Tests call its methods directly or
 * through the names the buttons are bound to, then check three things that must agree: the visible
 * panel, the time scale and the game state. Delays are checked by stopping just before and just
 * after the moment something is due. Levels with special rules get fakes added between loading and
 * play, and progress is read back from the store.
 */
#include <functional>

#include "engine/components/Animator.h"
#include "engine/components/Application.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalValue.h"
#include "game/flow/LevelManager.h"
#include "game/player/Player.h"
#include "game/screens/LoadingSreen.h"
#include "game/screens/MenuManager.h"
#include "tests/game/screens/LevelScreenTest.h"

namespace fen::game::testing {
namespace {

class MenuManagerTest : public LevelScreenTest {
 protected:
  // The focus state belongs to Application rather than the fixture, so a test that stops early
  // while unfocused would pass that state on to the next one.
  void TearDown() override {
    Application::NotifyFocus(true);
    LevelScreenTest::TearDown();
  }
  MenuManager& Menu() { return *MenuManager::Instance; }
};

TEST_F(MenuManagerTest, ALevelOpensOnTheStartScreenWithTheCoverRegisteredAndHidden) {
  LoadLevel();
  EXPECT_TRUE(Shown("/Canvas/Start"));
  for (const char* panel : {"GUI", "Gameover", "Finish", "Pause", "Help", "Trash", "Loading"})
    EXPECT_FALSE(Shown(std::string("/Canvas/") + panel)) << panel;
  // The cover's object is inactive at this point, yet its instance must be registered already, or
  // Show would have nothing to bring up.
  ASSERT_TRUE(LoadingSreen::Instance);
  EXPECT_EQ(LoadingSreen::Instance->Object(), Find("/Canvas/Loading"));
  LoadingSreen::Show();
  EXPECT_TRUE(Shown("/Canvas/Loading"));
  Step();
  EXPECT_EQ(TextOf("/Canvas/Start/Lives"), "x3");
}

TEST_F(MenuManagerTest, TheStartScreenPlaysAt1Point5SecondsAndHandsOverToPlayAt2) {
  LoadLevel();
  Animator* startAnim = Find("/Canvas/Start")->GetComponent<Animator>();
  // The checks fall at 1.45, 1.55, 1.95 and 2.05 s, so each of the two marks, 1.5 and 2, is
  // enclosed within a tenth of a second.
  RunSeconds(1.45);
  EXPECT_TRUE(startAnim->IsInState("Idle"));
  RunSeconds(0.1);
  EXPECT_TRUE(startAnim->IsInState("Played")) << "the \"play\" trigger is set at 1.5 s";
  RunSeconds(0.4);
  EXPECT_TRUE(Shown("/Canvas/Start"));
  EXPECT_FALSE(Shown("/Canvas/GUI"));
  EXPECT_EQ(Gm().State, GameState::Menu);
  RunSeconds(0.1);
  EXPECT_FALSE(Shown("/Canvas/Start"));
  EXPECT_TRUE(Shown("/Canvas/GUI"));
  EXPECT_EQ(Gm().State, GameState::Playing);
  RunSeconds(1);
  EXPECT_EQ(Lm().currentTimer, 119) << "the countdown started with play";
}

TEST_F(MenuManagerTest, PausingTwiceReturnsToPlay) {
  StartPlaying();
  int timer = Lm().currentTimer;
  Menu().Pause();
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(Shown("/Canvas/Pause"));
  EXPECT_FALSE(Shown("/Canvas/GUI"));
  // Frames go on while the time scale is 0; only game time stops, which is why the timer must not
  // move in these three seconds.
  RunSeconds(3);
  EXPECT_EQ(Lm().currentTimer, timer) << "the countdown is frozen";
  Menu().Pause();
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(Shown("/Canvas/Pause"));
  EXPECT_TRUE(Shown("/Canvas/GUI"));
  EXPECT_EQ(Heard("Click"), 2);
}

TEST_F(MenuManagerTest, TheHelpScreenFreezesTimeUntilClosed) {
  StartPlaying();
  int timer = Lm().currentTimer;
  Menu().HelperScreen();
  EXPECT_TRUE(Shown("/Canvas/Help"));
  EXPECT_EQ(Time::TimeScale(), 0);
  RunSeconds(3);
  EXPECT_EQ(Lm().currentTimer, timer);
  Menu().CloseHelperScreen();
  EXPECT_FALSE(Shown("/Canvas/Help"));
  EXPECT_EQ(Time::TimeScale(), 1);
  // The three frozen seconds must not be made up for: after 1.05 s of play exactly one second is
  // gone.
  RunSeconds(1.05);
  EXPECT_EQ(Lm().currentTimer, timer - 1);
}

TEST_F(MenuManagerTest, HelpFromThePausePanelReturnsToItStillPaused) {
  StartPlaying();
  int timer = Lm().currentTimer;
  Menu().Pause();
  Menu().HelperScreen();
  // Closing help must not set the time scale to 1 outright; opened over the pause panel, it has to
  // leave the game frozen.
  Menu().CloseHelperScreen();
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(Shown("/Canvas/Pause"));
  EXPECT_FALSE(Shown("/Canvas/GUI"));
  RunSeconds(2);
  EXPECT_EQ(Lm().currentTimer, timer) << "nothing runs behind the pause panel";
  Menu().Pause();
  EXPECT_EQ(Time::TimeScale(), 1) << "Resume resumes";
  EXPECT_TRUE(Shown("/Canvas/GUI"));
}

// Escape goes back one panel; on the game-over and finish panels it does nothing.
TEST_F(MenuManagerTest, BackGoesBackOnePanel) {
  // All cases share one test, and each loads the level afresh through StartPlaying. The expected
  // panel follows from what was open: from play, Back pauses; from pause, it resumes; from help,
  // it returns to whatever lay beneath.
  const struct Case {
    const char* name;
    std::function<void()> before;
    const char* shownAfter;  // the panel on top after Back
    float timeScaleAfter;
  } cases[] = {
      {"Playing", [] {}, "Pause", 0},
      {"Paused", [this] { Menu().Pause(); }, "GUI", 1},
      {"HelpFromPlay", [this] { Menu().HelperScreen(); }, "GUI", 1},
      {"HelpFromPause",
       [this] {
         Menu().Pause();
         Menu().HelperScreen();
       },
       "Pause", 0},
      {"GameOver", [this] { Die(); }, "Gameover", 1},
      {"Finish", [this] { Menu().Gamefinish(); }, "Finish", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    c.before();
    Menu().Back();
    Step();
    EXPECT_TRUE(Shown(std::string("/Canvas/") + c.shownAfter));
    EXPECT_FALSE(Shown("/Canvas/Help"));
    EXPECT_EQ(Time::TimeScale(), c.timeScaleAfter);
    std::string after = c.shownAfter;
    // Two cases are meant to end on the pause panel, so its absence is checked only for the
    // others.
    if (after != "Pause") {
      EXPECT_FALSE(Shown("/Canvas/Pause"));
    }
    if (after == "Gameover") {
      EXPECT_FALSE(Shown("/Canvas/GUI")) << "no HUD over a dead hero";
    }
    // The time scale is global, and the cases ending on the pause panel leave it at 0; it is put
    // back before the next level starts and before the test ends.
    Time::SetTimeScale(1);
  }
}

TEST_F(MenuManagerTest, LosingTheWindowDuringPlayPausesAndComingBackStaysPaused) {
  StartPlaying();
  Application::NotifyFocus(false);
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(Shown("/Canvas/Pause"));
  EXPECT_FALSE(Shown("/Canvas/GUI"));
  Application::NotifyFocus(true);
  Step(5);
  EXPECT_EQ(Time::TimeScale(), 0) << "the player resumes, not the window";
  EXPECT_TRUE(Shown("/Canvas/Pause"));
  // Pause is a toggle, so calling it on every loss of the window would resume the game here,
  // behind the player's back.
  Application::NotifyFocus(false);
  EXPECT_EQ(Time::TimeScale(), 0) << "a second loss does not undo the pause";
  EXPECT_TRUE(Shown("/Canvas/Pause"));
  Application::NotifyFocus(true);
  Menu().Pause();
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_TRUE(Shown("/Canvas/GUI"));
}

TEST_F(MenuManagerTest, LosingTheWindowOutsidePlayChangesNothing) {
  LoadLevel();
  Step();
  Application::NotifyFocus(false);
  EXPECT_EQ(Time::TimeScale(), 1) << "the start screen is not play";
  EXPECT_FALSE(Shown("/Canvas/Pause"));
  Application::NotifyFocus(true);

  // Carries the level past its two-second start sequence, so the next loss of the window finds the
  // help screen over a running game.
  RunSeconds(2.05);
  Menu().HelperScreen();
  Application::NotifyFocus(false);
  EXPECT_TRUE(Shown("/Canvas/Help"));
  EXPECT_FALSE(Shown("/Canvas/Pause")) << "the help screen already holds the game";
  EXPECT_EQ(Time::TimeScale(), 0);
  Application::NotifyFocus(true);
  // Back to play first, so the death below happens in a running level and not behind the help
  // screen.
  Menu().CloseHelperScreen();

  Lm().KillPlayer();
  Application::NotifyFocus(false);
  // The death sequence runs its course even without the window: no pause panel, and time keeps
  // running.
  EXPECT_FALSE(Shown("/Canvas/Pause")) << "a dead hero is not playing";
  EXPECT_EQ(Time::TimeScale(), 1);
}

struct SceneLoadCase {
  const char* scene;
  int buildIndex;
  const char* operation;
  const char* loaded;
};

class MenuManagerLoadTest : public MenuManagerTest,
                            public ::testing::WithParamInterface<SceneLoadCase> {};

TEST_P(MenuManagerLoadTest, LoadsBehindTheCoverWithTimeRunning) {
  const SceneLoadCase& c = GetParam();
  StartPlaying(c.scene, c.buildIndex);
  // Puts the time scale at 0 first; otherwise the check for 1 after the load call would prove
  // nothing.
  Menu().Pause();
  ASSERT_TRUE(CallOperation(Menu(), c.operation)) << "the button binding";
  EXPECT_EQ(Time::TimeScale(), 1) << "a paused game never carries its pause along";
  EXPECT_TRUE(Shown("/Canvas/Loading"));
  EXPECT_EQ(FinishLoad(), c.loaded);
}

// RestartGame appears with two scenes to show that it reloads the level being played rather than a
// fixed one.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuManagerLoadTest,
    ::testing::Values(SceneLoadCase{"World 1-1", 1, "RestartGame", "World 1-1"},
                      SceneLoadCase{"World 1-3", 3, "RestartGame", "World 1-3"},
                      SceneLoadCase{"World 1-1", 1, "HomeScene", "MainMenu"},
                      SceneLoadCase{"World 1-1", 1, "NextLevel", "World 1-2"}),
    [](const auto& info) { return TestName(info.param.operation, info.param.scene); });

TEST_F(MenuManagerTest, TheBunnySceneRestartsWorld12AndGoesOnToWorld13) {
  GoToBunnyScene();
  Menu().RestartGame();
  EXPECT_TRUE(Shown("/Canvas/Loading"));
  EXPECT_EQ(FinishLoad(), "World 1-2");

  // The restart left World 1-2 loaded, so the hand-over is repeated to press Next from the bunny
  // scene itself.
  GoToBunnyScene();
  Menu().NextLevel();
  EXPECT_EQ(FinishLoad(), "World 1-3");
}

TEST_F(MenuManagerTest, TheBunnySceneHasNoStartSequence) {
  GoToBunnyScene();
  EXPECT_FALSE(Shown("/Canvas/Start"));
  // One second longer than a level's start sequence, so a sequence started by mistake would have
  // shown the HUD by now.
  RunSeconds(3);
  EXPECT_FALSE(Shown("/Canvas/GUI"));
  EXPECT_EQ(Gm().State, GameState::Menu) << "the carried manager was not started again";
}

TEST_F(MenuManagerTest, NextLevelInTheBunnySceneRaisesProgressFromTheCarriedLevel) {
  LoadLevel("World 1-2", 2);
  // Set in World 1-2 before the hand-over, because the level manager is carried along and its
  // number decides the progress: level 2 finished raises 2 to 3.
  Lm().levelNo = 2;
  Prefs::SetInt("LevelReached", 2);
  Step();
  SceneManager::LoadSceneAsync(5);
  ASSERT_EQ(FinishLoad(), "BunnyScene");
  Menu().NextLevel();
  EXPECT_EQ(Prefs::GetInt("LevelReached", 0), 3);
}

struct ProgressCase {
  const char* name;
  int levelReached;  // -1: not stored
  int worldKey;      // -1: not stored
  int levelNo;
  int reachedAfter;
  int levelPlayingAfter;
};

class NextLevelProgressTest : public MenuManagerTest,
                              public ::testing::WithParamInterface<ProgressCase> {};

// LevelReached rises to levelNo + 1 but never drops: level 1 in an empty store gives 2, while
// replaying it with 3 stored leaves 3. levelPlaying follows the world key instead: with 3 stored
// it becomes 3, even after level 1, and without a key it stays at 1.
TEST_P(NextLevelProgressTest, KeepsTheTwoCountersApart) {
  const ProgressCase& c = GetParam();
  LoadLevel();
  Step();
  if (c.levelReached >= 0) Prefs::SetInt("LevelReached", c.levelReached);
  if (c.worldKey >= 0) Prefs::SetInt("1", c.worldKey);
  Lm().levelNo = c.levelNo;
  GlobalValue::worldPlaying = 1;
  GlobalValue::levelPlaying = c.levelNo;
  Menu().NextLevel();
  EXPECT_EQ(Prefs::GetInt("LevelReached", -1), c.reachedAfter);
  EXPECT_EQ(GlobalValue::levelPlaying, c.levelPlayingAfter);
  // A raise logs the new value once, so a replay that changes nothing must log nothing.
  bool raised = c.reachedAfter != c.levelReached;
  EXPECT_EQ(CountLog(std::to_string(c.reachedAfter)), raised ? 1 : 0);
  EXPECT_EQ(FinishLoad(), "World 1-2") << "the level's own next scene, whatever the counters say";
}

INSTANTIATE_TEST_SUITE_P(Counters, NextLevelProgressTest,
                         ::testing::Values(ProgressCase{"FreshStore", -1, -1, 1, 2, 1},
                                           ProgressCase{"NewestLevel", 2, 3, 2, 3, 3},
                                           ProgressCase{"ReplayOfLevel1WithWorldKey3", 3, 3, 1, 3,
                                                        3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A winner who leaves by Home or Restart finds the next level open too, raised once.
TEST_F(MenuManagerTest, TheFinishRaisesLevelReachedWhicheverButtonFollows) {
  // NextLevel matters most here, since it raises the counter too when pressed without a finish;
  // after Gamefinish has made it 2, pressing it must not give 3.
  for (const char* button : {"HomeScene", "RestartGame", "NextLevel"}) {
    SCOPED_TRACE(button);
    Prefs::DeleteAll();
    StartPlaying();
    Lm().levelNo = 1;
    Menu().Gamefinish();
    EXPECT_EQ(Prefs::GetInt("LevelReached", -1), 2);
    ASSERT_TRUE(CallOperation(Menu(), button));
    EXPECT_EQ(Prefs::GetInt("LevelReached", -1), 2) << "not raised twice";
    // Completes the pending load, so the next round's StartPlaying does not begin with one still
    // under way.
    FinishLoad();
  }
}

TEST_F(MenuManagerTest, TheFinishOfAnOlderLevelLeavesLevelReachedAlone) {
  StartPlaying();
  Lm().levelNo = 1;
  Prefs::SetInt("LevelReached", 3);
  Menu().Gamefinish();
  Menu().HomeScene();
  EXPECT_EQ(Prefs::GetInt("LevelReached", -1), 3);
}

// A load that fails takes the cover down and brings the player home, with one error line.
TEST_F(MenuManagerTest, AFailedLoadGoesBackToTheHomeScene) {
  // The two cases fail at different points: "Nowhere" is not in the build list at all, while the
  // error for "Broken" names a file.
  const struct {
    const char* scene;
    const char* error;
  } cases[] = {{"Nowhere", "'Nowhere' couldn't be loaded because it is not in the build list"},
               {"Broken", "missing.json"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    // Each round counts its own errors; lines left from the round before would break the count of
    // one.
    Log::Clear();
    StartPlaying();
    // A paused game makes the recovery prove that it sets time running again, not just that it
    // hides the cover.
    Menu().Pause();
    LoadingSreen::Show();
    SceneManager::LoadSceneAsync(c.scene);
    ASSERT_TRUE(RunUntil([&] { return !Shown("/Canvas/Loading"); }, 0.5)) << "the cover comes down";
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(FinishLoad(), "MainMenu");
    int errors = 0;
    for (const LogLine& l : Log::Lines()) errors += l.level == LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Log::ContainsError(c.error));
    // Reading the mark also clears it, so the notice cannot appear a second time.
    EXPECT_TRUE(LoadingSreen::TakeFailedLoad()) << "for the home scene's notice";
    EXPECT_FALSE(LoadingSreen::TakeFailedLoad()) << "once";
  }
}

TEST_F(MenuManagerTest, AFailedLoadFromTheHomeSceneStaysThere) {
  // Loads the level layout under the home scene's name, so the cover exists at the path the other
  // tests use.
  LoadScreen("level.json", "MainMenu", 0);
  Step();
  LoadingSreen::Show();
  SceneManager::LoadSceneAsync("Broken");
  RunSeconds(0.5);
  EXPECT_FALSE(Shown("/Canvas/Loading"));
  // Going home from a failed load would here mean reloading the scene already open, so no load may
  // be waiting.
  EXPECT_FALSE(engine.LoadPending()) << "nothing further to load";
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
  EXPECT_TRUE(LoadingSreen::TakeFailedLoad());
}

TEST_F(MenuManagerTest, GameOverHidesTheHudAtOnceAndShowsThePanelASecondLater) {
  StartPlaying();
  Lm().KillPlayer();
  EXPECT_FALSE(Shown("/Canvas/GUI"));
  RunSeconds(0.95);
  EXPECT_FALSE(Shown("/Canvas/Gameover"));
  RunSeconds(0.1);
  EXPECT_TRUE(Shown("/Canvas/Gameover"));
}

struct SprayCase {
  const char* scene;
  int buildIndex;
  bool stopsSpraying;
};

class GameOverSprayTest : public MenuManagerTest,
                          public ::testing::WithParamInterface<SprayCase> {};

TEST_P(GameOverSprayTest, TheSprayingLevelsStopTheSprayWithThePanel) {
  const SprayCase& c = GetParam();
  StartPlaying(c.scene, c.buildIndex);
  Lm().KillPlayer();
  // Counted after the death and before the panel, so only a line logged while the panel comes up
  // makes the difference of one.
  int before = CountLog("spray false");
  RunSeconds(1.1);
  EXPECT_EQ(CountLog("spray false") - before, c.stopsSpraying ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, GameOverSprayTest,
                         ::testing::Values(SprayCase{"World 1-1", 1, false},
                                           SprayCase{"World 1-3", 3, false},
                                           SprayCase{"World 1-4", 6, true},
                                           SprayCase{"World 1-5", 7, true}),
                         [](const auto& info) { return TestName(info.param.scene); });

TEST_F(MenuManagerTest, ContinueRespawnsAtTheCheckpointWithTheHud) {
  StartPlaying();
  // Moves the hero well away from the checkpoint at x = 0, so that finding him there after
  // continuing proves a respawn.
  Player::Instance->transform().SetPosition({-6, 0.5f, 0});
  Die();
  Menu().GotoCheckPoint();
  EXPECT_TRUE(Shown("/Canvas/GUI"));
  EXPECT_FALSE(Shown("/Canvas/Gameover"));
  EXPECT_EQ(Gm().State, GameState::Playing);
  EXPECT_FLOAT_EQ(Player::Instance->transform().Position().x, 0);
  EXPECT_FALSE(engine.LoadPending());
}

TEST_F(MenuManagerTest, ContinueInTheLastLevelOfAWorldReloadsIt) {
  StartPlaying();
  Lm().isLastLevelOfWorld = true;
  Die();
  Menu().GotoCheckPoint();
  EXPECT_EQ(Gm().State, GameState::Dead) << "no respawn";
  EXPECT_TRUE(Shown("/Canvas/Loading"));
  EXPECT_EQ(FinishLoad(), "World 1-1");
}

TEST_F(MenuManagerTest, ContinueInWorld13PutsTheMinionsBack) {
  LoadLevel("World 1-3", 3);
  // StartPlaying would load and run the level in one go, so the load and the 2.05 s are written
  // out to have the fake in place before play begins.
  auto* minion = AddFake<FakeContinueReset>("Minion", {8, 0.5f, 0});
  RunSeconds(2.05);
  Die();
  int sprays = CountLog("spray false");
  Menu().GotoCheckPoint();
  EXPECT_EQ(minion->resets, 1);
  EXPECT_EQ(CountLog("spray false") - sprays, 1);
}

TEST_F(MenuManagerTest, ContinueInWorld14ResetsTheCameraBounds300msLater) {
  LoadLevel("World 1-4", 6);
  auto* camera = AddFake<FakeCameraRig>("Camera");
  RunSeconds(2.05);
  Die();
  Menu().GotoCheckPoint();
  // With the step below, this stops at 0.25 and 0.35 s, on either side of the 300 ms delay.
  RunSeconds(0.25);
  EXPECT_EQ(camera->boundsResets, 0);
  RunSeconds(0.1);
  EXPECT_EQ(camera->boundsResets, 1);
}

TEST_F(MenuManagerTest, ContinueInWorld15OpensTheBossRoom300msLater) {
  LoadLevel("World 1-5", 7);
  auto* boss = AddFake<FakeFacilityBoss>("Boss", {20, 1, 0});
  auto* room = AddFake<FakeBossRoom>("Room");
  boss->initialPosition = {7, 1, 0};
  RunSeconds(2.05);
  // This flag decides whether continuing touches the boss at all. At 0.25 s it is still set; by
  // 0.35 s it is cleared, the boss stands at its initial position, and the calming and the opening
  // have each happened once.
  boss->inRoom = true;
  Die();
  EXPECT_EQ(boss->resets, 1) << "the game manager restored the boss at the death";
  Menu().GotoCheckPoint();
  RunSeconds(0.25);
  EXPECT_TRUE(boss->inRoom);
  RunSeconds(0.1);
  EXPECT_FALSE(boss->inRoom);
  EXPECT_EQ(boss->transform().Position(), Vec3(7, 1, 0));
  EXPECT_EQ(boss->calms, 1);
  EXPECT_EQ(room->openings, 1);

  // Outside the room nothing moves.
  boss->transform().SetPosition({20, 1, 0});
  // The first continue cleared inRoom, so this second death finds the boss outside: it stays at x
  // = 20 and both counts stay at 1.
  Die();
  Menu().GotoCheckPoint();
  RunSeconds(0.35);
  EXPECT_EQ(boss->transform().Position(), Vec3(20, 1, 0));
  EXPECT_EQ(boss->calms, 1);
  EXPECT_EQ(room->openings, 1);
}

TEST_F(MenuManagerTest, TheLitterReminderStaysFiveSecondsFromItsFirstShowing) {
  LoadLevel();
  Step();
  GameObject* reminder = Find("/Canvas/Trash");
  reminder->SetActive(true);
  RunSeconds(3);
  // Three seconds in; if this call restarted the time, the reminder would stay until 8 s instead
  // of going between 4.9 and 5.1 s.
  reminder->SetActive(true);  // shown again while up: its time runs on
  RunSeconds(1.9);
  EXPECT_TRUE(reminder->ActiveSelf());
  RunSeconds(0.2);
  EXPECT_FALSE(reminder->ActiveSelf());
  Step();
  EXPECT_EQ(Menu().t, 0);
  // The reminder went down in between, so this counts as a new showing: still up after 4.9 s and
  // gone by 5.1 s.
  reminder->SetActive(true);
  RunSeconds(4.9);
  EXPECT_TRUE(reminder->ActiveSelf()) << "a new showing has its own five seconds";
  RunSeconds(0.2);
  EXPECT_FALSE(reminder->ActiveSelf());
}

}  // namespace
}  // namespace fen::game::testing
