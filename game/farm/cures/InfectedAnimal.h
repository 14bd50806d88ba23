// An infected farm animal: walks between two marks, stands still while the spray touches it,
// and once cured walks on happily at half its speed.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/components/Animator.h"
#include "engine/components/Collider2D.h"
#include "engine/core/Component.h"
#include "game/story/spray/IInfectedTarget.h"

namespace fen::game {

class InfectedAnimal final : public Component, public IInfectedTarget {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Ref<GameObject> showerIcon;  // child 0, taken at start
  bool infected = false;
  bool moveLeft = false;
  bool moveRight = false;
  bool beingSprayed = false;
  float moveSpeed = 2;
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

  void Start() override;
  void Update() override;
  void ClearInfection() override;

  void SetBeingSprayed(bool sprayed) override { beingSprayed = sprayed; }
  float& SprayCountdown() override { return infection; }
  Ref<GameObject>& HealParticlesSlot() override { return particles; }
};

}  // namespace fen::game
