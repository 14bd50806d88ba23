// A ghost trigger point: the hero walking in starts the ghost's next appearance, once.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class GhostTriggerPoints final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
