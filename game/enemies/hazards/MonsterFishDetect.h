// The fish's lookout: the hero entering its area sets the fish leaping.
#pragma once

#include "engine/core/Component.h"
#include "game/enemies/hazards/MonsterFish.h"

namespace fen::game {

class MonsterFishDetect final : public Component {
 public:
  Ref<MonsterFish> monster;

  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
