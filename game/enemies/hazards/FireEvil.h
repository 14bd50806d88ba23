// A flame spirit that flies straight ahead the way it faces and is gone once it leaves every
// camera's view, until the hero respawns at its checkpoint.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "game/flow/IPlayerRespawnListener.h"

namespace fen::game {

class FireEvil final : public Component, public IPlayerRespawnListener {
 public:
  float speed = 5;
  float _direction = 0;  // -1 or +1
  Vec3 old_position;     // start position

  void Start() override;
  void Update() override;
  void OnBecameInvisible() override;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;
};

}  // namespace fen::game
