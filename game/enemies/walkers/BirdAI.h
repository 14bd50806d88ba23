// A flying enemy: patrols like any walker until its detection area alerts it, then flies
// straight at the hero, through walls, until it is killed or the hero respawns.
#pragma once

#include <string>

#include "game/enemies/walkers/EnemyAI.h"

namespace fen::game {

class BirdAI final : public EnemyAI {
 public:
  bool chasePlayer = true;
  float chaseSpeed = 3;
  float offsetPlayerY = 0.5f;   // aims this far above the hero's position
  float finishDistance = 0.5f;  // holds still this close to the hero
  Ref<Animator> animator;
  std::string hitEventName = "n/a";  // "n/a" fires no trigger
  std::string deadEventName = "n/a";
  bool isChasing = false;
  float _directionFace = 0;

  void LateUpdate() override;
  void HitEvent() override;
  void Dead() override;
  void OnRespawn() override;

 private:
  void Chase();
};

}  // namespace fen::game
