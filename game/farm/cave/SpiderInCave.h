// A spider in the cave that throws nets at the hero whenever he comes within three units
// across and its delay has passed; it may say a line while doing so.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class SpiderInCave final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Prefab netPrefab;
  Ref<GameObject> gunPosition;
  float attackdelay = 1;      // least seconds between two nets
  float attackAftertime = 0;  // seconds since the last net, while the hero plays
  float speed = 0;            // of a net, units per second
  Clip voiceOver;

  void Update() override;

 private:
  void Attack(Vec3 heroPosition);
};

}  // namespace fen::game
