// A spring from this object's rigid body to a fixed point in the world.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace fen {

class SpringJoint2D final : public Component {
 public:
  Vec2 anchor;           // on the body, in its own units
  Vec2 connectedAnchor;  // in the world
  float distance = 1;
  float frequency = 1;
  float dampingRatio = 0;

  void OnEffectiveActiveChanged(bool active) override;
  void OnDestroy() override;
  void Start() override;

 private:
  void Build();
  SpringId spring_;
};

}  // namespace fen
