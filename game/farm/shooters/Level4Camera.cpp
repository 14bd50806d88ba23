/*
 * Looks up the active walker once on waking, then every frame works out where the camera should
 * stand, holds that point inside the limits when both are set, and moves part of the way there.
 */
#include "game/farm/shooters/Level4Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/shooters/PlayerLevel4.h"
#include "game/flow/SceneLookup.h"

namespace fen::game {

FEN_REGISTER(Level4Camera) {
  t.Field("target", &Level4Camera::target);
  t.Field("offset", &Level4Camera::offset);
  t.Field("smoothSpeed", &Level4Camera::smoothSpeed);
  t.Field("minBounds", &Level4Camera::minBounds);
  t.Field("maxBounds", &Level4Camera::maxBounds);
}

namespace {
// Compared with a squared length, so a vector shorter than 0.00001 counts as zero.
constexpr float kZeroSquared = 1e-10f;

bool IsZero(Vec2 v) {
  return v.x * v.x + v.y * v.y < kZeroSquared;
}
}  // namespace

void Level4Camera::Awake() {
  target = SceneLookup::FindActive<PlayerLevel4>();
}

void Level4Camera::LateUpdate() {
  if (!target) return;
  Vec3 desired = target->transform().Position() + offset;
  // std::clamp needs each minimum at or below its maximum. The limits leave z alone, so the depth
  // comes from the offset.
  if (!IsZero(minBounds) && !IsZero(maxBounds)) {
    desired.x = std::clamp(desired.x, minBounds.x, maxBounds.x);
    desired.y = std::clamp(desired.y, minBounds.y, maxBounds.y);
  }
  // With a share of 0.125 and 8 units to go, the camera moves 1 unit, then 0.875 of the remaining
  // 7.
  Vec3 p = transform().Position();
  // A fixed share per frame, whatever the frame's length.
  transform().SetPosition(p + (desired - p) * std::clamp(smoothSpeed, 0.f, 1.f));
}

}  // namespace fen::game
