// Keeps an object at an offset from another (the main camera unless set), on either axis or
// both; its own z never changes.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace fen::game {

class FollowObject final : public Component {
 public:
  Ref<GameObject> target;
  Vec2 offset;
  bool followX = true;
  bool followY = true;

  void Start() override;
  void Update() override;
};

}  // namespace fen::game
