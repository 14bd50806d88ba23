// Travels a waypoint path like a moving platform but carries nobody: decor and hazards.
#pragma once

#include "engine/core/Component.h"
#include "game/platforms/PathFollower.h"

namespace fen::game {

class SimplePathedMoving final : public Component, public PathFollower {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace fen::game
