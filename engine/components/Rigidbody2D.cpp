/*
 * Joins a rigid body component's fields to its body in the physics world. Setters write the field
 * first and then the body if there is one, so a value set without a body still stays in the field.
 * Activation and destruction are passed to the current PhysicsEngine, and are ignored when there
 * is none.
 */
#include "engine/components/Rigidbody2D.h"

#include "engine/components/PhysicsEngine.h"
#include "engine/core/TypeRegistry.h"

namespace fen {

void LinkRigidbody2D() {}

FEN_REGISTER(Rigidbody2D) {
  t.Field("bodyType", &Rigidbody2D::bodyType);
  t.Field("gravityScale", &Rigidbody2D::gravityScale);
  t.Field("mass", &Rigidbody2D::mass);
  t.Field("drag", &Rigidbody2D::drag);
  t.Field("angularDrag", &Rigidbody2D::angularDrag);
  t.Field("fixedRotation", &Rigidbody2D::fixedRotation);
  t.Field("velocity", &Rigidbody2D::velocity);
  t.Field("angularVelocity", &Rigidbody2D::angularVelocity);
}

namespace {
// Null without a current engine or while the body id is null; callers then work with the field
// alone or do nothing.
PhysicsWorld* WorldFor(BodyId body) {
  PhysicsEngine* p = PhysicsEngine::Current();
  return p && !body.IsNull() ? &p->World() : nullptr;
}
}  // namespace

Vec2 Rigidbody2D::Velocity() const {
  // A live body's own velocity wins, since simulation can change it; the field answers only
  // without one.
  if (PhysicsWorld* w = WorldFor(body_)) return w->GetVelocity(body_);
  return velocity;
}
void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity = v;
  if (PhysicsWorld* w = WorldFor(body_)) w->SetVelocity(body_, v);
}
float Rigidbody2D::AngularVelocity() const {
  if (PhysicsWorld* w = WorldFor(body_)) return w->GetAngularVelocity(body_);
  return angularVelocity;
}
void Rigidbody2D::SetAngularVelocity(float d) {
  angularVelocity = d;
  if (PhysicsWorld* w = WorldFor(body_)) w->SetAngularVelocity(body_, d);
}
void Rigidbody2D::SetBodyType(BodyType type) {
  bodyType = type;
  if (PhysicsWorld* w = WorldFor(body_)) w->SetBodyType(body_, type);
}
void Rigidbody2D::SetGravityScale(float s) {
  gravityScale = s;
  if (PhysicsWorld* w = WorldFor(body_)) w->SetGravityScale(body_, s);
}
// Forces and torque have no field behind them, so without a body they are dropped and not applied
// later.
void Rigidbody2D::AddForce(Vec2 f) {
  if (PhysicsWorld* w = WorldFor(body_)) w->AddForce(body_, f);
}
void Rigidbody2D::AddRelativeForce(Vec2 f) {
  if (PhysicsWorld* w = WorldFor(body_)) w->AddRelativeForce(body_, f);
}
void Rigidbody2D::AddTorque(float t) {
  if (PhysicsWorld* w = WorldFor(body_)) w->AddTorque(body_, t);
}

void Rigidbody2D::OnEffectiveActiveChanged(bool active) {
  if (PhysicsEngine* p = PhysicsEngine::Current()) p->BodyActive(this, active);
}

void Rigidbody2D::OnDestroy() {
  if (PhysicsEngine* p = PhysicsEngine::Current()) p->BodyGone(this);
}

}  // namespace fen
