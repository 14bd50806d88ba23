// A sound source on an object: one clip to play or loop, plus one-shots on top.
#pragma once

#include <memory>

#include "engine/audio/AudioSourceState.h"
#include "engine/core/Component.h"

namespace fen {

class AudioSource final : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;

  void Play();
  void Stop();
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1);
  bool IsPlaying() const;
  // After changing volume, mute or loop while sounds play.
  void Apply();
  // Effects by default; the music channel says so, so the player's two volumes apply apart.
  // Not scene data: taken by the next Play.
  void SetBus(AudioBus bus) { state_.bus = bus; }
  AudioBus Bus() const { return state_.bus; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Sync();
  AudioSourceState state_;
};

}  // namespace fen
