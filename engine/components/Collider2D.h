// Base of the collider components. A collider follows its object's transform; it attaches to
// the nearest active Rigidbody2D on its object or a parent, else it stands alone like ground.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace fen {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;

  // World bounds of the shape (also while disabled).
  Bounds GetBounds() const;
  Rigidbody2D* AttachedRigidbody() const;
  ShapeId Shape() const { return shape_; }
  // Call after changing a field by code (size, offset, isTrigger, points...).
  void Refresh();

  // The shape in the object's own units (before the transform's scale).
  virtual ShapeDesc Describe() const = 0;

  void OnEffectiveActiveChanged(bool active) override;
  void OnDestroy() override;

 private:
  friend class PhysicsEngine;
  ShapeId shape_;
  BodyId body_;  // the body the shape is on, or kNoBody
  // Whether no component of its object handles stay messages, as found while the physics
  // system's component count stood at `staysNotedAt_` (0: not found out).
  uint64_t staysNotedAt_ = 0;
  bool staysIgnored_ = false;
};

}  // namespace fen
