// A jet of flame that bursts every `fireRate` seconds for its whole life and burns a hero
// standing in it once per burst. Its animation ends the burst through an event.
#pragma once

#include "engine/components/Animator.h"
#include "engine/core/Component.h"

namespace fen::game {

class FlameFire final : public Component {
 public:
  float fireRate = 3;
  float damageToPlayer = 50;
  Ref<Animator> anim;
  bool isFiring = false;  // the current burst can still burn

  void Start() override;
  void OnTriggerStay2D(Collider2D* other) override;
  void Fire();
  void Stopped();

 private:
  Routine BurstCo();
};

}  // namespace fen::game
