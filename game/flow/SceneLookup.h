// Scene searches for the game's managers. An object counts as active when it and all its
// parents are switched on, also while the scene is still waking up: a manager woken first
// must see the checkpoints and the hero that wake after it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace fen::game {

class SceneLookup {
 public:
  static bool IsActive(const GameObject& obj);

  template <class T>
  static T* FindActive() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    for (T* t : scene->FindObjectsOfType<T>(true))
      if (IsActive(*t->Object())) return t;
    return nullptr;
  }

  template <class T>
  static std::vector<T*> FindAllActive() {
    std::vector<T*> out;
    Scene* scene = Scene::Current();
    if (!scene) return out;
    for (T* t : scene->FindObjectsOfType<T>(true))
      if (IsActive(*t->Object())) out.push_back(t);
    return out;
  }

  // Components by their registered class name, for classes this folder does not include.
  static Component* FindByTypeName(std::string_view type, bool includeInactive = false);
  static std::vector<Component*> FindAllByTypeName(std::string_view type);
};

}  // namespace fen::game
