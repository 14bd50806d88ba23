// Plays sound through SDL_mixer, one mixer channel per voice.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace fen {

class MixerAudioBackend final : public AudioBackend {
 public:
  // Opens the default device (SDL_AUDIODRIVER picks the driver). Null, with `error` saying
  // why, when there is no device.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  std::string_view Name() const override { return "sdl_mixer"; }
  std::shared_ptr<const ClipSamples> LoadSamples(const std::string& path,
                                                 std::string& error) override;
  void SetChannelCount(int count) override;
  void Start(int channel, const AudioClip& clip, float gain, bool loop) override;
  void Halt(int channel) override;
  void HaltAfter(int channel, double seconds) override;
  void SetGain(int channel, float gain) override;
  void PauseAll() override;
  void ResumeAll() override;

 private:
  MixerAudioBackend() = default;
};

}  // namespace fen
