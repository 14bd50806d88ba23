// A scarecrow: patrols between two marks in hops, one per cycle of its hop animation, and kills
// the hero on touch. Two of the hero's shots bring it down (a task); its death animation then
// removes it.
#pragma once

#include "engine/components/Animator.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class ScareCrow final : public Component {
 public:
  Ref<Animator> anim;
  Ref<SpriteRenderer> renderer;
  Ref<GameObject> leftTransform;
  Ref<GameObject> rightTransform;
  float moveSpeed = 0;  // units per second during a hop
  Ref<Rigidbody2D> rb;
  bool moving = false;
  bool stop = false;
  bool right = false;
  bool left = false;
  int pointToAdd = 1500;
  int coinToAdd = 1500;
  int health = 2;
  Prefab Effect;
  Ref<GameObject> walnutIcon;  // child 0

  // Events at the end of the hop and of the death animation.
  void OnStopMoving();
  void OnDeath();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void Patrol();
  void TouchedByHero();
  void HitBy(GameObject& bullet);
  void Defeated();
  void SetVelocityX(float x);
};

}  // namespace fen::game
