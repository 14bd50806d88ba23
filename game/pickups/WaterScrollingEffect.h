// Scrolls a tiled water texture sideways, behind the other sprites.
#pragma once

#include "engine/components/TiledSpriteRenderer.h"
#include "engine/core/Component.h"

namespace fen::game {

class WaterScrollingEffect final : public Component {
 public:
  float speed = 0;  // texture widths per second
  Ref<TiledSpriteRenderer> water;

  void Start() override;
  void Update() override;
};

}  // namespace fen::game
