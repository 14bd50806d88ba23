/*
 * Scrolls the texture by an offset taken from the total time instead of a running sum, so it
 * depends on the clock and not on the number of frames.
 */
#include "game/pickups/WaterScrollingEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(WaterScrollingEffect) {
  t.Field("speed", &WaterScrollingEffect::speed);
  t.Field("water", &WaterScrollingEffect::water);
}

namespace {
constexpr int kBehindEverything = -10;
}  // namespace

void WaterScrollingEffect::Start() {
  water = Object()->GetComponent<TiledSpriteRenderer>();
  if (water) water->sortingOrder = kBehindEverything;
}

// At speed 0.25 and time 10 the product is 2.5 and the offset 0.5.
void WaterScrollingEffect::Update() {
  if (!water) return;
  // Only the fraction matters: the texture wraps.
  water->textureOffset.x = std::fmod(speed * Time::Now(), 1.0f);
}

}  // namespace fen::game
