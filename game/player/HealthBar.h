// Scales the health bar's sprite with the hero's share of health.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class Player;

class HealthBar final : public Component {
 public:
  Ref<GameObject> forceGroundSprite;
  Ref<Player> player;

  void Start() override;
  void Update() override;
};

}  // namespace fen::game
