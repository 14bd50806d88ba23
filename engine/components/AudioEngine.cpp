#include "engine/components/AudioEngine.h"

#include "engine/core/Assets.h"
#include "engine/core/Time.h"

namespace fen {
namespace {
AudioEngine*& CurrentAudio() {
  static AudioEngine* a = nullptr;
  return a;
}

// Clip fields in scene files name a clip by path below content/ ("audio/Coin.wav").
const bool kClipLoader = [] {
  Assets::RegisterLoader<AudioClip>(
      [](const std::string& path, std::string& error) -> std::shared_ptr<const AudioClip> {
        AudioEngine* audio = AudioEngine::Current();
        if (!audio) {
          error = "no audio system to load the clip";
          return nullptr;
        }
        auto clip = audio->System().LoadClip(path);
        // A missing clip was reported by the loader; keep the silent clip so the scene loads.
        return clip;
      });
  return true;
}();
}  // namespace

AudioEngine::AudioEngine(bool headless) : system_(AudioSystem::Create(headless)) {
  system_->SetContentDir(Assets::ContentDir());  // clips by name are looked up in audio/ below it
}

AudioEngine::~AudioEngine() {
  if (CurrentAudio() == this) CurrentAudio() = nullptr;
}

AudioEngine* AudioEngine::Current() {
  return CurrentSystem(CurrentAudio());
}

void AudioEngine::OnAttach(Engine&) {
  CurrentAudio() = this;
}

void AudioEngine::AfterUpdate() {
  system_->Update(Time::Get().unscaledTime);
}

void AudioEngine::OnDetach() {
  system_->StopAll();
  // Cached clips hold samples of this back end: drop them with it.
  Assets::Clear();
  if (CurrentAudio() == this) CurrentAudio() = nullptr;
}

void AudioEngine::SetFocus(bool focused) {
  if (focused)
    system_->ResumeAll();
  else
    system_->PauseAll();
}

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(const std::string& name) {
  AudioEngine* audio = AudioEngine::Current();
  return audio ? audio->System().LoadClip(name) : nullptr;
}

float AudioListener::Volume() {
  AudioEngine* audio = AudioEngine::Current();
  return audio ? audio->System().ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioEngine* audio = AudioEngine::Current()) audio->System().SetListenerVolume(volume);
}

float AudioListener::BusVolume(AudioBus bus) {
  AudioEngine* audio = AudioEngine::Current();
  return audio ? audio->System().BusVolume(bus) : 1.0f;
}

void AudioListener::SetBusVolume(AudioBus bus, float volume) {
  if (AudioEngine* audio = AudioEngine::Current()) audio->System().SetBusVolume(bus, volume);
}

}  // namespace fen
