// Ammunition for the hero's ranged attack, with a few points; back on respawn at its checkpoint.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/IPlayerRespawnListener.h"

namespace fen::game {

class GiveBullet final : public Component, public IPlayerRespawnListener {
 public:
  int bulletToAdd = 1;
  int pointToAdd = 5;
  Prefab Effect;
  bool isRespawnCheckPoint = true;
  std::shared_ptr<const AudioClip> sound;
  float soundVolume = 0.5f;

  void OnTriggerEnter2D(Collider2D* other) override;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;
};

}  // namespace fen::game
