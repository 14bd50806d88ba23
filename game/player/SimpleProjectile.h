// A projectile that flies straight, ends after its time to live or at the first thing it hits,
// and can itself be shot down.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneLoader.h"
#include "game/player/ICanTakeDamage.h"
#include "game/player/Projectile.h"

namespace fen::game {

class SimpleProjectile final : public Projectile, public ICanTakeDamage {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  int Damage = 0;
  Prefab DestroyEffect;
  int pointToGivePlayer = 0;
  float timeToLive = 0;
  Clip soundHitEnemy;
  float soundHitEnemyVolume = 0.5f;
  Clip soundHitNothing;
  float soundHitNothingVolume = 0.5f;

  void Update() override;
  void OnCollideTakeDamage(Collider2D* other, ICanTakeDamage* takedamage) override;
  void OnCollideOther(Collider2D* other) override;
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override;

 private:
  void End();
  bool ShotDownByHero(GameObject* instigator) const;
};

}  // namespace fen::game
