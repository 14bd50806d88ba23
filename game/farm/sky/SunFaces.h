// The farm's sun: its face turns sad, angry and plain in turn, every 5 seconds. The ghost
// shocks it (the face holds) and its fading makes it laugh (the faces resume 2 seconds later);
// when the level finishes it is happy for good and says its closing line once.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/core/Component.h"
#include "game/flow/IHappyEnding.h"
#include "game/story/cages/ISunFaces.h"

namespace fen::game {

class SunFaces final : public Component, public ISunFaces, public IHappyEnding {
 public:
  static Ref<SunFaces> instance;
  Ref<Animator> animator;
  bool alreadyHappy = false;
  bool happyEnd = false;
  int count = 0;
  bool ghostHere = false;
  float delayTime = 0;
  std::shared_ptr<const AudioClip> voiceOver;

  void GetNewFace();
  void HAppy() override;
  void Shocked() override;
  void HAppyEnd() override;
  void HappyAtEnd();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  static void ResetStatics();

 private:
  void SetFace(bool sad, bool angry, bool laugh, bool shock);
};

}  // namespace fen::game
