// Hurts and pushes the hero at a fixed rate while he stays in its trigger area. Optionally the
// hero may land on it from above, hurting its own object instead.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class Player;

class GiveDamageToPlayer final : public Component {
 public:
  bool isDestroyWhenHitPlayer = false;
  Prefab DestroyFx;
  int DamageToPlayer = 0;  // 0: no contact damage
  float rateDamage = 0.2f;
  Vec2 pushPlayer{0, 10};
  float nextDamage = 0;  // game time of the last tick
  bool canBeKillOnHead = false;
  float damageOnHead = 0;

  // The engine reports the first step of a contact as an enter and the next ones as stays;
  // both count as a step in the area.
  void OnTriggerEnter2D(Collider2D* other) override { DamageTick(other); }
  void OnTriggerStay2D(Collider2D* other) override { DamageTick(other); }

 private:
  void DamageTick(Collider2D* other);
  bool LandedOnHead(Player& hero);
  void KnockBack(Player& hero) const;
  void DestroySelf();
  // A one-hit hazard is gone once it hurt the hero, though its object lasts to the frame's end.
  bool destroyed_ = false;
};

}  // namespace fen::game
