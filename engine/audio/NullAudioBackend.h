// The silent back end: used headless and when there is no audio device.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace fen {

class NullAudioBackend final : public AudioBackend {
 public:
  std::string_view Name() const override { return "null"; }
  std::shared_ptr<const ClipSamples> LoadSamples(const std::string&, std::string&) override {
    return nullptr;
  }
  void SetChannelCount(int) override {}
  void Start(int, const AudioClip&, float, bool) override {}
  void Halt(int) override {}
  void HaltAfter(int, double) override {}
  void SetGain(int, float) override {}
  void PauseAll() override {}
  void ResumeAll() override {}
};

}  // namespace fen
