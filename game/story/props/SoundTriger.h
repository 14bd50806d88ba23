// Plays the sound on its object when anything comes into its area.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class SoundTriger final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
