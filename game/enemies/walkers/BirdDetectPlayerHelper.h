// The area that alerts its bird when the hero enters it.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class BirdAI;

class BirdDetectPlayerHelper final : public Component {
 public:
  Ref<BirdAI> bird;

  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
