// Scene searches for the game's managers and for the interfaces other folders implement. An
// object counts as active when it and all its parents are switched on, also while the scene is
// still waking up: a manager woken first must see the checkpoints and the hero that wake after
// it. T may be a component class or an interface a component implements.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace fen::game {

class SceneLookup {
 public:
  static bool IsActive(const GameObject& obj);

  // The first T of an active object, or null.
  template <class T>
  static T* FindActive() {
    return First<T>(false);
  }
  // The first T, also on a switched-off object (a hidden cover that shows itself).
  template <class T>
  static T* FindEvenInactive() {
    return First<T>(true);
  }
  template <class T>
  static std::vector<T*> FindAllActive() {
    std::vector<T*> out;
    Scene* scene = Scene::Current();
    if (!scene) return out;
    for (Component* c : scene->FindObjectsOfType<Component>(true))
      if (auto* t = dynamic_cast<T*>(c); t && IsActive(*c->Object())) out.push_back(t);
    return out;
  }
  // The component behind an interface, for its object and its transform.
  template <class I>
  static Component* ComponentOf(I* implementation) {
    return dynamic_cast<Component*>(implementation);
  }

 private:
  template <class T>
  static T* First(bool includeInactive) {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    for (Component* c : scene->FindObjectsOfType<Component>(true))
      if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || IsActive(*c->Object()))) return t;
    return nullptr;
  }
};

}  // namespace fen::game
