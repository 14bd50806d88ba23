#include "game/enemies/bosses/HealthBarEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(HealthBarEnemy) {
  t.Field("forceGroundSprite", &HealthBarEnemy::forceGroundSprite);
  t.Field("maxHealth", &HealthBarEnemy::maxHealth);
  t.Field("currentHealth", &HealthBarEnemy::currentHealth);
}

void HealthBarEnemy::Update() {
  if (!forceGroundSprite) return;
  // Not clamped: a boss below zero shows as such. Without a maximum the bar is empty rather
  // than a scale that is not a number.
  float ratio = maxHealth != 0 ? currentHealth / maxHealth : 0;
  forceGroundSprite->transform().SetLocalScale({ratio, 1, 1});
}

}  // namespace fen::game
