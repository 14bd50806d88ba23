// A weed-mixing machine the hero can shoot down for points; it goes when its "dead" animation
// ends (an event of the animation calls OnDead).
#pragma once

#include "engine/components/Animator.h"
#include "engine/core/Component.h"

namespace fen::game {

class WeedMixer final : public Component {
 public:
  Ref<Animator> anim;
  int pointsToAdd = 800;

  void OnDead();

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
