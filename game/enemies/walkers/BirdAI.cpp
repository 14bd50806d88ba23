/*
 * Adds a chase and a falling death to the walker it derives from. LateUpdate picks between the
 * inherited movement and Chase, which sets the position directly. Hits and death run through the
 * base class first and are then adjusted, and OnRespawn puts back what Dead changed.
 */
#include "game/enemies/walkers/BirdAI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Controller2D.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(BirdAI) {
  t.Base<EnemyAI>();
  t.Field("chasePlayer", &BirdAI::chasePlayer);
  t.Field("chaseSpeed", &BirdAI::chaseSpeed);
  t.Field("offsetPlayerY", &BirdAI::offsetPlayerY);
  t.Field("finishDistance", &BirdAI::finishDistance);
  t.Field("animator", &BirdAI::animator);
  t.Field("hitEventName", &BirdAI::hitEventName);
  t.Field("deadEventName", &BirdAI::deadEventName);
  t.Field("isChasing", &BirdAI::isChasing);
  t.Field("_directionFace", &BirdAI::_directionFace);
}

namespace {
constexpr const char* kNoTrigger = "n/a";
constexpr float kFallGravity = 35;
constexpr float kDeathHop = 7;

void Fire(const Ref<Animator>& animator, const std::string& trigger) {
  if (animator && trigger != kNoTrigger) animator->SetTrigger(trigger);
}
}  // namespace

void BirdAI::LateUpdate() {
  // A hit clears isPlaying, so even a chasing bird is handed to the base movement for its
  // push-back and its fall.
  if (!isChasing || !isPlaying)
    EnemyAI::LateUpdate();
  else
    Chase();
}

// Straight at the hero and through anything in between: no mover, whatever the game state.
void BirdAI::Chase() {
  Player* hero = kit::Hero();
  if (!hero) return;
  Vec3 heroAt = hero->transform().Position();
  Vec3 at = transform().Position();
  // Distance is taken to the hero himself, while the flight aims above him. With both defaults at
  // 0.5, the aim point lies right at the stopping distance.
  if (Vec3::Distance(heroAt, at) <= finishDistance) return;
  at = math::MoveTowards(at, heroAt + Vec3(0, offsetPlayerY, 0), chaseSpeed * Time::DeltaTime());
  transform().SetPosition(at);
  // A positive scale faces left, toward a hero on that side. The absolute value discards any flip
  // left by patrolling.
  _directionFace = at.x > heroAt.x ? 1.0f : -1.0f;
  Vec3 s = transform().LocalScale();
  transform().SetLocalScale({_directionFace * std::fabs(s.x), s.y, s.z});
}

void BirdAI::HitEvent() {
  EnemyAI::HitEvent();
  // Dies at once instead of after the push. The base Dead stops the push coroutine just started,
  // which would otherwise call Dead a second time.
  if (isDead) Dead();
  Fire(animator, hitEventName);
}

void BirdAI::Dead() {
  Fire(animator, deadEventName);
  EnemyAI::Dead();
  isChasing = false;
  gravity = kFallGravity;
  // Set after the base call so that the push cannot overwrite it. A speed of 7 against gravity 35
  // peaks after 0.2 seconds, about 0.7 units up.
  velocity = {0, kDeathHop, 0};
  // The body hops up and falls through the ground.
  if (controller) controller->HandlePhysic = false;
}

void BirdAI::OnRespawn() {
  gravity = 0;
  isChasing = false;
  if (controller) controller->HandlePhysic = true;
}

}  // namespace fen::game
