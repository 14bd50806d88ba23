// A crow flying left across the farm; it caws its line when it passes just ahead of the hero,
// and again whenever the voice channel falls silent while it is still there.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace fen::game {

class Crow final : public Component {
 public:
  std::shared_ptr<const AudioClip> voiceOver;

  void Update() override;
};

}  // namespace fen::game
