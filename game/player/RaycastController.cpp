/*
 * Prepares the ray grid for movers that detect obstacles by casting from the edges of their box.
 * Awake finds the box and Start works out the ray spacing once, while the corner origins follow
 * the box only when UpdateRaycastOrigins is called, so that must happen before casting from a new
 * position. The codec at the end reads and writes the four corners as a JSON object.
 */
#include "game/player/RaycastController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(RaycastController) {
  t.Field("collisionMask", &RaycastController::collisionMask);
  t.Field("horizontalRayCount", &RaycastController::horizontalRayCount);
  t.Field("verticalRayCount", &RaycastController::verticalRayCount);
  t.Field("horizontalRaySpacing", &RaycastController::horizontalRaySpacing);
  t.Field("verticalRaySpacing", &RaycastController::verticalRaySpacing);
  t.Field("boxcollider", &RaycastController::boxcollider);
  t.Field("raycastOrigins", &RaycastController::raycastOrigins);
}

void RaycastController::Awake() {
  boxcollider = Object()->GetComponent<BoxCollider2D>();
}

void RaycastController::Start() {
  CalculateRaySpacing();
}

Bounds RaycastController::InsetBounds() const {
  // A mover without its box is a set-up error of the scene; it then casts from its position.
  Bounds b = boxcollider ? boxcollider->GetBounds()
                         : Bounds{Vec2(transform().Position()), Vec2(skinWidth, skinWidth)};
  // Pulling each side in by skinWidth starts the rays slightly inside the box, so a surface it
  // touches still lies ahead of them. The fallback bounds have extents of exactly skinWidth and
  // shrink to a single point.
  b.extents -= Vec2(skinWidth, skinWidth);
  return b;
}

RaycastHit2D RaycastController::CastRay(Vec2 origin, Vec2 direction, float distance) const {
  return Physics2D::Raycast(origin, direction, distance, collisionMask, boxcollider.Get());
}

void RaycastController::UpdateRaycastOrigins() {
  Bounds b = InsetBounds();
  Vec2 lo = b.Min(), hi = b.Max();
  raycastOrigins.bottomLeft = {lo.x, lo.y};
  raycastOrigins.bottomRight = {hi.x, lo.y};
  raycastOrigins.topLeft = {lo.x, hi.y};
  raycastOrigins.topRight = {hi.x, hi.y};
}

// Must run again if the box changes size or a ray count changes, since the spacing is stored.
void RaycastController::CalculateRaySpacing() {
  Bounds b = InsetBounds();
  // At least two rays are needed, one at each end; a count of 1 would divide by zero below. The
  // raised count is written back to the field.
  horizontalRayCount = std::max(horizontalRayCount, 2);
  verticalRayCount = std::max(verticalRayCount, 2);
  // Horizontal rays are stacked up the side, so their spacing divides the height: 4 rays over 1.2
  // stand 0.4 apart.
  horizontalRaySpacing = b.Size().y / float(horizontalRayCount - 1);
  verticalRaySpacing = b.Size().x / float(verticalRayCount - 1);
}

}  // namespace fen::game

namespace fen {
namespace {
constexpr const char* kCorners[] = {"topLeft", "topRight", "bottomLeft", "bottomRight"};
// Runs parallel to kCorners: both lists must keep the same order, as Read and Write use one index
// for the two.
Vec2 game::RaycastController::RaycastOrigins::*const kCornerFields[] = {
    &game::RaycastController::RaycastOrigins::topLeft,
    &game::RaycastController::RaycastOrigins::topRight,
    &game::RaycastController::RaycastOrigins::bottomLeft,
    &game::RaycastController::RaycastOrigins::bottomRight};
}  // namespace

// Corners absent from the object keep their values. A failure stops at once, and corners read
// before it stay changed.
bool FieldCodec<game::RaycastController::RaycastOrigins>::Read(Origins& v, const nlohmann::json& j,
                                                               LoadContext& ctx, std::string& err) {
  if (!j.is_object()) return err = "expected an object of corners", false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    auto* name = std::find_if(std::begin(kCorners), std::end(kCorners),
                              [&](const char* c) { return it.key() == c; });
    if (name == std::end(kCorners)) return err = "unknown corner \"" + it.key() + "\"", false;
    Vec2& corner = v.*kCornerFields[name - std::begin(kCorners)];
    if (!FieldCodec<Vec2>::Read(corner, it.value(), ctx, err)) {
      // Puts the corner's name in front, so the message tells which of the four failed.
      err = it.key() + ": " + err;
      return false;
    }
  }
  return true;
}

nlohmann::json FieldCodec<game::RaycastController::RaycastOrigins>::Write(const Origins& v) {
  nlohmann::json out = nlohmann::json::object();
  for (size_t i = 0; i < std::size(kCorners); ++i)
    out[kCorners[i]] = FieldCodec<Vec2>::Write(v.*kCornerFields[i]);
  return out;
}

}  // namespace fen
