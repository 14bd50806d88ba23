#include "game/enemies/GiveDamageToPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/ICanTakeDamage.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(GiveDamageToPlayer) {
  t.Field("isDestroyWhenHitPlayer", &GiveDamageToPlayer::isDestroyWhenHitPlayer);
  t.Field("DestroyFx", &GiveDamageToPlayer::DestroyFx);
  t.Field("DamageToPlayer", &GiveDamageToPlayer::DamageToPlayer);
  t.Field("rateDamage", &GiveDamageToPlayer::rateDamage);
  t.Field("pushPlayer", &GiveDamageToPlayer::pushPlayer);
  t.Field("nextDamage", &GiveDamageToPlayer::nextDamage);
  t.Field("canBeKillOnHead", &GiveDamageToPlayer::canBeKillOnHead);
  t.Field("damageOnHead", &GiveDamageToPlayer::damageOnHead);
}

namespace {
constexpr float kPushXMin = 10, kPushXMax = 15;
constexpr float kPushYMin = 5, kPushYMax = 15;

float Limit(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

void GiveDamageToPlayer::DamageTick(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (destroyed_ || !hero || !hero->isPlaying) return;
  float now = Time::Now();
  if (now < nextDamage + rateDamage) return;
  // The tick is spent from here on, also when it ends without damage.
  nextDamage = now;
  if (LandedOnHead(*hero) || DamageToPlayer == 0) return;
  KnockBack(*hero);
  hero->TakeDamage(float(DamageToPlayer), {0, 0}, Object());
  if (isDestroyWhenHitPlayer) DestroySelf();
}

// Strictly higher counts: at the same height the hero is hurt.
bool GiveDamageToPlayer::LandedOnHead(Player& hero) {
  if (!canBeKillOnHead || !(hero.transform().Position().y > transform().Position().y)) return false;
  hero.SetForce(pushPlayer);
  if (auto* self = Object()->GetComponent<ICanTakeDamage>())
    self->TakeDamage(damageOnHead, {0, 0}, Object());
  return true;
}

// Away from this object sideways; the vertical motion is turned round, so a falling hero
// bounces up and a rising or resting one is pushed down.
void GiveDamageToPlayer::KnockBack(Player& hero) const {
  float vx = hero.velocity.x, vy = hero.velocity.y;
  float ax = Limit(std::fabs(vx), kPushXMin, kPushXMax);
  float ay = Limit(std::fabs(vy), kPushYMin, kPushYMax);
  bool heroOnRight = hero.transform().Position().x - transform().Position().x >= 0;
  hero.SetForce({heroOnRight ? ax : -ax, vy >= 0 ? -ay : ay});
}

void GiveDamageToPlayer::DestroySelf() {
  destroyed_ = true;
  kit::SpawnIfSet(DestroyFx, transform().Position());
  Destroy(Object());
}

}  // namespace fen::game
