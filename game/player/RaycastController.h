// Base of the ray-cast movers: ray origins at the corners of the object's box collider, inset
// by a skin so that a box resting on a surface still casts from outside it.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace fen::game {

class RaycastController : public Component {
 public:
  // Rays start this far inside the box and every stop distance is shortened by it.
  static constexpr float skinWidth = 0.015f;

  struct RaycastOrigins {
    Vec2 topLeft, topRight, bottomLeft, bottomRight;
  };

  LayerMask collisionMask;
  int horizontalRayCount = 4;
  int verticalRayCount = 4;
  float horizontalRaySpacing = 0;
  float verticalRaySpacing = 0;
  Ref<BoxCollider2D> boxcollider;
  RaycastOrigins raycastOrigins;

  void Awake() override;
  void Start() override;
  void UpdateRaycastOrigins();
  void CalculateRaySpacing();

 protected:
  // The collider's world bounds shrunk by the skin on every side.
  Bounds InsetBounds() const;
  // A ray against `collisionMask` that never finds the mover's own box, which every ray starts
  // inside (so a mask holding the mover's own layer still sees what lies beyond it).
  RaycastHit2D CastRay(Vec2 origin, Vec2 direction, float distance) const;
};

}  // namespace fen::game

template <>
struct fen::FieldCodec<fen::game::RaycastController::RaycastOrigins> {
  using Origins = fen::game::RaycastController::RaycastOrigins;
  static bool Read(Origins& v, const nlohmann::json& j, LoadContext& ctx, std::string& err);
  static nlohmann::json Write(const Origins& v);
  static void Copy(Origins& d, const Origins& s, const CloneMap&) { d = s; }
};
