// A point item: "+N" over it and N points; it always comes back on respawn at its checkpoint.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/IPlayerRespawnListener.h"

namespace fen::game {

class ItemAddPoint final : public Component, public IPlayerRespawnListener {
 public:
  int pointToAdd = 0;
  Prefab PointEffect;
  std::shared_ptr<const AudioClip> soundEffect;
  float soundEffectVolume = 0.5f;

  void OnTriggerEnter2D(Collider2D* other) override;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;
};

}  // namespace fen::game
