/*
 * Adds a shell phase to the walking enemy after the base hit reaction: `currentHitLeft` chooses
 * between hiding and dying, `isSocking` holds the snail in place, and a timed routine gives it its
 * hits back.
 */
#include "game/enemies/walkers/MonsterSnail.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WaitFor.h"
#include "game/kit/ActorKit.h"
#include "game/player/Controller2D.h"

namespace fen::game {

FEN_REGISTER(MonsterSnail) {
  t.Base<EnemyAI>();
  t.Field("anim", &MonsterSnail::anim);
  t.Field("timeBackToAlive", &MonsterSnail::timeBackToAlive);
}

namespace {
constexpr float kDeathHop = 5;
constexpr float kShakeTime = 1;  // the shell shakes this long before the snail comes out
}  // namespace

void MonsterSnail::Start() {
  EnemyAI::Start();
  // The shell depends on `currentHitLeft`, so hits are counted here whatever health type was set
  // before.
  healthType = HealthType::HitToKill;
}

void MonsterSnail::HitEvent() {
  EnemyAI::HitEvent();
  if (currentHitLeft == 1) {
    if (anim) anim->SetBool("hit", true);
    isPlaying = false;
    kit::PlaySfx(hurtSound, hurtSoundVolume);
    kit::SpawnIfSet(HurtEffect, transform().Position(), transform().Rotation());
    StartCoroutine(BackToAliveCo(timeBackToAlive));
  } else if (isDead) {
    Dead();
  }
}

Routine MonsterSnail::BackToAliveCo(float time) {
  isSocking = true;
  // With the default 3 seconds the shell rests for 2, then shakes for 1.
  co_await WaitFor::Seconds(time - kShakeTime);
  if (anim) anim->SetTrigger("shake");
  co_await WaitFor::Seconds(kShakeTime);
  if (anim) anim->SetBool("hit", false);
  isSocking = false;
  currentHitLeft = maxHitToKill;
}

void MonsterSnail::Dead() {
  // Ends a pending `BackToAliveCo`, which would otherwise refill the hits of a dead snail.
  StopAllCoroutines();
  EnemyAI::Dead();
  velocity = {0, kDeathHop, 0};
  if (controller) controller->HandlePhysic = false;
}

void MonsterSnail::OnRespawn() {
  if (anim) anim->SetBool("hit", false);
  if (controller) controller->HandlePhysic = true;
}

}  // namespace fen::game
