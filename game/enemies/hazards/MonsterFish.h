// A fish that waits in the water and leaps at the hero along a set direction when its
// detector sees him. Any hit kills it for points; it comes back at a checkpoint respawn.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/IPlayerRespawnListener.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

class MonsterFish final : public Component, public ICanTakeDamage, public IPlayerRespawnListener {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Vec2 Attackdirection;  // leap direction
  float AttackForce = 750;
  float delayAttack = 0.35f;
  Clip soundAttack;
  Clip soundDead;
  Prefab deadFx;
  int scoreRewarded = 200;
  Vec3 oldPosition;
  float rotation = 0;  // degrees
  Ref<Rigidbody2D> rig;

  void Start() override;
  void Attack();
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;

 private:
  Routine LeapCo();
  void SetCollidersEnabled(bool enabled);

  // How the body waited at the start, so a respawned fish waits again instead of falling.
  BodyType startBodyType_ = BodyType::Kinematic;
};

}  // namespace fen::game
