// Sounds for the hero dog's animations: a howl on every second call while he plays, the
// "oh my nose" line, and a stop for the effect channel.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace fen::game {

class howlsound final : public Component {
 public:
  std::shared_ptr<const AudioClip> howlSound;
  std::shared_ptr<const AudioClip> myNoseSound;
  bool howl = false;

  // Animation events.
  void playhowlSound();
  void stophowlSound();
  void playOhMyNoseSound();
};

}  // namespace fen::game
