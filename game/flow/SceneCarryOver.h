// "BunnyScene" closes level 2 without a level flow of its own: the game manager and level
// manager of the level played before stay registered and usable there. The managers of every
// level are tracked here; when a scene change is on its way they are kept through it, and once
// the new scene is in they stay only if it is "BunnyScene" (and go at the change after that).
// A story scene on the way there (the trapped wolf's) keeps them too, switched off.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace fen::game {

class SceneCarryOver final : public EngineSystem {
 public:
  // Tracks a level manager's object in the running engine.
  static void Track(GameObject* obj);

  void OnAttach(Engine& engine) override { engine_ = &engine; }
  void EndFrame() override;
  void OnSceneLoaded() override;

  size_t Tracked() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<GameObject> object;
    bool inTransit = false;  // kept through the scene change that is on its way
    bool carried = false;    // already in "BunnyScene", the one scene it may stay for
    bool waiting = false;    // switched off through a story scene on the way there
    bool wasActive = true;   // how it was when it was switched off
  };
  Engine* engine_ = nullptr;
  std::vector<Entry> entries_;
};

}  // namespace fen::game
