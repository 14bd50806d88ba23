/*
 * Casts four rays around a point at start and again in each update, and keeps only whether each
 * one hit. Probe overwrites all four flags together, so `State` describes one moment and one
 * position. The codec at the end maps the same flags to and from JSON through a single member
 * table.
 */
#include "game/camera/RayCastCheckCollision.h"

#include <array>

#include "engine/components/Physics2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/RecordCodec.h"

namespace fen::game {

FEN_REGISTER(RayCastCheckCollision) {
  t.Field("RaycastPoint", &RayCastCheckCollision::RaycastPoint);
  t.Field("CollisionMask", &RayCastCheckCollision::CollisionMask);
  t.Field("rayLengthLeft", &RayCastCheckCollision::rayLengthLeft);
  t.Field("rayLengthRight", &RayCastCheckCollision::rayLengthRight);
  t.Field("rayLengthBottom", &RayCastCheckCollision::rayLengthBottom);
  t.Field("rayBottomRange", &RayCastCheckCollision::rayBottomRange);
  t.Field("State", &RayCastCheckCollision::State);
}

namespace {
// The side rays start a little above the point, the bottom rays a little below it.
constexpr float kSideRayRise = 0.2f;
constexpr float kBottomRayDrop = 0.1f;
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kDown{0, -1};
}  // namespace

void RayCastCheckCollision::Start() {
  // Without a point set in the scene the rays start from this object itself.
  if (!RaycastPoint) RaycastPoint = Object();
  Probe();
}

void RayCastCheckCollision::Update() {
  Probe();
}

void RayCastCheckCollision::Probe() {
  // Returning here leaves the flags as the last probe set them; they are not cleared.
  if (!RaycastPoint) return;  // the point was destroyed
  Vec3 p = RaycastPoint->transform().Position();
  Vec2 side{p.x, p.y + kSideRayRise};
  // The range is the full distance between the two downward rays: 0.6 around x = 5 puts them at
  // 4.7 and 5.3.
  float half = rayBottomRange / 2;
  Vec2 bottomLeft{p.x - half, p.y - kBottomRayDrop};
  Vec2 bottomRight{p.x + half, p.y - kBottomRayDrop};
  State.isCollidingLeft = bool(Physics2D::Raycast(side, kLeft, rayLengthLeft, CollisionMask));
  State.isCollidingRight = bool(Physics2D::Raycast(side, kRight, rayLengthRight, CollisionMask));
  // The ray starts 0.1 below the point, so a length of 2 reaches 2.1 below it.
  State.isCollidingBottomLeft =
      bool(Physics2D::Raycast(bottomLeft, kDown, rayLengthBottom, CollisionMask));
  State.isCollidingBottomRight =
      bool(Physics2D::Raycast(bottomRight, kDown, rayLengthBottom, CollisionMask));
}

}  // namespace fen::game

namespace fen {
namespace {
using Flags = game::RayCastCheckCollision::Collison;
// Read and Write both use this table, so a new flag needs one entry here to be both loaded and
// dumped. It is built on the first call and then reused.
const std::array<game::RecordMember<Flags>, 4>& FlagMembers() {
  static const std::array<game::RecordMember<Flags>, 4> members = {
      game::Member("isCollidingLeft", &Flags::isCollidingLeft),
      game::Member("isCollidingRight", &Flags::isCollidingRight),
      game::Member("isCollidingBottomLeft", &Flags::isCollidingBottomLeft),
      game::Member("isCollidingBottomRight", &Flags::isCollidingBottomRight)};
  return members;
}
}  // namespace

bool FieldCodec<Flags>::Read(Flags& v, const nlohmann::json& j, LoadContext& ctx,
                             std::string& err) {
  return game::ReadRecord<Flags>(v, j, ctx, err, FlagMembers());
}

nlohmann::json FieldCodec<Flags>::Write(const Flags& v) {
  return game::WriteRecord<Flags>(v, FlagMembers());
}

}  // namespace fen
