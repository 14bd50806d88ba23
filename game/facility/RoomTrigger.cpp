/*
 * Switches the boss room between shut and open. Shutting copies the room's bounds from the boss to
 * the follow camera, flags the boss as in the room, supplies the fight and shows the walls;
 * opening copies the original bounds back and hides the walls. The singletons are looked up on
 * each call, and a missing one skips only the steps that need it.
 */
#include "game/facility/RoomTrigger.h"

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/camera/CameraFollow.h"
#include "game/facility/BossFight.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

Ref<RoomTrigger> RoomTrigger::instance;

FEN_REGISTER(RoomTrigger) {
  t.Static("instance", &RoomTrigger::instance);
  t.Field("borders", &RoomTrigger::borders);
  t.Field("roomPlatforms", &RoomTrigger::roomPlatforms);
  t.Op("BordersActive", &RoomTrigger::BordersActive);
  t.Op("BordersInactive", &RoomTrigger::BordersInactive);
  t.StaticReset(&RoomTrigger::ResetStatics);
}

namespace {
constexpr int kFightBullets = 10000;
constexpr int kFightSeconds = 600;
}  // namespace

void RoomTrigger::ResetStatics() {
  instance = nullptr;
}

void RoomTrigger::Awake() {
  instance = this;
}

void RoomTrigger::OnTriggerEnter2D(Collider2D* other) {
  if (other && other->Object() && other->Object()->CompareTag("Player")) BordersActive();
}

// Every entry counts again: each one tops the bullets up and restarts the clock.
void RoomTrigger::BordersActive() {
  BossFight* boss = BossFight::Instance;
  // The bounds are stored on the boss, so without one the camera keeps its limits, though the
  // walls still appear.
  if (CameraFollow* camera = CameraFollow::instance; camera && boss) {
    camera->_max = boss->roomBoundsMax;
    camera->_min = boss->roomBoundsMin;
  }
  if (boss) boss->inRoom = true;
  // Bullets are added but the timer is set: entering twice with 30 bullets gives 20030, while the
  // clock stands at 600 both times.
  if (GameManager* gm = GameManager::Instance) gm->Bullet += kFightBullets;
  if (LevelManager* lm = LevelManager::Instance) lm->currentTimer = kFightSeconds;
  for (const Ref<GameObject>& wall : borders) kit::SetShown(wall, true);
}

// Only the camera limits and the walls are undone; inRoom, the bullets and the timer stay as they
// are.
void RoomTrigger::BordersInactive() {
  BossFight* boss = BossFight::Instance;
  if (CameraFollow* camera = CameraFollow::instance; camera && boss) {
    camera->_max = boss->originalBoundsMax;
    camera->_min = boss->originalBoundsMin;
  }
  for (const Ref<GameObject>& wall : borders) kit::SetShown(wall, false);
}

}  // namespace fen::game
