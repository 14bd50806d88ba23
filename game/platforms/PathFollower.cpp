/*
 * Computes the step along the waypoints as a displacement and leaves moving the object to the
 * caller. SetUpWaypoints must run first, since with fewer than two world waypoints the step is
 * zero.
 */
#include "game/platforms/PathFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace fen::game {

namespace {
constexpr float kMaxEase = 2;
}

void PathFollower::SetUpWaypoints(Vec3 origin, const std::string& owner) {
  globalWaypoints.clear();
  for (const Vec3& w : localWaypoints) globalWaypoints.push_back(w + origin);
  if (globalWaypoints.size() < 2)
    Log::Error(owner + ": a path needs at least two waypoints; it stays where it is");
}

float PathFollower::Ease(float x) const {
  // An easeAmount of 1 gives exponent 2, so x = 0.25 becomes 0.0625 / (0.0625 + 0.5625) = 0.1: a
  // slow start and a matching slow end.
  float a = math::Clamp(easeAmount, 0, kMaxEase) + 1;
  float xa = std::pow(x, a);
  return xa / (xa + std::pow(1 - x, a));
}

Vec3 PathFollower::CalculatePlatformMovement(Vec3 position) {
  if (Time::Now() < nextMoveTime) return {};
  int n = int(globalWaypoints.size());
  if (n < 2) return {};
  // On a cyclic path the index reaches n after the last leg and wraps to 0 here; the size test
  // above keeps n from being 0.
  fromWaypointIndex = (fromWaypointIndex % n + n) % n;
  int to = (fromWaypointIndex + 1) % n;
  const Vec3 from = globalWaypoints[fromWaypointIndex];
  const Vec3 next = globalWaypoints[to];

  float distance = Vec3::Distance(from, next);
  // Two equal waypoints in a row: that leg is over as soon as it starts.
  percentBetweenWaypoints =
      distance > 0 ? math::Clamp01(percentBetweenWaypoints + Time::DeltaTime() * speed / distance)
                   : 1;
  float eased = math::Clamp01(Ease(percentBetweenWaypoints));
  Vec3 newPos = from + (next - from) * eased;

  // Comes after newPos is computed, so the arriving step still ends on the waypoint.
  if (percentBetweenWaypoints >= 1) ArriveAtWaypoint();
  return newPos - position;
}

void PathFollower::ArriveAtWaypoint() {
  percentBetweenWaypoints = 0;
  ++fromWaypointIndex;
  int n = int(globalWaypoints.size());
  // With waypoints A, B, C the index reaches 2 at C; the list becomes C, B, A and the index
  // restarts at 0.
  if (!cyclic && fromWaypointIndex >= n - 1) {
    // End of the line: travel the same waypoints the other way.
    fromWaypointIndex = 0;
    std::reverse(globalWaypoints.begin(), globalWaypoints.end());
  }
  nextMoveTime = Time::Now() + waitTime;
}

}  // namespace fen::game
