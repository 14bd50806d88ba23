// A climbable area: while the hero is inside, gravity lets go of him so that he can climb.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class Stair final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;
};

}  // namespace fen::game
