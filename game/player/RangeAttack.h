// The hero's shot: spends a bullet at once and fires a projectile after a short delay.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class RangeAttack final : public Component {
 public:
  Ref<GameObject> FirePoint;
  Prefab Projectile;  // a template carrying a Projectile
  float fireDelay = 0;
  float fireRate = 0;
  bool inverseDirection = false;
  float nextFire = 0;

  // True when a shot was started: there was a bullet and the cooldown had run out.
  bool Fire();

 private:
  Routine FireAfter(float delay);
};

}  // namespace fen::game
