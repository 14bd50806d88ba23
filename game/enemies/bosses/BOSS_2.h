// The throwing boss: once started it winds up at random intervals while the game is playing;
// its attack animation throws the stone. Its death finishes the level.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneLoader.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

class HealthBarEnemy;

class BOSS_2 final : public Component, public ICanTakeDamage {
 public:
  Ref<Animator> anim;
  float health = 100;
  float damagePerHit = 10;
  std::shared_ptr<const AudioClip> deadSound;
  Ref<HealthBarEnemy> HealthBar;
  Prefab Stone;
  Ref<GameObject> attackPoint;  // where stones appear
  float MinAttackTime = 2;
  float MaxAttackTime = 4;
  bool isDead = false;
  Ref<Rigidbody2D> rig;

  void Play();
  // Called by the attack animation's event.
  void ThrowStone();
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override;

  void Start() override;

 private:
  Routine Attack(float delay);
};

}  // namespace fen::game
