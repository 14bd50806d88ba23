// The camera of the stand-alone walker: eases a fixed share of the way to the walker plus an
// offset every frame, inside optional limits.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace fen::game {

class PlayerLevel4;

class Level4Camera final : public Component {
 public:
  Ref<PlayerLevel4> target;
  Vec3 offset{0, 2, -10};
  float smoothSpeed = 0.125f;  // share of the remaining way covered each frame
  // Both (0, 0) or either (0, 0): no limits.
  Vec2 minBounds;
  Vec2 maxBounds;

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace fen::game
