// Voice for a story dog's animation: its talk and its howl, started by animation events on a
// source that stays off until the first of them.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"

namespace fen::game {

class LoopHowlingSoundANim final : public Component {
 public:
  Ref<AudioSource> mysource;
  std::shared_ptr<const AudioClip> talkingClip;
  std::shared_ptr<const AudioClip> HowlClip;

  // Animation events: the first plays the talking clip, the second the howl.
  void PlayHowlSound();
  void PlayHowAmIDoing();

  void Start() override;
};

}  // namespace fen::game
