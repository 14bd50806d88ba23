// The audio front of a scene: its music channel, one-shot effects for everyone and the mute
// switch of its three channels.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"

namespace fen::game {

class SoundManager final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  static Ref<SoundManager> Instance;
  Clip musicsGame;
  Clip musicsCave;
  static float musicsGameVolume;
  Clip soundClick;
  Clip soundGamefinish;
  Clip soundGameover;
  Ref<AudioSource> musicAudio;
  Ref<AudioSource> soundFx;
  Ref<AudioSource> soundFx2;

  float MusicVolume() const;
  void SetMusicVolume(float v);
  float SoundVolume() const;
  void SetSoundVolume(float v);
  float SoundVolume2() const;
  void SetSoundVolume2(float v);

  void PlayMusic(const Clip& clip, float volume);
  void PlayMusic(const Clip& clip);
  void PlaySfx(const Clip& clip, float volume);
  void PlaySfx(const Clip& clip) { PlaySfx(clip, 0.5f); }
  void PlaySfx2(const Clip& clip);
  void PlaySfx2(const Clip& clip, float volume) { PlayOneShot(clip, volume); }
  void PauseSounds();
  void ResumSounds();

  void Awake() override;
  void Start() override;

  static void ResetStatics();

 private:
  // Each effect gets a source of its own, so effects overlap and never cut the music.
  void PlayOneShot(const Clip& clip, float volume);
  void SetMuted(bool muted);
};

}  // namespace fen::game
