// A world button of the world choice; its lock overlay is scene data.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class MainMenu_World final : public Component {
 public:
  int worldNumber = 0;
  Ref<GameObject> Locked;
};

}  // namespace fen::game
