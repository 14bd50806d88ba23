// The bar over a boss: its filling is scaled along x by the share of health left. The boss
// writes both health values; the bar only draws them.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class HealthBarEnemy final : public Component {
 public:
  Ref<GameObject> forceGroundSprite;  // the filling
  float maxHealth = 1;
  float currentHealth = 1;

  void Update() override;
};

}  // namespace fen::game
