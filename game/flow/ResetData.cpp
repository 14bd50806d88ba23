/*
 * Changes the stored progress and then loads the active scene again. Reset and UnlockAll differ
 * only in what they do to the stored values; both end in ReloadScene.
 */
#include "game/flow/ResetData.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GlobalValue.h"
#include "game/flow/ILoadingCover.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SceneRules.h"
#include "game/flow/SoundManager.h"

namespace fen::game {

FEN_REGISTER(ResetData) {
  t.Field("soundManager", &ResetData::soundManager);
  t.Op("Reset", &ResetData::Reset);
  t.Op("UnlockAll", &ResetData::UnlockAll);
}

namespace {
// Every level of the first 99 worlds, and every world.
constexpr int kAllLevels = 10000;
// The largest 32-bit signed integer, so no int world number lies above it.
constexpr int kAllWorlds = 2147483647;
constexpr int kWorldKeys = 99;
}  // namespace

void ResetData::Start() {
  soundManager = SceneLookup::FindActive<SoundManager>();
}

void ResetData::Reset() {
  // Removes every stored preference, not only the level progress.
  Prefs::DeleteAll();
  ReloadScene();
}

void ResetData::UnlockAll() {
  Prefs::SetInt(GlobalValue::WorldReached, kAllWorlds);
  for (int i = 1; i <= kWorldKeys; ++i) Prefs::SetInt(GlobalValue::WorldKey(i), kAllLevels);
  ReloadScene();
}

void ResetData::ReloadScene() {
  // The cover goes up before the load is requested, and a scene without one still reloads.
  if (ILoadingCover* cover = SceneLookup::FindEvenInactive<ILoadingCover>()) cover->ShowCover();
  SceneManager::LoadSceneAsync(SceneRules::BuildIndex());
  if (soundManager) soundManager->PlaySfx(soundManager->soundClick, 0.5f);
}

}  // namespace fen::game
