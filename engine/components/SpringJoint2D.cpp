/*
 * Ties the object's rigid body to a world point through a spring kept in the physics world and
 * known here by its id. Start creates it once the body exists, activation changes then switch it
 * on and off, and OnDestroy removes it. Each step asks for the current physics engine and does
 * nothing without one.
 */
#include "engine/components/SpringJoint2D.h"

#include "engine/components/PhysicsEngine.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen {

void LinkSpringJoint2D() {}

FEN_REGISTER(SpringJoint2D) {
  t.Field("anchor", &SpringJoint2D::anchor);
  t.Field("connectedAnchor", &SpringJoint2D::connectedAnchor);
  t.Field("distance", &SpringJoint2D::distance);
  t.Field("frequency", &SpringJoint2D::frequency);
  t.Field("dampingRatio", &SpringJoint2D::dampingRatio);
}

void SpringJoint2D::Build() {
  PhysicsEngine* p = PhysicsEngine::Current();
  auto* rb = Object()->GetComponent<Rigidbody2D>();
  if (!p || !rb || rb->Body().IsNull()) return;
  // A spring that still exists is only switched on again; creating another would overwrite its id
  // and leave the first one pulling.
  if (!spring_.IsNull() && p->World().IsValid(spring_)) {
    p->World().SetSpringEnabled(spring_, true);
    return;
  }
  spring_ = p->World().CreateSpring(
      rb->Body(), {anchor, connectedAnchor, distance, frequency, dampingRatio, true});
}

void SpringJoint2D::Start() {
  Build();
}

void SpringJoint2D::OnEffectiveActiveChanged(bool active) {
  PhysicsEngine* p = PhysicsEngine::Current();
  if (!p) return;
  // Built at Start, once fields set by code or by the scene are in place; after that the
  // spring follows the component on and off.
  if (spring_.IsNull() || !p->World().IsValid(spring_)) return;
  p->World().SetSpringEnabled(spring_, active);
}

void SpringJoint2D::OnDestroy() {
  if (PhysicsEngine* p = PhysicsEngine::Current(); p && !spring_.IsNull())
    p->World().DestroySpring(spring_);
}

}  // namespace fen
