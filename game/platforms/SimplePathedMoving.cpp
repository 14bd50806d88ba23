#include "game/platforms/SimplePathedMoving.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(SimplePathedMoving) {
  PathFollower::RegisterPathFields(t);
}

void SimplePathedMoving::Start() {
  SetUpWaypoints(transform().Position(), "SimplePathedMoving on " + Object()->Path());
}

void SimplePathedMoving::Update() {
  // The step is a world displacement, so it is applied in world axes: a rotated object still
  // keeps to its waypoints.
  transform().Translate(CalculatePlatformMovement(transform().Position()));
}

}  // namespace fen::game
