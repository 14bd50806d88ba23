// Sends three crows over the farm, 30 seconds apart, the first 30 seconds after it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class CrowSpawner final : public Component {
 public:
  Prefab crowPrefab;
  int crowCount = 0;  // crows spawned so far

  void Start() override;

 private:
  Routine SpawnCrow();
};

}  // namespace fen::game
