// The list of a world's level objects, kept for the scene data; it does nothing by itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace fen::game {

class LevelController final : public Component {
 public:
  std::vector<Ref<GameObject>> Levels;
};

}  // namespace fen::game
