// A bird cage: when the level is finished the caged birds give way to free ones, and the cage
// goes with them.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace fen::game {

class CageBirds final : public Component {
 public:
  std::vector<Ref<GameObject>> birdsinCage;
  std::vector<Ref<GameObject>> birdsFree;

  void Update() override;
};

}  // namespace fen::game
