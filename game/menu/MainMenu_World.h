// A world button of the world choice; its lock overlay is scene data. World 1 is always open;
// a later world opens once the world before it has been finished ("WorldReached").
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class MainMenu_World final : public Component {
 public:
  int worldNumber = 0;
  Ref<GameObject> Locked;

  void Start() override;

  // Whether world `world` is open by the store: finishing the last level of world n stores
  // n + 1 under "WorldReached".
  static bool IsOpen(int world);
};

}  // namespace fen::game
