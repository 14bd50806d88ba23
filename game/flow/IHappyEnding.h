// The farm's sun, which turns happy when the hero finishes level 4.
#pragma once

namespace fen::game {

class IHappyEnding {
 public:
  virtual ~IHappyEnding() = default;
  virtual void HAppyEnd() = 0;
};

}  // namespace fen::game
