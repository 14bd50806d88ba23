// A farm guard patrolling between two markers. When the hero is close in front of it, it stops
// and attacks: the thrower casts a net, the close-combat kind swings a short-lived hit area.
// Each of the hero's bullets slows it and scores; the last hit takes it away and counts as one
// task of the level. Touching it kills a hero without the power shield.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/components/Animator.h"
#include "engine/components/Collider2D.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class Player;

class Level4Shooter final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Vec3 initialPos;
  Ref<GameObject> walnutIcon;  // the first child, hidden at the first hit
  bool infected = false;
  bool moveLeft = false;
  bool moveRight = false;
  bool beingSprayed = false;
  float moveSpeed = 2;  // units per second; slowed at every hit
  float infection = 2;
  Ref<GameObject> leftTransform;
  Ref<GameObject> rightTransform;
  Ref<Collider2D> collider;
  Ref<Animator> animator;
  Ref<GameObject> particles;
  int pointsToAdd = 500;
  Clip cleanSound;
  Clip voiceOver;
  Vec3 initialScale;
  // Weapon
  bool isHitter = false;
  Ref<GameObject> hitObject;
  Prefab bullet;
  Ref<GameObject> gun;
  float bulletSpeed = 0;
  int health = 3;
  float attackDelay = 0;
  float voDelay = 0;
  Clip fireSound;

  // Called by the "shoot" animation.
  void FireBullet();
  void OnDamage();
  void ResetPosition();
  bool CanAttack() const;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  bool FacesLeft() const { return transform().LocalScale().x < 0; }
  bool FacesRight() const { return transform().LocalScale().x > 0; }
  void Turn();
  void Attack(float dt);
  void Walk(float dt);
  void SetAnimBool(std::string_view name, bool v);
  void Fire(float direction);
  void HitByBullet(GameObject& shot);
};

}  // namespace fen::game
