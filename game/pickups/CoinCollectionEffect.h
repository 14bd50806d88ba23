// Settings of a coin flight towards the coin counter. Nothing in the game starts the flight;
// only the camera is taken at start.
#pragma once

#include "engine/components/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class CoinCollectionEffect final : public Component {
 public:
  float speed = 0;
  Ref<GameObject> target;
  Ref<GameObject> intial;
  Prefab CoinsPrefab;
  Ref<Camera> cam;

  void Start() override;
};

}  // namespace fen::game
