// The door out of the cave on its right. Touching it puts the hero on its other side,
// switches the camera's horizontal limits to that side and the music to match.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "game/camera/CaveDoors.h"

namespace fen::game {

class CaveExit final : public Component, public ICaveExit {
 public:
  static Ref<CaveExit> instance;
  Vec3 outerPosition;
  Vec3 innerPosition;
  float exitCameraBoundX = 0;
  float enteranceCameraBoundX = 0;

  void InCave();
  void OutSideCave() override;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D* other) override;

  static void ResetStatics();
};

}  // namespace fen::game
