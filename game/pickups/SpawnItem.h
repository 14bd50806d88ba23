// An item that pops out with a random velocity (treasure from a block) and vanishes later.
#pragma once

#include "engine/base/Math.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/Component.h"

namespace fen::game {

class SpawnItem final : public Component {
 public:
  float timeToLive = 5;
  Vec2 minForce;
  Vec2 maxForce;
  Ref<Rigidbody2D> rig;

  void Start() override;
};

}  // namespace fen::game
