// Health for the hero (he shows the floating number himself); back on respawn at its checkpoint.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/IPlayerRespawnListener.h"

namespace fen::game {

class GiveHealth final : public Component, public IPlayerRespawnListener {
 public:
  int healthToGive = 0;
  Prefab Effect;
  bool isRespawnCheckPoint = true;
  std::shared_ptr<const AudioClip> soundEffect;
  float soundEffectVolume = 0.5f;

  void OnTriggerEnter2D(Collider2D* other) override;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;
};

}  // namespace fen::game
