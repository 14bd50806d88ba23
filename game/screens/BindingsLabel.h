// A help card's column of controls as the player has bound them (keys, then gamepad buttons),
// rewritten each time the card shows.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class BindingsLabel final : public Component {
 public:
  int first = 0;   // the first action listed (in the order of the options' controls)
  int count = 10;  // how many

  void OnEnable() override;
};

}  // namespace fen::game
