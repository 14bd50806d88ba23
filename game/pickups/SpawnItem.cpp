/*
 * Gives an object a random starting velocity and schedules its removal, all in Start.
 */
#include "game/pickups/SpawnItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(SpawnItem) {
  t.Field("timeToLive", &SpawnItem::timeToLive);
  t.Field("minForce", &SpawnItem::minForce);
  t.Field("maxForce", &SpawnItem::maxForce);
  t.Field("rig", &SpawnItem::rig);
}

void SpawnItem::Start() {
  rig = Object()->GetComponent<Rigidbody2D>();
  if (rig)
    rig->SetVelocity(
        {Random::Range(minForce.x, maxForce.x), Random::Range(minForce.y, maxForce.y)});
  // Scheduled even without a Rigidbody2D, so the item still vanishes after timeToLive, 5 seconds
  // by default.
  Destroy(Object(), timeToLive);
}

}  // namespace fen::game
