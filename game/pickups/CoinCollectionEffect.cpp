/*
 * Exposes its settings to the scene data and, at start, falls back to the main camera only when
 * none was assigned.
 */
#include "game/pickups/CoinCollectionEffect.h"

#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(CoinCollectionEffect) {
  t.Field("speed", &CoinCollectionEffect::speed);
  t.Field("target", &CoinCollectionEffect::target);
  t.Field("intial", &CoinCollectionEffect::intial);
  t.Field("CoinsPrefab", &CoinCollectionEffect::CoinsPrefab);
  t.Field("cam", &CoinCollectionEffect::cam);
}

void CoinCollectionEffect::Start() {
  if (!cam) cam = Camera::Main();
}

}  // namespace fen::game
