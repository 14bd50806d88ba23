// A snapping trap: it bites the hero who steps in, which kills him unless his power shield
// takes the blow.
#pragma once

#include "engine/components/Animator.h"
#include "engine/core/Component.h"

namespace fen::game {

class Trap final : public Component {
 public:
  Ref<Animator> animator;  // trigger "bite"

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
