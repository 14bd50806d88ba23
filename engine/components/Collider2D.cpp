/*
 * Passes collider edits, activation and destruction on to the current physics engine, and does
 * nothing when there is none. Bounds come from the physics world once the shape exists there.
 */
#include "engine/components/Collider2D.h"

#include "engine/components/PhysicsEngine.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace fen {

FEN_REGISTER(Collider2D) {
  t.Field("isTrigger", &Collider2D::isTrigger);
  t.Field("offset", &Collider2D::offset);
  t.Validate([](const Collider2D& c) {
    ShapeDesc d = c.Describe();
    // The offset belongs to this base, so it is filled in here before the shape is checked.
    d.offset = c.offset;
    return PhysicsWorld::ValidateShape(d);
  });
}

Bounds Collider2D::GetBounds() const {
  PhysicsEngine* p = PhysicsEngine::Current();
  if (p && !shape_.IsNull()) {
    // Moved objects are synced first, or the bounds could lag behind the transform.
    p->SyncMoved();
    return p->World().GetBounds(shape_);
  }
  Vec3 pos = Object()->transform().Position();
  // With no shape to ask, the result is a point of zero size; the offset is added without scale or
  // rotation.
  return {{pos.x + offset.x, pos.y + offset.y}, {0, 0}};
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  return Object() ? Object()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

void Collider2D::Refresh() {
  if (PhysicsEngine* p = PhysicsEngine::Current()) p->ColliderChanged(this);
}

void Collider2D::OnEffectiveActiveChanged(bool active) {
  if (PhysicsEngine* p = PhysicsEngine::Current()) p->ColliderActive(this, active);
}

void Collider2D::OnDestroy() {
  if (PhysicsEngine* p = PhysicsEngine::Current()) p->ColliderGone(this);
}

}  // namespace fen
