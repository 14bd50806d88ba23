// A dog that sniffs at dog poo. It listens to the contacts of solid (three-dimensional) bodies
// only, which this game's flat world does not produce; 2D contacts leave it alone.
#pragma once

#include "engine/components/Animator.h"
#include "engine/core/Component.h"

namespace fen::game {

class PlayerSnifAnim final : public Component {
 public:
  // The contact of a solid body entering its area; fires "snif" for anything tagged "DogPoo".
  void OnSolidTriggerEnter(GameObject* other);
};

}  // namespace fen::game
