/*
 * Copies the component's public fields into state_, which does the playing through the current
 * audio engine. Without an engine, calls do nothing and IsPlaying is false.
 */
#include "engine/components/AudioSource.h"

#include "engine/components/AudioEngine.h"
#include "engine/core/TypeRegistry.h"

namespace fen {

void LinkAudioSource() {}

FEN_REGISTER(AudioSource) {
  t.Field("clip", &AudioSource::clip);
  t.Field("volume", &AudioSource::volume);
  t.Field("loop", &AudioSource::loop);
  t.Field("mute", &AudioSource::mute);
  t.Field("playOnAwake", &AudioSource::playOnAwake);
  t.Op("Play", &AudioSource::Play);
  t.Op("Stop", &AudioSource::Stop);
}

// Field edits reach state_ only here, so each play and Apply calls it first.
void AudioSource::Sync() {
  state_.clip = clip;
  state_.volume = volume;
  state_.loop = loop;
  state_.mute = mute;
}

void AudioSource::Play() {
  AudioEngine* audio = AudioEngine::Current();
  if (!audio || !IsActiveAndEnabled()) return;
  Sync();
  state_.Play(audio->System());
}

void AudioSource::Stop() {
  // No active check, unlike Play: OnDisable and OnDestroy must be able to silence the source.
  if (AudioEngine* audio = AudioEngine::Current()) state_.Stop(audio->System());
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  AudioEngine* audio = AudioEngine::Current();
  if (!audio || !oneShot || !IsActiveAndEnabled()) return;
  Sync();
  state_.PlayOneShot(audio->System(), *oneShot, volumeScale);
}

bool AudioSource::IsPlaying() const {
  AudioEngine* audio = AudioEngine::Current();
  return audio && state_.IsPlaying(audio->System());
}

// Passes edited fields on without calling Play.
void AudioSource::Apply() {
  if (AudioEngine* audio = AudioEngine::Current()) {
    Sync();
    state_.Apply(audio->System());
  }
}

void AudioSource::OnEnable() {
  // Runs on every enable, so despite the field's name, re-enabling the component plays the clip
  // again.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}
void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace fen
