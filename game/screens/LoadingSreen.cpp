/*
 * Runs the loading cover and recovers from a failed load. Awake registers the cover and notes the
 * engine's failure count, Show reveals it, and Update spots a new failure by comparing the counts.
 * The two flags are static so that they outlast a single cover: returningHome_ marks the recovery
 * load, and failedLoad_ waits until TakeFailedLoad reads and clears it.
 */
#include "game/screens/LoadingSreen.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SceneRules.h"

namespace fen::game {

Ref<LoadingSreen> LoadingSreen::Instance;
bool LoadingSreen::failedLoad_ = false;
bool LoadingSreen::returningHome_ = false;

FEN_REGISTER(LoadingSreen) {
  t.Static("Instance", &LoadingSreen::Instance);
  t.Op("Show", &LoadingSreen::ShowRegistered);
  t.StaticReset(&LoadingSreen::ResetStatics);
}

void LoadingSreen::ResetStatics() {
  Instance = nullptr;
  failedLoad_ = false;
  returningHome_ = false;
}

void LoadingSreen::Show() {
  if (Instance) Instance->Object()->SetActive(true);
}

bool LoadingSreen::TakeFailedLoad() {
  return std::exchange(failedLoad_, false);
}

void LoadingSreen::Awake() {
  Instance = this;
  // A cover that wakes in a new scene: whatever load brought it here worked.
  returningHome_ = false;
  // Failures from before this cover woke count as handled, so only a later one starts the
  // recovery.
  if (Engine* engine = Engine::Current()) failedLoadsSeen_ = engine->FailedLoads();
  Object()->SetActive(false);
}

void LoadingSreen::Update() {
  Engine* engine = Engine::Current();
  if (!engine || engine->FailedLoads() == failedLoadsSeen_) return;
  failedLoadsSeen_ = engine->FailedLoads();
  Object()->SetActive(false);
  Time::SetTimeScale(1);
  // The way home has failed too: leaving here, before another load is asked for, is what prevents
  // a loop.
  if (returningHome_) {
    returningHome_ = false;
    return;
  }
  failedLoad_ = true;
  // Already home, so no load is needed; the flag set above still brings up the notice.
  if (SceneManager::GetActiveScene().name == SceneRules::kHomeScene) return;
  Log::Info("The scene could not be loaded: back to the home scene");
  returningHome_ = true;
  Show();
  SceneManager::LoadSceneAsync(SceneRules::kHomeScene);
}

}  // namespace fen::game
