#include "game/enemies/walkers/MonsterSimpleAI.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/Controller2D.h"

namespace fen::game {

FEN_REGISTER(MonsterSimpleAI) {
  t.Base<EnemyAI>();
  t.Field("animator", &MonsterSimpleAI::animator);
  t.Field("hitEventName", &MonsterSimpleAI::hitEventName);
  t.Field("deadEventName", &MonsterSimpleAI::deadEventName);
  t.Op("Death", &MonsterSimpleAI::Death);
}

namespace {
constexpr const char* kNoTrigger = "n/a";
constexpr float kDeathHop = 5;

void Fire(const Ref<Animator>& animator, const std::string& trigger) {
  if (animator && trigger != kNoTrigger) animator->SetTrigger(trigger);
}
}  // namespace

void MonsterSimpleAI::HitEvent() {
  EnemyAI::HitEvent();
  if (isDead) Dead();
  Fire(animator, hitEventName);
}

void MonsterSimpleAI::Dead() {
  EnemyAI::Dead();
  Fire(animator, deadEventName);
  velocity = {0, kDeathHop, 0};
  // The body hops up and falls through the ground.
  if (controller) controller->HandlePhysic = false;
}

void MonsterSimpleAI::OnRespawn() {
  if (controller) controller->HandlePhysic = true;
}

// Jumped on by a shielded hero. It counts as dead from here on, so a second stomp in the same
// step gives no second reward.
void MonsterSimpleAI::Death() {
  if (isDead) return;
  isDead = true;
  Dead();
}

}  // namespace fen::game
