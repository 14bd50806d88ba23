// A launcher: while the game is playing it fires a pathed projectile at its destination every
// `fireRate` seconds, for its whole life.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class PathedProjectileSpawner final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Ref<GameObject> Destination;
  Prefab Projectile;  // a template carrying a PathedProjectile
  Prefab SpawnEffect;
  Clip spawnSound;
  float spawnSoundVolume = 0.5f;
  float speed = 0;
  float fireRate = 0;      // seconds between shots
  float nextFireRate = 0;  // game-clock time of the last shot

  void Start() override;
  void Update() override;

 private:
  void Fire();
};

}  // namespace fen::game
