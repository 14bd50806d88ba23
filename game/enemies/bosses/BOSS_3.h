// The flying boss: drifts between its perches from the start; once started it dives at the
// hero from time to time and flies back to a perch, and breaks off a dive when hit. Its
// death flings it up and finishes the level.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/components/Animator.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

class HealthBarEnemy;
class Player;

class BOSS_3 final : public Component, public ICanTakeDamage {
 public:
  Ref<Animator> anim;
  float health = 100;
  float damagePerHit = 10;
  std::shared_ptr<const AudioClip> attackSound;
  std::shared_ptr<const AudioClip> deadSound;
  Ref<HealthBarEnemy> HealthBar;
  float speedFly = 3;
  float speedAttack = 0;
  float attackMin = 5;
  float attackMax = 10;
  std::vector<Ref<GameObject>> PointBackUps;  // perches
  Ref<GameObject> pointBackUp;                // where it returns after a dive
  Ref<GameObject> currentPatrolPoint;         // where it drifts while patrolling
  Ref<game::Player> player;
  bool attack = false;
  bool backup = false;
  float oldPos = 0;
  float currentPos = 0;
  bool isDead = false;
  Ref<Rigidbody2D> rig;
  int DamageToPlayer = 0;
  float rateDamage = 0.2f;
  Vec2 pushPlayer{0, 10};
  float nextDamage = 0;
  bool canBeKillOnHead = false;

  void Play() { StartDiveTimer(); }
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;

 private:
  void StartDiveTimer();
  Routine DiveTimer();
  void Return();
  GameObject* RandomPerch() const;
  // Moves at most `maxStep` towards `target`; true once closer than the arrival distance.
  bool FlyTowards(Vec3 target, float maxStep);
  void Face();
  void Die();
  RoutineHandle diveTimer_;
};

}  // namespace fen::game
