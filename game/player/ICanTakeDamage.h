// Anything that can be hurt: the hero, enemies, projectiles. A force of (0, 0) means no push.
#pragma once

#include "engine/base/Math.h"

namespace fen {
class GameObject;
}

namespace fen::game {

class ICanTakeDamage {
 public:
  virtual ~ICanTakeDamage() = default;
  virtual void TakeDamage(float damage, Vec2 force, GameObject* instigator) = 0;
};

}  // namespace fen::game
