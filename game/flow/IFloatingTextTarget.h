// What the game manager needs from the floating score text it spawns: the component on the
// copy's first child that takes the text and its colour.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace fen::game {

class IFloatingTextTarget {
 public:
  virtual ~IFloatingTextTarget() = default;
  virtual void SetText(const std::string& text, Color color) = 0;
};

}  // namespace fen::game
