// The door into the cave from the level's left part. Touching it puts the hero on its other
// side, switches the camera's horizontal limits to that side and the music to match.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "game/camera/CaveDoors.h"

namespace fen::game {

class CaveEntrance final : public Component, public ICaveEntrance {
 public:
  static Ref<CaveEntrance> instance;
  Vec3 outerPosition;  // where the hero comes out, leaving the cave
  Vec3 innerPosition;  // where he comes in
  float exitCameraBoundX = 0;
  float enteranceCameraBoundX = 0;

  // The camera limits alone, for the hero inside or outside the cave.
  void InCave() override;
  void OutSideCave() override;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D* other) override;

  static void ResetStatics();
};

}  // namespace fen::game
