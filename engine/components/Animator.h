// Plays an animation controller on its object: parameters, states, override sets, and events
// that call named operations of the object's components (headless runs too).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverride.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/core/Component.h"

namespace fen {

class Animator final : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  std::shared_ptr<const AnimatorOverride> overrideController;  // may be null
  float speed = 1;

  void SetFloat(std::string_view name, float v);
  void SetBool(std::string_view name, bool v);
  void SetInteger(std::string_view name, int v);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  void Play(std::string_view state, float normalizedTime = 0);
  void SetOverride(std::shared_ptr<const AnimatorOverride> set);
  void SetSpeed(float s);
  bool IsInState(std::string_view state) const;
  std::string CurrentState() const;
  // The sprite name of the frame showing now (empty without a controller).
  const std::string& CurrentSprite() const;

  void Awake() override;
  void Update() override;

 private:
  bool Ready();
  // Tells the scene when the frame shown changes: the renderers showing it keep their bounds
  // until told.
  void NoteShownSprite();
  std::optional<AnimatorRuntime> runtime_;
  std::string shownSprite_;  // the frame last told
  std::vector<AnimationEvent> fired_;
};

}  // namespace fen
