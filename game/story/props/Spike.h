// Spikes: deadly to the touch, unless the hero's power shield takes the blow.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class Spike final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
