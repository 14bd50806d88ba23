// A litter trigger: the hero walking in sends the littering wolf on its next run, once.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class LitterPoint final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
