// A zone where the hero shows an emoji, the first time he enters it.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class PlayEmoji final : public Component {
 public:
  bool PlayOnce = false;  // shown already

  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
