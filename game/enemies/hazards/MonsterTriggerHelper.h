// Keeps a group of monsters switched off until the hero enters its area, and switches them
// off again when the hero respawns at its checkpoint.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/flow/IPlayerRespawnListener.h"

namespace fen::game {

class MonsterTriggerHelper final : public Component, public IPlayerRespawnListener {
 public:
  std::vector<Ref<GameObject>> Monsters;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;

 private:
  void SetMonstersActive(bool active);
  void HideMonstersSoon();
};

}  // namespace fen::game
