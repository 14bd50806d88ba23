// Scene queries: ray casts, circle casts and overlaps against layer masks. Every query first
// moves colliders whose transforms changed, so a query right after a move sees the new place.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/FieldCodec.h"
#include "engine/physics/RayScope.h"

namespace fen {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point, normal;
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  // `ignore`: the caster's own collider, never found (a mover's rays start inside its box).
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance,
                              LayerMask mask = {kAllLayers}, const Collider2D* ignore = nullptr);
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                              LayerMask mask = {kAllLayers},
                                              const Collider2D* ignore = nullptr);
  // Many rays from around one small area with one mask and caster (a mover's probes around its
  // box, lower to upper corner): the shapes they could meet are gathered once, and each ray is
  // cast against those alone where that gives Raycast's answer, else as Raycast. Valid for the
  // rays of one moment: whatever moves in between is seen as Raycast would see it.
  class RaycastScope final {
   public:
    RaycastScope(Vec2 lower, Vec2 upper, LayerMask mask = {kAllLayers},
                 const Collider2D* ignore = nullptr);
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance);

   private:
    Vec2 lower, upper;
    LayerMask mask;
    const Collider2D* ignore;
    RayScope scope;
  };
  static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                 LayerMask mask = {kAllLayers}, const Collider2D* ignore = nullptr);
  static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                 float distance, LayerMask mask = {kAllLayers},
                                                 const Collider2D* ignore = nullptr);
  static Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = {kAllLayers});
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                   LayerMask mask = {kAllLayers});
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                LayerMask mask = {kAllLayers});
  static void SetGravity(Vec2 g);
};

// The current engine's layer table (content/layers.json; see engine/core/LayerTable.h).
class Layers {
 public:
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace fen
