// Launches the farm's three crop-spraying helicopters, 5, 20 and 45 seconds into the level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class HelicopterHandler final : public Component {
 public:
  Prefab heliPrefab;

  void Start() override;

 private:
  Routine LaunchAll();
  void Launch();
};

}  // namespace fen::game
