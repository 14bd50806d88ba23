// A crop-spraying helicopter: flies back and forth between two marks spraying poison, kills the
// hero on touch, and comes down to his shots; each hit counts a task.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class Helicopter final : public Component {
 public:
  bool move = false;
  bool moveLeft = false;
  bool moveRight = false;
  Ref<GameObject> leftTransform;
  Ref<GameObject> rightTransform;
  float speed = 0;  // units per second
  int coinToAdd = 1;
  int pointToAdd = 25;
  Prefab Effect;
  Ref<GameObject> walnutIcon;
  int health = 0;  // hits still needed; the launcher sets 1
  Ref<GameObject> spray;
  bool Stopspraying = false;
  Vec3 initialScale;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void HitBy(GameObject& bullet);
};

}  // namespace fen::game
