#include "game/flow/SceneCarryOver.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneLoader.h"
#include "game/flow/SceneRules.h"

namespace fen::game {
namespace {
// Objects are kept across loads whole, from their root down.
GameObject* RootOf(GameObject* obj) {
  while (obj->transform().Parent()) obj = &obj->transform().Parent()->gameObject();
  return obj;
}
}  // namespace

void SceneCarryOver::Track(GameObject* obj) {
  Engine* engine = Engine::Current();
  if (!engine || !obj) return;
  auto* self = engine->GetSystem<SceneCarryOver>();
  if (!self) {
    engine->AddSystem(std::make_unique<SceneCarryOver>());
    self = engine->GetSystem<SceneCarryOver>();
  }
  for (const Entry& e : self->entries_)
    if (e.object.Get() == obj) return;
  self->entries_.push_back({obj});
}

void SceneCarryOver::EndFrame() {
  if (!engine_ || !engine_->LoadPending()) return;
  for (Entry& e : entries_) {
    if (!e.object) continue;
    DontDestroyOnLoad(e.object);
    e.inTransit = true;
  }
}

void SceneCarryOver::OnSceneLoaded() {
  const int index = engine_ ? engine_->ActiveBuildIndex() : -1;
  const bool bunny = SceneRules::IsBunnyScene(index);
  // The story scenes on the way to "BunnyScene" (the trapped wolf's cave) have no level flow:
  // the managers wait through them, switched off, and are switched on again there.
  const bool onTheWay =
      !bunny && index >= 0 && SceneRules::kBuildList[size_t(index)].role == SceneRules::Role::Story;
  for (Entry& e : entries_) {
    if (!e.object || !e.inTransit) continue;
    GameObject* root = RootOf(e.object);
    if (onTheWay && !e.carried) {
      // Still in transit: kept through the next change as well.
      if (!e.waiting) e.wasActive = root->ActiveSelf();
      e.waiting = true;
      root->SetActive(false);
      continue;
    }
    e.inTransit = false;
    if (bunny && !e.carried) {
      e.carried = true;
      if (e.waiting) root->SetActive(e.wasActive);
      e.waiting = false;
      continue;
    }
    // Switched off at once, so it takes no step in a scene that is not its own.
    root->SetActive(false);
    Destroy(root);
    e.object = nullptr;
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.object; });
}

}  // namespace fen::game
