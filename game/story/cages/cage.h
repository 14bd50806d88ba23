// A cage with animals in it: a shot of the hero breaks it, the animals drop to the ground, the
// cage blinks and vanishes in a burst of hearts, and freeing them counts as a task.
#pragma once

#include <vector>

#include "engine/components/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace fen::game {

class cage final : public Component {
 public:
  Ref<Animator> animator;
  std::vector<Ref<GameObject>> cagedAnimals;
  std::vector<float> afterPositionY;  // per animal, the y it drops to
  int blinkCount = 0;
  Ref<GameObject> heartPart;  // optional

  // Shows the hearts; also the end of the blinking.
  void SpreadHeart();

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void DropAnimals();
  Routine Blink();
  void Vanish();
};

}  // namespace fen::game
