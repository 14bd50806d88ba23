// A sprayer minion: walks between two markers, and when the hero stands on the ground close in
// front of it, stops and sprays at him. Bullets defeat it, and so does a hero with the power
// shield landing on it; it then sinks a little and is gone. Any other touch kills the hero or
// spends his shield.
#pragma once

#include <memory>

#include "engine/animation/AnimatorOverride.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/components/Animator.h"
#include "engine/components/ParticleSystem.h"
#include "engine/core/Component.h"
#include "game/flow/IResetOnContinue.h"
#include "game/player/ISprayerMinion.h"

namespace fen::game {

class Player;

class AttackingEnemy final : public Component, public IResetOnContinue, public ISprayerMinion {
 public:
  using Clip = std::shared_ptr<const AudioClip>;
  // An animation clip is given as a set of one slot: the clip that slot holds.
  using AnimClip = std::shared_ptr<const AnimatorOverride>;

  Vec3 initialPos;
  float moveSpeed = 1;  // walking and sinking, units per second
  Ref<GameObject> leftWall;
  Ref<GameObject> rightWall;
  bool left = false;
  bool right = false;
  bool attacking = false;
  bool dead = false;
  Ref<GameObject> helperPanel;
  Ref<GameObject> sprayObj;
  Ref<ParticleSystem> spray;
  Ref<Animator> anim;
  AnimClip originalClip;
  AnimClip deadClip;
  AnimClip effectClip;
  Clip killedMonsterSound;
  Clip DamageSound;
  int points = 100;
  int health = 2;

  void OnDamage(int dmg);
  void ResetPosition() override;
  void MoveLeft();
  void MoveRight();
  void playerisAttacking();
  void DeadEffect() {}

  Group ContinueGroup() const override { return Group::SprayerMinions; }
  bool SpraysLeft() const override { return left; }

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  bool HelperShown() const;
  void Turn();
  void SetClips(const AnimClip& walk, const AnimClip& dying, float speed);
  void Defeated();
  void TouchedByHero(Player& hero);
  bool started_ = false;
};

}  // namespace fen::game
