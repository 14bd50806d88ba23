#include "game/menu/MainMenuHomeScene.h"

#include <string>
#include <utility>

#include "engine/base/OpenAddress.h"
#include "engine/components/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameSettings.h"
#include "game/flow/GlobalValue.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SceneRules.h"
#include "game/flow/SoundManager.h"
#include "game/menu/MainMenu_Level.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

Ref<MainMenuHomeScene> MainMenuHomeScene::Instance;

namespace {
using S = ScreenSupport;
// Numbered button operations for the worlds and levels a home scene may list.
constexpr int kNumberedButtons = 5;
constexpr int kLivesAtHome = 3;
// The one level the level choice opens through OpenLevel.
constexpr int kDirectLevel = 3;
constexpr float kDirectLevelDelay = 0.3f;

template <int... N>
void RegisterNumbered(TypeBuilder<MainMenuHomeScene>& t, std::integer_sequence<int, N...>) {
  (t.Op("OpenWorld" + std::to_string(N + 1), &MainMenuHomeScene::OpenWorldNumbered<N + 1>), ...);
  (t.Op("OpenLevel" + std::to_string(N + 1), &MainMenuHomeScene::OpenLevelNumbered<N + 1>), ...);
}
}  // namespace

FEN_REGISTER(MainMenuHomeScene) {
  t.Static("Instance", &MainMenuHomeScene::Instance);
  t.Field("StartMenu", &MainMenuHomeScene::StartMenu);
  t.Field("WorldsChoose", &MainMenuHomeScene::WorldsChoose);
  t.Field("LoadingScreen", &MainMenuHomeScene::LoadingScreen);
  t.Field("LevelsChoose", &MainMenuHomeScene::LevelsChoose);
  t.Field("CharacterChoose", &MainMenuHomeScene::CharacterChoose);
  t.Field("WorldLevel", &MainMenuHomeScene::WorldLevel);
  t.Field("LaterWorldsLevels", &MainMenuHomeScene::LaterWorldsLevels);
  t.Field("soundManager", &MainMenuHomeScene::soundManager);
  t.Field("websiteLink", &MainMenuHomeScene::websiteLink);
  t.Op("OpenWorldChoose", &MainMenuHomeScene::OpenWorldChoose);
  t.Op("CloseWorldChoose", &MainMenuHomeScene::CloseWorldChoose);
  t.Op("OpenStartMenu", &MainMenuHomeScene::OpenStartMenu);
  t.Op("OpenCharacterChoose", &MainMenuHomeScene::OpenCharacterChoose);
  t.Op("OpenWebsite", &MainMenuHomeScene::OpenWebsite);
  t.Op("Quit", &MainMenuHomeScene::Quit);
  RegisterNumbered(t, std::make_integer_sequence<int, kNumberedButtons>());
  t.StaticReset(&MainMenuHomeScene::ResetStatics);
}

void MainMenuHomeScene::ResetStatics() {
  Instance = nullptr;
}

void MainMenuHomeScene::Awake() {
  Instance = this;
  soundManager = SceneLookup::FindActive<SoundManager>();
  Prefs::SetInt(GlobalValue::Lives, kLivesAtHome);
  GameSettings::ApplyInput();
  GameSettings::ApplyGameSpeed(false);
  // The stored window mode once a run; F11 may change it for the session after that.
  static bool screenApplied = false;
  if (!screenApplied) Screen::SetFullScreen(GameSettings::FullScreen());
  screenApplied = true;
}

void MainMenuHomeScene::Start() {
  S::Show(StartMenu, true);
  S::Show(WorldsChoose, false);
  S::Show(LevelsChoose, false);
  for (const Ref<GameObject>& levels : LaterWorldsLevels) S::Show(levels, false);
  // Waking the cover registers it, and it hides itself at once.
  S::Show(LoadingScreen, true);
  S::Show(CharacterChoose, false);
}

void MainMenuHomeScene::PlayClick() {
  if (soundManager) soundManager->PlaySfx(soundManager->soundClick, 0.5f);
}

// Opens the levels of a world, its first level button open whatever the store says.
void MainMenuHomeScene::OpenWorld(int world) {
  PlayClick();
  size_t later = size_t(world - 2);
  if (world >= 2 && later < LaterWorldsLevels.size() && LaterWorldsLevels[later]) {
    // A later world has a level choice of its own; its first level is open by its key's
    // default, and world 1's buttons are not touched from here.
    ShowLevelChoice(world);
    S::Show(WorldsChoose, false);
    return;
  }
  S::Show(LevelsChoose, true);
  S::Show(WorldsChoose, false);
  size_t index = size_t(world - 1);
  if (world >= 1 && index < WorldLevel.size() && WorldLevel[index])
    WorldLevel[index]->ShowUnlocked();
}

// Shows the level choice of `world` and hides every other one.
void MainMenuHomeScene::ShowLevelChoice(int world) {
  S::Show(LevelsChoose, world == 1);
  for (size_t i = 0; i < LaterWorldsLevels.size(); ++i)
    S::Show(LaterWorldsLevels[i], int(i) + 2 == world);
}

void MainMenuHomeScene::OpenWorldChoose() {
  PlayClick();
  S::Show(WorldsChoose, true);
  ShowLevelChoice(0);
}

void MainMenuHomeScene::CloseWorldChoose() {
  PlayClick();
  S::Show(WorldsChoose, false);
}

void MainMenuHomeScene::Quit() {
  PlayClick();
  if (Engine* engine = Engine::Current()) engine->RequestQuit();
}

void MainMenuHomeScene::OpenStartMenu() {
  PlayClick();
  S::Show(StartMenu, true);
  S::Show(WorldsChoose, true);
  S::Show(CharacterChoose, false);
}

void MainMenuHomeScene::OpenCharacterChoose() {
  PlayClick();
  S::Show(StartMenu, false);
  S::Show(CharacterChoose, true);
}

void MainMenuHomeScene::OpenLevel(int level) {
  if (level != kDirectLevel) return;
  S::Show(LoadingScreen, true);
  HelperFunctions::Invoke(
      this, [] { SceneManager::LoadSceneAsync(SceneRules::kDirectLevelScene); }, kDirectLevelDelay);
}

void MainMenuHomeScene::OpenWebsite() {
  Engine* engine = Engine::Current();
  OpenAddress(websiteLink, !engine || engine->Headless());
}

}  // namespace fen::game
