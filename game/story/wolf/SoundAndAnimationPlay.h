// A short scripted moment of the story dog: it talks, then howls on its howl animation, then
// makes way for the next object of the scene.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace fen::game {

class SoundAndAnimationPlay final : public Component {
 public:
  Ref<Animator> DogAnimator;  // has a state "howlAnim"
  Ref<AudioSource> mysource;
  std::shared_ptr<const AudioClip> talingClip;
  std::shared_ptr<const AudioClip> HowlClip;
  Ref<GameObject> activeObect;

  void Start() override;

 private:
  Routine TalkThenHowl();
  void PlayClip(const std::shared_ptr<const AudioClip>& clip);
  void SetDogEnabled(bool enabled);
};

}  // namespace fen::game
