/*
 * Runs a stationary boss whose attack loop only triggers the wind-up animation, while the stone is
 * spawned by a separate call. Play starts the loop, which draws a fresh random delay for each
 * round. Hits reduce the health until the last one plays the death, hides the bar and finishes the
 * level.
 */
#include "game/enemies/bosses/BOSS_2.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WaitFor.h"
#include "game/enemies/bosses/BossSteps.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(BOSS_2) {
  t.Field("anim", &BOSS_2::anim);
  t.Field("health", &BOSS_2::health);
  t.Field("damagePerHit", &BOSS_2::damagePerHit);
  t.Field("deadSound", &BOSS_2::deadSound);
  t.Field("HealthBar", &BOSS_2::HealthBar);
  t.Field("Stone", &BOSS_2::Stone);
  t.Field("attackPoint", &BOSS_2::attackPoint);
  t.Field("MinAttackTime", &BOSS_2::MinAttackTime);
  t.Field("MaxAttackTime", &BOSS_2::MaxAttackTime);
  t.Field("isDead", &BOSS_2::isDead);
  t.Field("rig", &BOSS_2::rig);
  t.Op("Play", &BOSS_2::Play);
  t.Op("ThrowStone", &BOSS_2::ThrowStone);
}

void BOSS_2::Start() {
  anim = Object()->GetComponent<Animator>();
  rig = Object()->GetComponent<Rigidbody2D>();
  bosses::FillBar(HealthBar.Get(), health);
}

void BOSS_2::Play() {
  StartCoroutine(Attack(Random::Range(MinAttackTime, MaxAttackTime)));
}

// Wind up, wait, and go again for as long as the game is playing.
Routine BOSS_2::Attack(float delay) {
  while (true) {
    if (anim) anim->SetTrigger("Attack");
    // The wait follows the trigger, so the first wind-up comes as soon as the loop runs.
    co_await WaitFor::Seconds(delay);
    // Checked once per round after the wait; when the game is not playing the loop ends rather
    // than pausing.
    if (!kit::GameIsPlaying()) co_return;
    delay = Random::Range(MinAttackTime, MaxAttackTime);
  }
}

void BOSS_2::ThrowStone() {
  // Stones appear at the boss's own position if no attack point is set.
  Vec3 at = attackPoint ? attackPoint->transform().Position() : transform().Position();
  kit::SpawnIfSet(Stone, at);
}

void BOSS_2::TakeDamage(float, Vec2, GameObject* instigator) {
  if (instigator) Log::Info(instigator->name);
  if (isDead) return;
  // A fixed cost per hit, whatever damage was passed: 25 health at 10 a hit goes 15, 5, -5 and
  // ends on the third.
  health -= damagePerHit;
  isDead = health <= 0;
  if (HealthBar) HealthBar->currentHealth = health;
  if (!isDead) return;
  kit::PlaySfx(deadSound);
  if (anim) anim->SetTrigger("Dead");
  bosses::HideBar(HealthBar.Get());
  bosses::DisableColliders(*Object());
  if (rig) rig->SetBodyType(BodyType::Kinematic);
  bosses::FinishLevel();
}

}  // namespace fen::game
