// Drops copies of random templates (enemies, items) at random intervals, up to a count. A
// message trigger, or the spawner itself when `autoSpawn` is set, starts it.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class AutoSpawn final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  std::vector<Prefab> SpawnObjects;
  int maxItemsSpawned = 7;
  int counter = 0;  // spawns since start; Play does not reset it
  bool autoSpawn = false;
  float TimeMin = 0;
  float TimeMax = 0;  // bounds of the random wait, seconds
  Clip spawnSound;
  float spawnSoundVolume = 0.5f;

  void Start() override;
  void Play();

 private:
  Routine SpawnCo(float wait);
  void SpawnOne();
};

}  // namespace fen::game
