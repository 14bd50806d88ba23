// The level's one voice channel. Speakers ask whether it is free before they talk, and each
// kind of repeated remark is heard at most twice.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"

namespace fen::game {

class LevelVOHandler final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  static Ref<LevelVOHandler> instance;
  Ref<AudioSource> voAudioSource;  // the audio source of this object, taken at start
  // Play counts of the repeated remarks; each speaker raises its own before asking.
  int goblinVOCount = 0;
  int cornVOCount = 0;
  int lettuceVOCount = 0;
  int spiderVOCount = 0;

  // True when nothing plays on the voice channel.
  bool CanIPlayVO() const;
  // Plays on top of whatever the channel plays.
  void PlayTHisVoiceOver(const Clip& clip);
  // Plays only while `voCount`, the speaker's count after raising it, is 2 or less.
  void PlayLimitedVoiceOver(const Clip& clip, int voCount);

  void Awake() override;
  void Start() override;

  static void ResetStatics();
};

}  // namespace fen::game
