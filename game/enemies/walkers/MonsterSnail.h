// A snail: on its last hit point it withdraws into its shell and stands still; hit again there
// it dies, left alone it comes out whole after `timeBackToAlive` seconds.
#pragma once

#include "game/enemies/walkers/EnemyAI.h"

namespace fen::game {

class MonsterSnail final : public EnemyAI {
 public:
  Ref<Animator> anim;  // the bool "hit" (in the shell) and the trigger "shake"
  float timeBackToAlive = 3;

  void Start() override;
  void HitEvent() override;
  void Dead() override;
  void OnRespawn() override;
  Routine BackToAliveCo(float time);
};

}  // namespace fen::game
