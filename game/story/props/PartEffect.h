// Hearts (or any burst) that start when the hero comes by.
#pragma once

#include "engine/components/ParticleSystem.h"
#include "engine/core/Component.h"

namespace fen::game {

class PartEffect final : public Component {
 public:
  Ref<ParticleSystem> HeartEffect;

  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
