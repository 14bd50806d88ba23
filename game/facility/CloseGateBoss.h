// A gate that slides shut behind the hero, to where this object stands. A hero who continues
// at the checkpoint before it finds it open again, or he could never reach the room.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "game/flow/IPlayerRespawnListener.h"

namespace fen::game {

class CloseGateBoss final : public Component, public IPlayerRespawnListener {
 public:
  bool close = false;
  Ref<GameObject> TheGate;

  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  Vec3 openAt_;  // where the gate stood when the level started
};

}  // namespace fen::game
