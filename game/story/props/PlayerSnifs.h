// A smelly spot: the hero sniffs it, and it can be sniffed again ten seconds later.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class PlayerSnifs final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
