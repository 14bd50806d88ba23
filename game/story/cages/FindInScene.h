// The active component of the scene that implements `T`, an interface another folder's class
// implements; null when none does.
#pragma once

#include "engine/core/Scene.h"

namespace fen::game {

template <class T>
T* FindInScene() {
  Scene* scene = Scene::Current();
  return scene ? scene->FindObjectOfType<T>() : nullptr;
}

}  // namespace fen::game
