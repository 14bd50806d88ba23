// Puts the audio back end into the frame: advances its clock on unscaled time, pauses with the
// window, and loads clips by name for the scene files and for code ("Knock").
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace fen {

class AudioEngine final : public EngineSystem {
 public:
  explicit AudioEngine(bool headless);
  ~AudioEngine() override;
  static AudioEngine* Current();
  AudioSystem& System() { return *system_; }
  void OnAttach(Engine&) override;
  void AfterUpdate() override;
  void OnDetach() override;
  void SetFocus(bool focused);

 private:
  std::unique_ptr<AudioSystem> system_;
};

// Clips by resource name: "Knock" is content/audio/Knock.wav (or .ogg).
class Resources {
 public:
  static std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& name);
};

// The global listener volume (the sound switch of the home scene).
class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float volume);
  // The player's volume for one kind of sound, on top of the listener's.
  static float BusVolume(AudioBus bus);
  static void SetBusVolume(AudioBus bus, float volume);
};

}  // namespace fen
