// A fish that the level's physics or animation moves: any hit kills it, and it comes back at
// its start when the hero respawns at its checkpoint.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/IPlayerRespawnListener.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

class FishAI final : public Component, public ICanTakeDamage, public IPlayerRespawnListener {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Prefab DestroyEffect;
  Clip deadSound;
  float deadSoundVolume = 0.5f;
  Vec3 _oldPosition;  // start position

  void Start() override;
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;
};

}  // namespace fen::game
