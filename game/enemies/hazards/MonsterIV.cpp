#include "game/enemies/hazards/MonsterIV.h"

#include "engine/components/BoxCollider2D.h"
#include "engine/components/CircleCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(MonsterIV) {
  t.Field("soundDead", &MonsterIV::soundDead);
  t.Field("deadFx", &MonsterIV::deadFx);
  t.Field("scoreRewarded", &MonsterIV::scoreRewarded);
  t.Field("linePoint", &MonsterIV::linePoint);
  t.Field("line", &MonsterIV::line);
  t.Field("oldPosition", &MonsterIV::oldPosition);
  t.Field("springJoint", &MonsterIV::springJoint);
  t.Field("rig", &MonsterIV::rig);
}

namespace {
constexpr Vec2 kFling{0, 300};
}

void MonsterIV::Start() {
  line = Object()->GetComponent<LineRenderer>();
  springJoint = Object()->GetComponent<SpringJoint2D>();
  rig = Object()->GetComponent<Rigidbody2D>();
  oldPosition = transform().Position();
  SyncSpring();
}

void MonsterIV::FixedUpdate() {
  SyncSpring();
}

// The physics cannot solve a spring between a body that does not move and the world's fixed
// anchor (it turns the body's position into NaN), so the spring pulls only once the monster
// has dropped: while it hangs still, nothing needs to hold it.
void MonsterIV::SyncSpring() {
  SpringJoint2D* spring = springJoint.Get();
  if (!spring) return;
  Rigidbody2D* body = rig.Get();
  bool pulls = !dead_ && body && !body->IsKinematic();
  if (spring->Enabled() != pulls) spring->SetEnabled(pulls);
}

void MonsterIV::Update() {
  LineRenderer* thread = line.Get();
  GameObject* anchor = linePoint.Get();
  if (!thread || !anchor) return;
  if (thread->PositionCount() < 2) thread->SetPositionCount(2);
  thread->SetPosition(0, anchor->transform().Position());
  thread->SetPosition(1, transform().Position());
}

void MonsterIV::TakeDamage(float, Vec2, GameObject*) {
  kit::PlaySfx(soundDead);
  if (GameManager::Instance) GameManager::Instance->AddPoint(scoreRewarded);
  kit::SpawnIfSet(deadFx, transform().Position(), 0);
  dead_ = true;
  SetHanging(false);
  if (Rigidbody2D* body = rig.Get()) {
    body->SetVelocity({0, 0});
    body->AddForce(kFling);
  }
}

void MonsterIV::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  transform().SetPosition(oldPosition);
  transform().SetRotation(0);
  Object()->SetActive(true);
  dead_ = false;
  if (Rigidbody2D* body = rig.Get()) {
    body->SetBodyType(BodyType::Kinematic);
    // A kinematic body keeps the velocity of its fall: still means still.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  SetHanging(true);
}

// Its colliders, the spring and the thread together: all on while it hangs, all off once hit.
void MonsterIV::SetHanging(bool enabled) {
  for (auto* box : Object()->GetComponents<BoxCollider2D>()) box->SetEnabled(enabled);
  for (auto* circle : Object()->GetComponents<CircleCollider2D>()) circle->SetEnabled(enabled);
  SyncSpring();
  if (LineRenderer* thread = line.Get()) thread->SetEnabled(enabled);
}

}  // namespace fen::game
