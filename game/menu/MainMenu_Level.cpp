/*
 * Opens or locks one level button by comparing its number with the progress stored for its world.
 * Start runs SetLevels, which asks Reached for the stored number and hands over to ShowUnlocked or
 * ShowLocked. A press runs LoadScene, which records the chosen world and level in GlobalValue
 * before it loads.
 */
#include "game/menu/MainMenu_Level.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/components/Button.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GlobalValue.h"
#include "game/screens/LoadingSreen.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(MainMenu_Level) {
  t.Field("worldNumber", &MainMenu_Level::worldNumber);
  t.Field("levelNumber", &MainMenu_Level::levelNumber);
  t.Field("loadscene", &MainMenu_Level::loadscene);
  t.Field("TextLevel", &MainMenu_Level::TextLevel);
  t.Field("Locked", &MainMenu_Level::Locked);
  t.Field("LevelImage", &MainMenu_Level::LevelImage);
  t.Field("UnlockSprite", &MainMenu_Level::UnlockSprite);
  t.Field("LockedSprite", &MainMenu_Level::LockedSprite);
  t.Op("LoadScene", &MainMenu_Level::LoadScene);
  t.Op("SetLevels", &MainMenu_Level::SetLevels);
}

namespace {
using S = ScreenSupport;
}

void MainMenu_Level::Start() {
  SetLevels();
}

// World 1's buttons follow "LevelReached"; a later world's follow its world key, which
// finishing its newest level raises, so that world 1's counter never opens them.
int MainMenu_Level::Reached() const {
  // A button left at the default world 0 counts as world 1.
  if (worldNumber <= 1) return Prefs::GetInt(S::kLevelReached, 1);
  return Prefs::GetInt(GlobalValue::WorldKey(worldNumber), 1);
}

// The stored number is the newest open level: with 4 stored, levels 1 to 4 open and 5 stays
// locked. With nothing stored, the default of 1 opens level 1.
void MainMenu_Level::SetLevels() {
  int reached = Reached();
  Log::Info(std::to_string(reached));
  if (reached >= levelNumber)
    ShowUnlocked();
  else
    ShowLocked();
}

void MainMenu_Level::ShowUnlocked() {
  S::Show(Locked, false);
  S::Show(LevelImage, true);
  SetInteractable(true);
  S::Show(LockedSprite, false);
}

void MainMenu_Level::ShowLocked() {
  S::ShowLabel(TextLevel, false);
  S::Show(Locked, true);
  SetInteractable(false);
  S::Show(LevelImage, false);
}

void MainMenu_Level::SetInteractable(bool interactable) {
  if (auto* button = Object()->GetComponent<ui::Button>()) button->interactable = interactable;
}

// The choice and the cover come first, so both are in place before loading begins.
void MainMenu_Level::LoadScene() {
  GlobalValue::worldPlaying = worldNumber;
  GlobalValue::levelPlaying = levelNumber;
  LoadingSreen::Show();
  SceneManager::LoadSceneAsync(loadscene);
}

}  // namespace fen::game
