/*
 * Passes the hero's entry on to the follow camera as a new `_min`, leaving `_max` alone.
 */
#include "game/camera/ResetBoundCamera.h"

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/camera/CameraFollow.h"
#include "game/flow/SceneLookup.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(ResetBoundCamera) {}

void ResetBoundCamera::OnTriggerEnter2D(Collider2D* other) {
  if (!kit::HeroOf(other)) return;
  CameraFollow* camera = CameraFollow::instance;
  // The scene is searched only when the static instance is empty.
  if (!camera) camera = SceneLookup::FindActive<CameraFollow>();
  if (camera) camera->_min = Vec2(transform().Position());
  // Runs even when no camera was found.
  gameObject().SetActive(false);
}

}  // namespace fen::game
