// Removes a short-lived effect object some seconds after it appears.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class AutoDestroy final : public Component {
 public:
  float destroyAfterTime = 4;

  void Awake() override;
};

}  // namespace fen::game
