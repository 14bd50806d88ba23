// Something that floats away upwards (a bubble, a balloon) and is gone after five seconds.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class MoveUp final : public Component {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace fen::game
