// A fire ball that the level's physics or animation throws up and lets fall: it points the
// way it moves, dies from one of the hero's bullets and comes back at a checkpoint respawn.
#pragma once

#include "engine/core/Component.h"
#include "game/flow/IPlayerRespawnListener.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

class FireBallAI final : public Component, public ICanTakeDamage, public IPlayerRespawnListener {
 public:
  bool isKillByProjectile = true;
  float oldY = 0;  // y in the previous frame

  void Start() override;
  void Update() override;
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;
};

}  // namespace fen::game
