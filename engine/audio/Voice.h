// One sound the audio system is playing.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceId.h"

namespace fen {

// Which of the player's two volume controls scales a sound.
enum class AudioBus : unsigned char { Effects, Music };

struct Voice {
  VoiceId id;
  AudioClip clip;  // a copy, so a voice never dangles when its owner drops the clip
  float volume = 1;
  bool muted = false;
  bool loop = false;
  bool oneShot = false;  // one-shots are the first to give up their channel
  AudioBus bus = AudioBus::Effects;
  // When it started, on the voice clock: unscaled seconds that stand still while audio is paused.
  double startTime = 0;
  int channel = -1;  // -1: every channel was busy; the voice is timed but silent
};

}  // namespace fen
