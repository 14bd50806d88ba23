/*
 * Sets the remaining life of an entering SimpleProjectile to zero instead of destroying it, which
 * leaves the ending to the projectile; objects without that component pass unaffected.
 */
#include "game/enemies/sprayers/WallnutDestroyer.h"

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/SimpleProjectile.h"

namespace fen::game {

FEN_REGISTER(WallnutDestroyer) {}

void WallnutDestroyer::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  auto* shot = other->Object()->GetComponent<SimpleProjectile>();
  if (!shot) return;
  shot->timeToLive = 0;
  Log::Info("Time Changed");
}

}  // namespace fen::game
