// A walker that plays named animation triggers when hit and when it dies, and that a hero with
// the power shield kills by jumping on it.
#pragma once

#include <string>

#include "game/enemies/IStompable.h"
#include "game/enemies/walkers/EnemyAI.h"

namespace fen::game {

class MonsterSimpleAI final : public EnemyAI, public IStompable {
 public:
  Ref<Animator> animator;
  std::string hitEventName = "n/a";  // "n/a" fires no trigger
  std::string deadEventName = "n/a";

  void Update() override { EnemyAI::Update(); }
  void HitEvent() override;
  void Dead() override;
  void OnRespawn() override;
  void Death() override;
};

}  // namespace fen::game
