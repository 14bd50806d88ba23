#include "game/player/HealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SceneLookup.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(HealthBar) {
  t.Field("forceGroundSprite", &HealthBar::forceGroundSprite);
  t.Field("player", &HealthBar::player);
}

void HealthBar::Start() {
  player = SceneLookup::FindActive<Player>();
}

void HealthBar::Update() {
  if (!player || !forceGroundSprite) return;
  // Not clamped: over-full or negative health shows as such. A hero without any maximum
  // shows an empty bar rather than a scale that is not a number.
  float ratio = player->maxHealth != 0 ? float(player->Health) / float(player->maxHealth) : 0;
  forceGroundSprite->transform().SetLocalScale({ratio, 1, 1});
}

}  // namespace fen::game
