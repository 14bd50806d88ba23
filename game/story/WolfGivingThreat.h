// The wolf at the end of the park level: once the bunny has thanked the hero it walks up to
// the bunny, threatens it, and when its line has ended the level finishes.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"

namespace fen::game {

class WolfGivingThreat final : public Component {
 public:
  static Ref<WolfGivingThreat> instance;
  bool isWalking = false;
  bool isTalking = false;
  bool isIdle = false;
  Ref<Animator> animator;
  Ref<AudioSource> audioSource;
  std::shared_ptr<const AudioClip> wolfThreatAudio;
  Ref<GameObject> wolfBubble;

  // Called by the bunny when its thanks have ended.
  void Walking();
  void Talking();
  void Idle();
  // One frame of the walk, the threat and the finish.
  void WalkUpToRabbit();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  bool NearTheBunny() const;
  bool Speaking() const;
  void FinishTheLevel();
};

}  // namespace fen::game
