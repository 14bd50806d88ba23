// The ordinary enemy of the platform levels: walks to and fro on the level geometry, turns at
// walls and at ledges, may shoot at the hero in its line of sight, is knocked back when hit and
// dies after its hits or its health are spent, giving points. When the hero respawns at the
// checkpoint it belongs to, it comes back to life where it started. The bird, the simple monster
// and the snail change only the hit, death and respawn reactions.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorOverride.h"
#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/IPlayerRespawnListener.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

class Controller2D;

class EnemyAI : public Component, public ICanTakeDamage, public IPlayerRespawnListener {
 public:
  using Clip = std::shared_ptr<const AudioClip>;
  using AnimClip = std::shared_ptr<const AnimationClip>;

  enum class HealthType : int32_t {
    HitToKill = 0,     // every hit counts one, whatever its damage
    HealthAmount = 1,  // every hit subtracts its damage
  };

  float gravity = 35;  // units per second squared, downwards
  Vec2 pushForce;      // the force of the last hit
  Prefab spawnItemWhenDead;
  float moveSpeed = 3;
  bool ignoreCheckGroundAhead = false;  // walks off ledges instead of turning
  Prefab DestroyEffect;
  HealthType healthType = HealthType::HitToKill;
  int maxHitToKill = 1;
  int currentHitLeft = 0;
  float health = 0;
  float currentHealth = 0;
  int pointToGivePlayer = 0;
  Prefab HurtEffect;
  Clip hurtSound;
  float hurtSoundVolume = 0.3f;
  Clip deadSound;
  float deadSoundVolume = 0.3f;
  bool isUseProjectile = false;
  LayerMask shootableLayer;
  Ref<GameObject> PointSpawn;  // muzzle and drop point
  Prefab projectile;           // a template carrying a Projectile
  float fireRate = 1;
  float detectDistance = 10;
  float _fireIn = 0;            // seconds until the next shot is allowed
  Ref<Animator> enemyAnimator;  // only for the walking-clip swap of the third level
  AnimClip originalClip;
  AnimClip effectClip;
  bool isPlaying = false;
  bool isSocking = false;  // stunned in place: no walking, turning or shooting
  bool isDead = false;
  Vec3 velocity;
  Vec2 _direction;
  Vec2 _startPosition;
  Vec2 _startScale;
  Ref<Controller2D> controller;

  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  virtual void HitEvent();
  virtual void Dead();
  virtual void OnRespawn() {}

  void SetForce(float x, float y) { velocity = {x, y, 0}; }
  void FireProjectile();
  Routine PushBack(float delay);

 protected:
  // The walking part of the late step: speed, gravity and the move.
  void WalkStep();
  // The slot "gassyWalkAnim" of `enemyAnimator` playing `effectClip` at speed 4 while hurt,
  // else `originalClip` at speed 1.
  void SwapWalkingClip(bool hurt);
  void SetColliders(bool enabled);
  void ShowPoints();

 private:
  void Turn();
  bool SeesHero() const;
  bool FallenOutOfLevel() const;
  Vec3 MuzzlePosition() const;

  // The two looks of the walking slot, made from the animator's own set on first use.
  std::shared_ptr<const AnimatorOverride> originalSet_, effectSet_;
};

}  // namespace fen::game

FEN_ENUM_NAMES(fen::game::EnemyAI::HealthType, "HitToKill", "HealthAmount")
