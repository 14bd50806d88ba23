// The base of everything fired: it knows its shooter and direction and sorts every contact
// into one of five cases for the derived kinds to act on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace fen::game {

class ICanTakeDamage;

class Projectile : public Component {
 public:
  float Speed = 0;
  LayerMask LayerCollision;
  Ref<GameObject> Owner;  // set by Initialize only
  Vec2 Direction;         // set by Initialize only
  Vec2 InitialVelocity;   // set by Initialize only

  void Initialize(GameObject* owner, Vec2 direction, Vec2 initialVelocity);

  virtual void OnInitialized() {}
  void OnTriggerEnter2D(Collider2D* other) override;
  virtual void OnNotCollideWith(Collider2D* /*other*/) {}
  virtual void OnCollideOwner() {}
  virtual void OnCollideTakeDamage(Collider2D* /*other*/, ICanTakeDamage* /*takedamage*/) {}
  virtual void OnCollideOther(Collider2D* /*other*/) {}
};

}  // namespace fen::game
