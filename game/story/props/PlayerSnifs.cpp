/*
 * Makes the hero sniff when he enters, then switches its own collider off and schedules the moment
 * it comes back on. The collider's enabled state is the only record that the spot is resting.
 */
#include "game/story/props/PlayerSnifs.h"

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(PlayerSnifs) {}

namespace {
constexpr float kRestTime = 10;  // seconds before the spot can be sniffed again
}  // namespace

void PlayerSnifs::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero) return;
  hero->SniffIt();
  auto* own = Object()->GetComponent<Collider2D>();
  if (!own) return;
  own->SetEnabled(false);
  // The delayed call holds a Ref and tests it, because the collider may be gone when the ten
  // seconds are over.
  Ref<Collider2D> again = own;
  HelperFunctions::Invoke(
      this,
      [again] {
        if (again) again->SetEnabled(true);
      },
      kRestTime, true);
}

}  // namespace fen::game
