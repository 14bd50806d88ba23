/*
 * Reacts to two kinds of visitor at the cave's trigger: the wolf is destroyed, and the hero starts
 * the change to the next scene. FollowTheWolf shows the loading screen and stores the score at
 * once, and leaves only the scene load to a delayed call.
 */
#include "game/story/wolf/InToCave.h"

#include "engine/components/Collider2D.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"
#include "game/screens/MenuManager.h"

namespace fen::game {

FEN_REGISTER(InToCave) {}

namespace {
constexpr const char* kScoreKey = "Level2SCORE";
constexpr const char* kNextScene = "WolfTrappedScene";
constexpr float kLoadDelay = 1;
}  // namespace

void InToCave::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  GameObject* obj = other->Object();
  // The wolf is known by its exact object name, so renaming it in the scene breaks this match.
  if (obj->name == "WolfPrefab (1)") obj->GetScene()->Destroy(obj);
  if (kit::HeroOf(other)) FollowTheWolf();
}

// Without a GameManager the stored score keeps its earlier value, and the load still goes ahead.
void InToCave::FollowTheWolf() {
  if (MenuManager* menu = MenuManager::Instance)
    if (menu->LoadingScreen) menu->LoadingScreen->SetActive(true);
  // The story scenes have no score of their own; the finish screen after them shows this one.
  if (GameManager::Instance) Prefs::SetInt(kScoreKey, GameManager::Instance->Point);
  HelperFunctions::Invoke(
      this, [] { SceneManager::LoadScene(kNextScene); }, kLoadDelay, true);
}

}  // namespace fen::game
