#include "game/screens/MenuManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/components/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalValue.h"
#include "game/flow/ICameraRig.h"
#include "game/flow/IFacilityBoss.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SceneRules.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"
#include "game/screens/LoadingSreen.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

Ref<MenuManager> MenuManager::Instance;

FEN_REGISTER(MenuManager) {
  t.Static("Instance", &MenuManager::Instance);
  t.Field("Startmenu", &MenuManager::Startmenu);
  t.Field("GUI", &MenuManager::GUI);
  t.Field("Gameover", &MenuManager::Gameover);
  t.Field("GameFinish", &MenuManager::GameFinish);
  t.Field("GamePause", &MenuManager::GamePause);
  t.Field("LoadingScreen", &MenuManager::LoadingScreen);
  t.Field("helperScreen", &MenuManager::helperScreen);
  t.Field("trashPanel", &MenuManager::trashPanel);
  t.Field("t", &MenuManager::t);
  t.Op("Pause", &MenuManager::Pause);
  t.Op("HelperScreen", &MenuManager::HelperScreen);
  t.Op("CloseHelperScreen", &MenuManager::CloseHelperScreen);
  t.Op("Back", &MenuManager::Back);
  t.Op("RestartGame", &MenuManager::RestartGame);
  t.Op("HomeScene", &MenuManager::HomeScene);
  t.Op("NextLevel", &MenuManager::NextLevel);
  t.Op("GotoCheckPoint", &MenuManager::GotoCheckPoint);
  t.Op("Gamefinish", &MenuManager::Gamefinish);
  t.Op("GameOver", &MenuManager::GameOver);
  t.Op("OnApplicationFocusLost", &MenuManager::OnApplicationFocusLost);
  t.StaticReset(&MenuManager::ResetStatics);
}

namespace {
using S = ScreenSupport;

constexpr float kStartTime = 2;
constexpr float kGameOverDelay = 1;
constexpr float kTrashReminderSeconds = 5;
constexpr float kLevelResetDelay = 0.3f;

void StopHeroSpraying() {
  if (Player::Instance) Player::Instance->StopSpraying();
}

// Every scene load goes behind the cover, with time running normally in the next scene.
void ShowCover(const Ref<GameObject>& cover) {
  Time::SetTimeScale(1);
  if (LoadingSreen::Instance)
    LoadingSreen::Show();
  else
    S::Show(cover, true);
}

// The level 5 boss's room opens again, with the boss back home and calm.
void ResetBossRoom() {
  IFacilityBoss* boss = SceneLookup::FindActive<IFacilityBoss>();
  if (!boss || !boss->IsInRoom()) return;
  boss->LeaveRoomCalm();
  if (auto* room = SceneLookup::FindActive<IBossRoomBorders>()) room->BordersInactive();
}
}  // namespace

void MenuManager::ResetStatics() {
  Instance = nullptr;
}

void MenuManager::Awake() {
  Instance = this;
  S::Show(Startmenu, true);
  for (const Ref<GameObject>& panel :
       {GUI, Gameover, GameFinish, GamePause, helperScreen, trashPanel})
    S::Show(panel, false);
  // Waking the cover registers it, and it hides itself at once.
  S::Show(LoadingScreen, true);
}

void MenuManager::Start() {
  if (SceneRules::InBunnySceneByName()) {
    S::Show(Startmenu, false);
    return;
  }
  StartCoroutine(StartGame(kStartTime));
}

Routine MenuManager::StartGame(float time) {
  co_await WaitSeconds(time - 0.5f);
  if (Startmenu)
    if (auto* anim = Startmenu->GetComponent<Animator>()) anim->SetTrigger("play");
  co_await WaitSeconds(0.5f);
  S::Show(Startmenu, false);
  S::Show(GUI, true);
  if (!SceneRules::InBunnySceneByName() && GameManager::Instance)
    GameManager::Instance->StartGame();
}

void MenuManager::Update() {
  if (S::Shown(trashPanel)) {
    t += Time::DeltaTime();
    if (t > kTrashReminderSeconds) S::Show(trashPanel, false);
  } else {
    t = 0;
  }
}

void MenuManager::Pause() {
  S::PlayClick();
  ShowPause(Time::TimeScale() != 0);
}

void MenuManager::ShowPause(bool paused) {
  S::Show(GamePause, paused);
  S::Show(GUI, !paused);
  Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void MenuManager::OnApplicationFocusLost() {
  // Already frozen (paused, or the help is up): leave it as it is.
  if (!kit::GameIsPlaying() || Time::TimeScale() == 0) return;
  ShowPause(true);
}

void MenuManager::HelperScreen() {
  S::Show(helperScreen, true);
  Time::SetTimeScale(0);
}

// Help opened from the pause panel goes back to it, still paused.
void MenuManager::CloseHelperScreen() {
  if (!S::Shown(GamePause)) Time::SetTimeScale(1);
  S::Show(helperScreen, false);
}

// Escape (or a gamepad's back): one panel back. The game-over and finish panels have no way
// back, so it does nothing there rather than pausing a game that is over.
void MenuManager::Back() {
  if (S::Shown(helperScreen)) {
    CloseHelperScreen();
    return;
  }
  // Nor while the cover is up: a pause must not follow the player into the next scene.
  if (S::Shown(Gameover) || S::Shown(GameFinish) || S::Shown(LoadingScreen)) return;
  Pause();
}

void MenuManager::RestartGame() {
  Time::SetTimeScale(1);
  S::PlayClick();
  ShowCover(LoadingScreen);
  if (SceneRules::InBunnySceneByName())
    SceneManager::LoadSceneAsync(SceneRules::kBunnySceneLevel);
  else
    SceneManager::LoadSceneAsync(SceneRules::BuildIndex());
}

void MenuManager::HomeScene() {
  S::PlayClick();
  ShowCover(LoadingScreen);
  SceneManager::LoadSceneAsync(SceneRules::kHomeScene);
}

void MenuManager::NextLevel() {
  ShowCover(LoadingScreen);
  GlobalValue::levelPlaying = Prefs::GetInt(GlobalValue::WorldKey(GlobalValue::worldPlaying), 1);
  LevelManager* level = LevelManager::Instance.Get();
  if (!level) Log::Error("MenuManager.NextLevel: no level manager is registered");
  RaiseLevelReached();
  if (SceneRules::InBunnySceneByName())
    SceneManager::LoadSceneAsync(SceneRules::kAfterBunnyScene);
  else if (level)
    SceneManager::LoadSceneAsync(level->nextLevelName);
}

void MenuManager::GotoCheckPoint() {
  S::PlayClick();
  S::Show(GUI, true);
  S::Show(Gameover, false);
  if (SceneRules::MinionsResetOnContinue()) {
    if (GameManager::Instance) GameManager::Instance->ResetEnemypositionsL3();
    StopHeroSpraying();
  }
  if (SceneRules::VegetablesResetOnContinue()) ResetLevelFourAndFive();
  if (LevelManager::Instance && LevelManager::Instance->isLastLevelOfWorld)
    RestartGame();
  else if (GameManager::Instance)
    GameManager::Instance->GotoCheckPoint();
}

void MenuManager::ResetLevelFourAndFive() {
  if (GameManager::Instance) GameManager::Instance->ResetEnemypositionsL4();
  StopHeroSpraying();
  bool caveLimits = SceneRules::CaveLimitsResetOnContinue();
  bool bossRoom = SceneRules::BossRoomResetsOnContinue();
  HelperFunctions::Invoke(
      this,
      [caveLimits, bossRoom] {
        if (caveLimits) {
          Component* camera =
              LevelManager::Instance ? LevelManager::Instance->Camera.Get() : nullptr;
          if (auto* rig = dynamic_cast<ICameraRig*>(camera)) rig->ResetCamFollowBounds();
        }
        if (bossRoom) {
          StopHeroSpraying();
          ResetBossRoom();
        }
      },
      kLevelResetDelay);
}

// The level select opens one more level once the newest one is won, whichever button the
// winner presses next.
void MenuManager::RaiseLevelReached() {
  // "LevelReached" numbers world 1's levels; an arena's number would open one of those.
  if (SceneRules::InArena()) return;
  LevelManager* level = LevelManager::Instance.Get();
  if (level && Prefs::GetInt(S::kLevelReached, 1) == level->levelNo) {
    Prefs::SetInt(S::kLevelReached, level->levelNo + 1);
    Log::Info(std::to_string(Prefs::GetInt(S::kLevelReached, 1)));
  }
}

void MenuManager::Gamefinish() {
  S::Show(GameFinish, true);
  RaiseLevelReached();
}

void MenuManager::GameOver() {
  StartCoroutine(GameOverCo(kGameOverDelay));
}

Routine MenuManager::GameOverCo(float time) {
  S::Show(GUI, false);
  co_await WaitSeconds(time);
  S::Show(Gameover, true);
  if (SceneRules::GameOverStopsSpray()) StopHeroSpraying();
}

}  // namespace fen::game
