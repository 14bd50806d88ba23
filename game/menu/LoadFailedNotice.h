// The home scene's notice that a scene could not be loaded, shown when the player is brought
// back here after a failed load (or a load from here failed).
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class LoadFailedNotice final : public Component {
 public:
  Ref<GameObject> Panel;

  void Close();

  void Start() override;
  void Update() override;
};

}  // namespace fen::game
