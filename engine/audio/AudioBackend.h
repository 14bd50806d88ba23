// What the audio system needs from a device. The system keeps all timing itself; a back end
// only makes (or does not make) the noise, so results never depend on the device.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace fen {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view Name() const = 0;
  // Decodes a file for playing. Null when the back end plays nothing; null with `error` set
  // when it could not decode the file.
  virtual std::shared_ptr<const ClipSamples> LoadSamples(const std::string& path,
                                                         std::string& error) = 0;
  // Called once, before any Start; channels are numbered 0..count-1.
  virtual void SetChannelCount(int count) = 0;
  // Replaces whatever the channel was playing. `gain` is 0..1 (values outside are clamped here,
  // at the device, not in the system).
  virtual void Start(int channel, const AudioClip& clip, float gain, bool loop) = 0;
  virtual void Halt(int channel) = 0;
  // Lets the channel play on for `seconds` more, then halts it.
  virtual void HaltAfter(int channel, double seconds) = 0;
  virtual void SetGain(int channel, float gain) = 0;
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
};

}  // namespace fen
