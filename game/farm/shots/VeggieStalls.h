// A vegetable stall selling spoilt produce: one shot of the hero clears it, once, as a task.
#pragma once

#include <string>
#include <vector>

#include "engine/components/SpriteRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class VeggieStalls final : public Component {
 public:
  std::vector<std::string> sprites;  // [0] spoilt, [1] clean
  int coinToAdd = 1;                 // added to the points
  int pointToAdd = 500;              // the number shown
  Prefab Effect;
  Ref<GameObject> walnutIcon;
  Ref<SpriteRenderer> renderer;
  Ref<GameObject> particle;  // hidden once cleared

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void ShowSprite(size_t index);
  void Cleared(GameObject& bullet);
};

}  // namespace fen::game
