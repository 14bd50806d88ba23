/*
 * Schedules the removal of its whole object in Awake, destroyAfterTime seconds ahead, so the time
 * must be set before then.
 */
#include "game/pickups/AutoDestroy.h"

#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(AutoDestroy) {
  t.Field("destroyAfterTime", &AutoDestroy::destroyAfterTime);
}

void AutoDestroy::Awake() {
  Destroy(Object(), destroyAfterTime);
}

}  // namespace fen::game
