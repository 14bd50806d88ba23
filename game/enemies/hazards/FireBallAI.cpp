/*
 * Flips the sprite by comparing its height with that of the previous frame, and switches the
 * object off when the instigator of a hit carries a Projectile.
 */
#include "game/enemies/hazards/FireBallAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/Projectile.h"

namespace fen::game {

FEN_REGISTER(FireBallAI) {
  t.Field("isKillByProjectile", &FireBallAI::isKillByProjectile);
  t.Field("oldY", &FireBallAI::oldY);
}

void FireBallAI::Start() {
  oldY = transform().Position().y;
}

void FireBallAI::Update() {
  float y = transform().Position().y;
  // Upside down while falling or still.
  transform().SetLocalScale({1, y > oldY ? 1.f : -1.f, 1});
  oldY = y;
}

void FireBallAI::TakeDamage(float, Vec2, GameObject* instigator) {
  if (isKillByProjectile && instigator && instigator->GetComponent<Projectile>())
    Object()->SetActive(false);
}

void FireBallAI::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  // Position is not restored here, only the remembered height, so the first frame after the return
  // does not compare with a height from before the hit.
  oldY = transform().Position().y;
  Object()->SetActive(true);
}

}  // namespace fen::game
