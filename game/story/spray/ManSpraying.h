// The spraying man: a pesticide sprayer the hero stops with shots. Outside the farm the first
// shot makes him angry and stop spraying and the second defeats him; on the farm one shot
// defeats him and his defeat counts as a task.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/components/Animator.h"
#include "engine/core/Component.h"

namespace fen::game {

class ManSpraying final : public Component {
 public:
  using Clip = std::shared_ptr<const AnimationClip>;

  int pointsToAdd = 0;
  Ref<Animator> anim;
  Ref<GameObject> angryFace;
  Ref<GameObject> walnutIcon;
  std::vector<std::string> sprites;
  int hitCount = 0;
  Clip Org_IdleClip, Org_SprayClip, Org_DeadClip;
  Clip damage_Idle, damage_Spray, damage_Dead;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  // The hurt look for a tenth of a second, at four times the speed.
  void OnDamage();
  // Called by the event at the end of his death animation.
  void OnDead();

 private:
  void UseClips(const Clip& idle, const Clip& spray, const Clip& dead, float speed);
  void AwardHit(GameObject& bullet);
};

}  // namespace fen::game
