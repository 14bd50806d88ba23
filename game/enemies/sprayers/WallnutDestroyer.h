// A zone the hero's shots do not fly through: any projectile entering it expires at once.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class WallnutDestroyer final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
