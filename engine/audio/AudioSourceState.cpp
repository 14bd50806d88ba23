/*
 * Turns a source's settings into calls on AudioSystem and keeps the ids of what it started: one
 * for the clip and a list for the one-shots. Play and PlayOneShot read the fields as they start a
 * sound, while a later write to a field reaches running sounds only through Apply. PlayOneShot and
 * Apply first drop the ids of one-shots that have ended, so the list does not grow with every
 * shot.
 */
#include "engine/audio/AudioSourceState.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace fen {

AudioSourceState::AudioSourceState(const AudioSourceState& other) {
  CopySettings(other);
}

AudioSourceState& AudioSourceState::operator=(const AudioSourceState& other) {
  if (this != &other) {
    CopySettings(other);
    voice = {};
    oneShots.clear();
  }
  return *this;
}

void AudioSourceState::CopySettings(const AudioSourceState& other) {
  clip = other.clip;
  volume = other.volume;
  loop = other.loop;
  mute = other.mute;
  enabled = other.enabled;
  bus = other.bus;
}

void AudioSourceState::Play(AudioSystem& audio) {
  if (!enabled || !clip) return;
  audio.Stop(voice);
  voice = audio.Play(*clip, volume, loop, mute, bus);
}

void AudioSourceState::PlayOneShot(AudioSystem& audio, const AudioClip& oneShot,
                                   float volumeScale) {
  if (!enabled) return;
  ForgetEnded(audio);
  VoiceId id = audio.PlayOneShot(oneShot, volume * volumeScale, mute, bus);
  // The scale is kept beside the id so that Apply can work out the level afresh: with scale 0.5,
  // changing volume from 1 to 0.4 moves the one-shot from 0.5 to 0.2.
  if (id.IsValid()) oneShots.push_back({id, volumeScale});
}

void AudioSourceState::Stop(AudioSystem& audio) {
  audio.Stop(voice);
  voice = {};
  for (const OneShot& s : oneShots) audio.Stop(s.id);
  oneShots.clear();
}

bool AudioSourceState::IsPlaying(const AudioSystem& audio) const {
  if (audio.IsPlaying(voice)) return true;
  return std::any_of(oneShots.begin(), oneShots.end(),
                     [&](const OneShot& s) { return audio.IsPlaying(s.id); });
}

void AudioSourceState::SetEnabled(AudioSystem& audio, bool on) {
  enabled = on;
  if (!on) Stop(audio);
}

void AudioSourceState::Apply(AudioSystem& audio) {
  ForgetEnded(audio);
  audio.SetVolume(voice, volume);
  audio.SetMuted(voice, mute);
  audio.SetLoop(voice, loop);
  for (const OneShot& s : oneShots) {
    audio.SetVolume(s.id, volume * s.scale);
    audio.SetMuted(s.id, mute);
  }
}

void AudioSourceState::ForgetEnded(const AudioSystem& audio) {
  std::erase_if(oneShots, [&](const OneShot& s) { return !audio.IsPlaying(s.id); });
}

}  // namespace fen
