// A mutant vegetable: walks between two marks and kills the hero on touch until the spray
// calms its anger; cured, it smiles and walks on harmlessly at half its speed. When the hero
// continues at a checkpoint it goes back where it started, unless it was knocked to another
// height.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/components/Animator.h"
#include "engine/components/Collider2D.h"
#include "engine/core/Component.h"
#include "game/flow/IResetOnContinue.h"
#include "game/story/spray/IInfectedTarget.h"

namespace fen::game {

class MutantVegitable final : public Component, public IInfectedTarget, public IResetOnContinue {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Vec3 initialPos;
  bool infected = false;
  bool moveLeft = false;
  bool moveRight = false;
  bool beingSprayed = false;
  bool stop = false;
  float moveSpeed = 2;
  float anger = 2;
  Ref<GameObject> leftTransform;
  Ref<GameObject> rightTransform;
  Ref<Collider2D> collider;
  Ref<Animator> animator;
  Ref<GameObject> particles;
  Ref<GameObject> helperPanel;
  Ref<GameObject> smile;       // child 0
  Ref<GameObject> showerIcon;  // child 1
  int points = 700;
  Clip cleanSound;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void ClearInfection() override;
  void ResetPosition() override;

  void SetBeingSprayed(bool sprayed) override { beingSprayed = sprayed; }
  float& SprayCountdown() override { return anger; }
  Ref<GameObject>& HealParticlesSlot() override { return particles; }
  Group ContinueGroup() const override { return Group::FarmVegetables; }

 private:
  bool Walks() const;
};

}  // namespace fen::game
