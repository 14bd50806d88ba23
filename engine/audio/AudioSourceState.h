// The state of one sound source, for a component to embed: its settings as plain fields and
// the sounds it has started.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/audio/VoiceId.h"

namespace fen {

class AudioSystem;

class AudioSourceState {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool enabled = true;  // a disabled source plays nothing
  AudioBus bus = AudioBus::Effects;

  AudioSourceState() = default;
  // A copy (a cloned object) takes the settings but none of the sounds.
  AudioSourceState(const AudioSourceState& other);
  AudioSourceState& operator=(const AudioSourceState& other);

  // Starts `clip` from its beginning, cutting the previous Play of this source.
  void Play(AudioSystem& audio);
  // Plays `oneShot` on top of whatever is playing, at volume * volumeScale.
  void PlayOneShot(AudioSystem& audio, const AudioClip& oneShot, float volumeScale = 1);
  // Stops the clip and the one-shots.
  void Stop(AudioSystem& audio);
  // True while the clip or any of its one-shots plays.
  bool IsPlaying(const AudioSystem& audio) const;
  // Disabling stops every sound of the source.
  void SetEnabled(AudioSystem& audio, bool on);
  // Pushes volume, mute and loop to the sounds already playing; call after writing them.
  void Apply(AudioSystem& audio);

  VoiceId ClipVoice() const { return voice; }

 private:
  struct OneShot {
    VoiceId id;
    float scale;
  };
  VoiceId voice;
  std::vector<OneShot> oneShots;

  void ForgetEnded(const AudioSystem& audio);
  void CopySettings(const AudioSourceState& other);
};

}  // namespace fen
