// A contact probe: four short rays from a point (left, right, and down on either side of it)
// tell whether something on `CollisionMask` is there. Nothing reads the flags but the state
// dump and whoever looks at it.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace fen::game {

class RayCastCheckCollision final : public Component {
 public:
  struct Collison {
    bool isCollidingLeft = false;
    bool isCollidingRight = false;
    bool isCollidingBottomLeft = false;
    bool isCollidingBottomRight = false;
  };

  Ref<GameObject> RaycastPoint;
  LayerMask CollisionMask;
  float rayLengthLeft = 1;
  float rayLengthRight = 1;
  float rayLengthBottom = 2;
  float rayBottomRange = 0.6f;
  Collison State;

  void Start() override;
  void Update() override;

 private:
  void Probe();
};

}  // namespace fen::game

template <>
struct fen::FieldCodec<fen::game::RayCastCheckCollision::Collison> {
  using Flags = fen::game::RayCastCheckCollision::Collison;
  static bool Read(Flags& v, const nlohmann::json& j, LoadContext& ctx, std::string& err);
  static nlohmann::json Write(const Flags& v);
  static void Copy(Flags& d, const Flags& s, const CloneMap&) { d = s; }
};
