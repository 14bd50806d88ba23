// The stone the throwing boss lets fly: aimed at the hero once, when it appears, then straight
// on at its drawn speed. What it does to whom it hits comes with its template.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace fen::game {

class Player;

class ChasingStone final : public Component {
 public:
  Ref<game::Player> player;
  float speedMin = 2;
  float speedMax = 3;
  float speed = 0;
  Vec2 direction;

  void Start() override;
  void Update() override;
};

}  // namespace fen::game
