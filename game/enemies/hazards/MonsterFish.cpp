/*
 * Start records position, body type and turn angle; Attack turns the fish and starts a coroutine
 * that waits, then makes the body dynamic and pushes it. A hit leaves the object active but
 * switches its box and circle colliders off. The respawn undoes all of this from the recorded
 * values.
 */
#include "game/enemies/hazards/MonsterFish.h"

#include "engine/components/BoxCollider2D.h"
#include "engine/components/CircleCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(MonsterFish) {
  t.Field("Attackdirection", &MonsterFish::Attackdirection);
  t.Field("AttackForce", &MonsterFish::AttackForce);
  t.Field("delayAttack", &MonsterFish::delayAttack);
  t.Field("soundAttack", &MonsterFish::soundAttack);
  t.Field("soundDead", &MonsterFish::soundDead);
  t.Field("deadFx", &MonsterFish::deadFx);
  t.Field("scoreRewarded", &MonsterFish::scoreRewarded);
  t.Field("oldPosition", &MonsterFish::oldPosition);
  t.Field("rotation", &MonsterFish::rotation);
  t.Field("rig", &MonsterFish::rig);
  t.Op("Attack", &MonsterFish::Attack);
}

void MonsterFish::Start() {
  rig = Object()->GetComponent<Rigidbody2D>();
  if (rig) startBodyType_ = rig->bodyType;
  oldPosition = transform().Position();
  // The fish is drawn facing left; this turns its nose along the leap.
  rotation = -Vec2::Angle(Attackdirection, {-1, 0});
}

void MonsterFish::Attack() {
  // Relative to where it points now: a second alert turns it again.
  transform().SetRotation(transform().Rotation() + rotation);
  StartCoroutine(LeapCo());
}

Routine MonsterFish::LeapCo() {
  co_await WaitSeconds(delayAttack);
  kit::PlaySfx(soundAttack);
  if (Rigidbody2D* body = rig.Get()) {
    // Dynamic before the push, because a kinematic body does not respond to forces.
    body->SetBodyType(BodyType::Dynamic);
    // The force is in the body's own axes: negative x is where the nose points, so the turn made
    // in Attack is what steers the leap.
    body->AddRelativeForce({-AttackForce, 0});
  }
}

void MonsterFish::TakeDamage(float, Vec2, GameObject*) {
  kit::PlaySfx(soundDead);
  if (GameManager::Instance) GameManager::Instance->AddPoint(scoreRewarded);
  kit::SpawnIfSet(deadFx, transform().Position(), 0);
  if (Rigidbody2D* body = rig.Get()) body->SetVelocity({0, 0});
  // With its colliders off the dead fish can neither be hit for points again nor touch the hero.
  SetCollidersEnabled(false);
}

void MonsterFish::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  StopAllCoroutines();  // a leap still waiting for its delay is called off
  transform().SetPosition(oldPosition);
  // Set to zero because Attack adds to the current rotation; otherwise turns would pile up from
  // one respawn to the next.
  transform().SetRotation(0);
  Object()->SetActive(true);
  if (Rigidbody2D* body = rig.Get()) {
    body->SetBodyType(startBodyType_);
    // Speed left from the last leap would carry the waiting fish away from its start.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  SetCollidersEnabled(true);
}

void MonsterFish::SetCollidersEnabled(bool enabled) {
  for (auto* box : Object()->GetComponents<BoxCollider2D>()) box->SetEnabled(enabled);
  for (auto* circle : Object()->GetComponents<CircleCollider2D>()) circle->SetEnabled(enabled);
}

}  // namespace fen::game
