// The hero's strike: after a short delay, hurts what stands in a small circle in front of him.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Routine.h"

namespace fen::game {

class MeleeAttack final : public Component {
 public:
  LayerMask CollisionMask;
  bool multiDamage = false;
  float damageToGive = 0;
  Vec2 pushObject;
  Ref<GameObject> MeleePoint;
  float areaSize = 0;
  float attackRate = 0;
  float attackAfterTime = 0;
  float nextAttack = 0;

  // True when a strike was started (the cooldown had run out).
  bool Attack();

 private:
  Routine Strike(float delay);
};

}  // namespace fen::game
