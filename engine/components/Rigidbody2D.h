// A rigid body for its object and the colliders on it and its children. Dynamic bodies write
// their pose back to the transform after each physics step.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace fen {

class Rigidbody2D final : public Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool fixedRotation = false;
  // Mirrors of the body's motion (scene files may set a start velocity).
  Vec2 velocity;
  float angularVelocity = 0;  // degrees per second

  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  void SetBodyType(BodyType type);
  bool IsKinematic() const { return bodyType == BodyType::Kinematic; }
  void SetGravityScale(float scale);
  void AddForce(Vec2 force);
  void AddRelativeForce(Vec2 localForce);
  void AddTorque(float torque);
  BodyId Body() const { return body_; }

  void OnEffectiveActiveChanged(bool active) override;
  void OnDestroy() override;

 private:
  friend class PhysicsEngine;
  BodyId body_;
};

}  // namespace fen

#include "engine/core/FieldCodec.h"
FEN_ENUM_NAMES(fen::BodyType, "Static", "Kinematic", "Dynamic")
