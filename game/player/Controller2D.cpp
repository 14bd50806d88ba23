/*
 * Turns a wished displacement into one the level allows. Move passes a single velocity by
 * reference through the slope, wall and floor steps, each of which may shorten or bend it, and
 * only then changes the position. The steps talk to each other through `collisions`, so their
 * order matters: descent is settled before the wall rays, which may undo it, and the floor rays
 * start from the sideways result. At the end of the file that same record gets its codec for
 * loading and saving.
 */
#include "game/player/Controller2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/components/Collider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SceneRules.h"
#include "game/kit/RecordCodec.h"

namespace fen::game {

FEN_REGISTER(Controller2D) {
  t.Base<RaycastController>();
  t.Field("maxClimbAngle", &Controller2D::maxClimbAngle);
  t.Field("maxDescendAngle", &Controller2D::maxDescendAngle);
  t.Field("checkGroundAheadLength", &Controller2D::checkGroundAheadLength);
  t.Field("collisions", &Controller2D::collisions);
  t.Field("playerInput", &Controller2D::playerInput);
  t.Field("HandlePhysic", &Controller2D::HandlePhysic);
  t.Op("ResetFallingThroughPlatform", &Controller2D::ResetFallingThroughPlatform);
}

namespace {
constexpr float kSkin = RaycastController::skinWidth;
// Standing still, the sideways probe reaches five skins out so a touching wall is still found.
constexpr float kRestingProbe = 5 * kSkin;
constexpr float kFallThroughReset = 0.5f;
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kRight{1, 0};

// Zero counts as positive, so a box without sideways motion still gets a usable direction.
float Sign(float v) {
  return v >= 0 ? 1.0f : -1.0f;
}

// Unsigned angle between a hit normal and up, in degrees.
float SlopeAngle(Vec2 normal) {
  float root = std::sqrt(normal.SqrLength() * kUp.SqrLength());
  // A zero normal, which has no direction, reads as flat ground instead of dividing by zero.
  if (root < 1e-15f) return 0;
  // Rounding can push the cosine slightly past 1, where acos gives no number.
  float c = math::Clamp(Vec2::Dot(normal, kUp) / root, -1, 1);
  return std::acos(c) * kRad2Deg;
}

bool IsOneWay(const RaycastHit2D& hit) {
  return hit.collider->Object()->CompareTag("Through");
}

}  // namespace

// The angle is handed over to slopeAngleOld before it is cleared; the next wall check compares
// against it to tell a new slope from the one already being climbed.
void Controller2D::CollisionInfo::Reset() {
  above = below = left = right = false;
  isGrounedAhead = climbingSlope = descendingSlope = false;
  slopeAngleOld = slopeAngle;
  slopeAngle = 0;
}

void Controller2D::Start() {
  CalculateRaySpacing();
  collisions.faceDir = 1;
}

// Used for carrying: the zero input replaces the last player input, so being moved by a platform
// cannot start a drop-through.
void Controller2D::Move(Vec3 velocity, bool standingOnPlatform) {
  Move(velocity, Vec2(0, 0), standingOnPlatform);
}

void Controller2D::Move(Vec3 velocity, Vec2 input, bool standingOnPlatform) {
  UpdateRaycastOrigins();
  collisions.Reset();
  collisions.velocityOld = velocity;
  playerInput = input;
  // A zero move keeps the old facing, so the wall and ground-ahead probes still look where the box
  // last headed.
  if (velocity.x != 0) collisions.faceDir = int(Sign(velocity.x));
  // Every probe starts on the inset box and reaches out by at most the move and the longest
  // fixed probe, unless a slope steepens the move on the way (such a ray is cast as usual).
  float reach = std::fabs(velocity.x) + std::fabs(velocity.y) +
                std::max(kRestingProbe, checkGroundAheadLength) + kSkin;
  Vec2 pad(reach, reach);
  Physics2D::RaycastScope rays(raycastOrigins.bottomLeft - pad, raycastOrigins.topRight + pad,
                               collisionMask);
  if (velocity.y < 0) DescendSlope(velocity, rays);
  // With this off, walls, floors and ceilings no longer shorten the move, but slope descent and
  // the ground-ahead probe still run.
  if (HandlePhysic) {
    // Always, so that a wall right ahead is reported even when standing still.
    HorizontalCollisions(velocity, rays);
    if (velocity.y != 0) VerticalCollisions(velocity, rays);
  }
  CheckGroundedAhead(rays);
  transform().SetPosition(transform().Position() + velocity);
  // Has to come last: Reset cleared the flag, and a carried box may have had no downward ray to
  // set it again.
  if (standingOnPlatform) collisions.below = true;
}

void Controller2D::HorizontalCollisions(Vec3& velocity, Physics2D::RaycastScope& rays) {
  if (horizontalRayCount < 1) return;
  float directionX = float(collisions.faceDir);
  float rayLength = std::fabs(velocity.x) + kSkin;
  if (std::fabs(velocity.x) < kSkin) rayLength = kRestingProbe;

  for (int i = 0; i < horizontalRayCount; ++i) {
    Vec2 origin = directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    origin += kUp * (horizontalRaySpacing * float(i));
    RaycastHit2D hit = rays.Raycast(origin, kRight * directionX, rayLength);
    // Distance 0 means the ray began inside a collider. Taken as a wall, it would give a step of
    // minus one skin, pushing the box backwards.
    if (!hit || hit.distance == 0) continue;

    float slopeAngle = SlopeAngle(hit.normal);
    // Only the lowest ray can start a climb, since the bottom corner meets a slope first. Higher
    // rays ignore climbable surfaces once the climb is on.
    if (i == 0 && slopeAngle <= maxClimbAngle) {
      if (collisions.descendingSlope) {
        // From a descending slope straight onto a rising one: undo the descent first.
        collisions.descendingSlope = false;
        velocity = collisions.velocityOld;
      }
      float distanceToSlopeStart = 0;
      // On a new slope the gap before it is walked flat and only the rest is climbed. With 0.3 to
      // go, a gap of 0.1 and 30 degrees, 0.2 is climbed, giving 0.173 across and 0.1 up; adding
      // the gap back makes 0.273 across.
      if (slopeAngle != collisions.slopeAngleOld) {
        distanceToSlopeStart = hit.distance - kSkin;
        velocity.x -= distanceToSlopeStart * directionX;
      }
      ClimbSlope(velocity, slopeAngle);
      velocity.x += distanceToSlopeStart * directionX;
    }

    // This also catches a slope that ClimbSlope declined because of a jump: climbingSlope is still
    // false, so the slope stops the box like a wall.
    if (!collisions.climbingSlope || slopeAngle > maxClimbAngle) {
      velocity.x = (hit.distance - kSkin) * directionX;
      // Later rays now see only nearer obstacles, so the closest one decides.
      rayLength = hit.distance;
      // A wall met during a climb shortens the step, so the height is worked out again to stay on
      // the slope: at 45 degrees, 0.05 across allows 0.05 up.
      if (collisions.climbingSlope)
        velocity.y = std::tan(collisions.slopeAngle * kDeg2Rad) * std::fabs(velocity.x);
      collisions.left = directionX == -1;
      collisions.right = directionX == 1;
    }
  }
}

// Treats the sideways step as distance along the slope, so climbing covers the same length as
// walking on the flat.
void Controller2D::ClimbSlope(Vec3& velocity, float slopeAngle) {
  float moveDistance = std::fabs(velocity.x);
  float climbVelocityY = std::sin(slopeAngle * kDeg2Rad) * moveDistance;
  // Jumping up faster than the slope rises: leave the jump alone.
  if (velocity.y > climbVelocityY) return;
  velocity.y = climbVelocityY;
  velocity.x = std::cos(slopeAngle * kDeg2Rad) * moveDistance * Sign(velocity.x);
  // Set here because the move now points upward, and the vertical rays would look for a ceiling
  // rather than the ground.
  collisions.below = true;
  collisions.climbingSlope = true;
  collisions.slopeAngle = slopeAngle;
}

void Controller2D::DescendSlope(Vec3& velocity, Physics2D::RaycastScope& rays) {
  float directionX = Sign(velocity.x);
  // The trailing corner is the one still touching the slope when walking downhill.
  Vec2 origin = directionX == -1 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
  RaycastHit2D hit = rays.Raycast(origin, -kUp, std::numeric_limits<float>::infinity());
  if (!hit) return;
  float slopeAngle = SlopeAngle(hit.normal);
  if (slopeAngle == 0 || slopeAngle > maxDescendAngle) return;
  // The normal leans towards the downhill side; if that is not the way the box is heading, it is
  // walking uphill and this step does not apply.
  if (Sign(hit.normal.x) != directionX) return;
  // The ray is endless, so this decides whether the box is really on the slope: the ground may be
  // no further off than the slope falls over this step. At 45 degrees and 0.2 across, that is a
  // gap of 0.2.
  if (hit.distance - kSkin > std::tan(slopeAngle * kDeg2Rad) * std::fabs(velocity.x)) return;
  float moveDistance = std::fabs(velocity.x);
  float descendVelocityY = std::sin(slopeAngle * kDeg2Rad) * moveDistance;
  velocity.x = std::cos(slopeAngle * kDeg2Rad) * moveDistance * Sign(velocity.x);
  // Added to the caller's own fall rather than replacing it; the floor rays then cut off what is
  // too much.
  velocity.y -= descendVelocityY;
  collisions.slopeAngle = slopeAngle;
  collisions.descendingSlope = true;
  collisions.below = true;
}

bool Controller2D::PassesOneWay(float distance, float velocityYAtStart) {
  if (velocityYAtStart >= 0) return true;  // one-way platforms never block from below
  if (distance == 0) return true;          // already inside it
  if (collisions.fallingThroughPlatform) return true;
  // Needs exactly -1, so a half-pressed stick does not drop. The flag outlives this move, because
  // Reset leaves it alone, and lets the box pass until the delayed call clears it.
  if (playerInput.y == -1) {
    collisions.fallingThroughPlatform = true;
    HelperFunctions::Invoke(
        this, [this] { ResetFallingThroughPlatform(); }, kFallThroughReset, true);
    return true;
  }
  return false;
}

void Controller2D::VerticalCollisions(Vec3& velocity, Physics2D::RaycastScope& rays) {
  bool downwardOnly = SceneRules::DownwardOnlyCeilings();
  // Kept aside because a hit rewrites velocity.y. A floor half a skin away turns a fall into half
  // a skin upward, and the next ray would then take the box for rising and let it through a
  // one-way platform.
  float velocityYAtStart = velocity.y;
  // In downward-only scenes a rising box is not checked at all, so ceilings neither stop it nor
  // set `above`.
  if (!downwardOnly || velocity.y < 0) {
    float directionY = Sign(velocity.y);
    float rayLength = std::fabs(velocity.y) + kSkin;
    bool fromBottom = downwardOnly || directionY == -1;
    for (int i = 0; i < verticalRayCount; ++i) {
      Vec2 origin = fromBottom ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
      // Cast from where the box will be after its sideways correction.
      origin += kRight * (verticalRaySpacing * float(i) + velocity.x);
      RaycastHit2D hit = rays.Raycast(origin, kUp * directionY, rayLength);
      if (!hit) continue;
      if (IsOneWay(hit) && PassesOneWay(hit.distance, velocityYAtStart)) continue;
      velocity.y = (hit.distance - kSkin) * directionY;
      rayLength = hit.distance;
      // A ceiling cut the climb short, so the sideways part shrinks with it to keep the box on the
      // slope.
      if (collisions.climbingSlope)
        velocity.x = velocity.y / std::tan(collisions.slopeAngle * kDeg2Rad) * Sign(velocity.x);
      collisions.below = directionY == -1;
      if (!downwardOnly) collisions.above = directionY == 1;
    }
  }
  CheckSlopeChange(velocity, rays);
}

// While climbing, a different slope just ahead stops the box where it begins; the next move
// climbs it at its own angle.
void Controller2D::CheckSlopeChange(Vec3& velocity, Physics2D::RaycastScope& rays) {
  if (!collisions.climbingSlope) return;
  float directionX = Sign(velocity.x);
  float rayLength = std::fabs(velocity.x) + kSkin;
  // Cast from the height the box will have reached, not from where it stands now.
  Vec2 origin = (directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight) +
                kUp * velocity.y;
  RaycastHit2D hit = rays.Raycast(origin, kRight * directionX, rayLength);
  if (!hit) return;
  float slopeAngle = SlopeAngle(hit.normal);
  if (slopeAngle == collisions.slopeAngle) return;
  velocity.x = (hit.distance - kSkin) * directionX;
  // Reset turns this into slopeAngleOld on the next move, so the new slope counts as known there
  // and no gap is set aside for it.
  collisions.slopeAngle = slopeAngle;
}

void Controller2D::CheckGroundedAhead(Physics2D::RaycastScope& rays) {
  // The origins date from before this move, and the length is measured from the inset corner.
  Vec2 origin = collisions.faceDir == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
  if (rays.Raycast(origin, -kUp, checkGroundAheadLength)) collisions.isGrounedAhead = true;
}

void Controller2D::ResetFallingThroughPlatform() {
  collisions.fallingThroughPlatform = false;
}

}  // namespace fen::game

namespace fen {
namespace {
using Info = game::Controller2D::CollisionInfo;

// The names are the keys of the saved record. A new CollisionInfo member is loaded and saved only
// if it is listed here, and the array size has to grow with it.
const std::array<game::RecordMember<Info>, 12>& InfoMembers() {
  static const std::array<game::RecordMember<Info>, 12> members = {
      game::Member("above", &Info::above),
      game::Member("below", &Info::below),
      game::Member("left", &Info::left),
      game::Member("right", &Info::right),
      game::Member("isGrounedAhead", &Info::isGrounedAhead),
      game::Member("climbingSlope", &Info::climbingSlope),
      game::Member("descendingSlope", &Info::descendingSlope),
      game::Member("slopeAngle", &Info::slopeAngle),
      game::Member("slopeAngleOld", &Info::slopeAngleOld),
      game::Member("velocityOld", &Info::velocityOld),
      game::Member("faceDir", &Info::faceDir),
      game::Member("fallingThroughPlatform", &Info::fallingThroughPlatform)};
  return members;
}
}  // namespace

bool FieldCodec<Info>::Read(Info& v, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
  return game::ReadRecord<Info>(v, j, ctx, err, InfoMembers());
}

nlohmann::json FieldCodec<Info>::Write(const Info& v) {
  return game::WriteRecord<Info>(v, InfoMembers());
}

}  // namespace fen
