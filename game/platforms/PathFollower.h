// What the two waypoint travellers share: the path as the designer set it, and the step that
// says how far to move this frame: towards the next waypoint with easing, pausing at every
// waypoint, round and round (cyclic) or back and forth.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

class PathFollower {
 public:
  std::vector<Vec3> localWaypoints;  // relative to the object's position when it starts
  float speed = 0;                   // world units per second
  bool cyclic = false;
  float waitTime = 0;    // seconds at every waypoint
  float easeAmount = 0;  // 0 (linear) to 2

  // Every path field, the computed ones included, as the state dump shows them.
  template <class T>
  static void RegisterPathFields(TypeBuilder<T>& t) {
    t.Field("localWaypoints", &PathFollower::localWaypoints);
    t.Field("speed", &PathFollower::speed);
    t.Field("cyclic", &PathFollower::cyclic);
    t.Field("waitTime", &PathFollower::waitTime);
    t.Field("easeAmount", &PathFollower::easeAmount);
    t.Field("globalWaypoints", &PathFollower::globalWaypoints);
    t.Field("fromWaypointIndex", &PathFollower::fromWaypointIndex);
    t.Field("percentBetweenWaypoints", &PathFollower::percentBetweenWaypoints);
    t.Field("nextMoveTime", &PathFollower::nextMoveTime);
  }

 protected:
  PathFollower() = default;
  ~PathFollower() = default;

  // The waypoints in world coordinates, from the object's start position. `owner` names the
  // object in the error line of a path too short to travel.
  void SetUpWaypoints(Vec3 origin, const std::string& owner);
  float Ease(float x) const;
  // The displacement that brings an object at `position` to where the path wants it now.
  Vec3 CalculatePlatformMovement(Vec3 position);

 private:
  std::vector<Vec3> globalWaypoints;
  int fromWaypointIndex = 0;
  float percentBetweenWaypoints = 0;
  float nextMoveTime = 0;

  void ArriveAtWaypoint();
};

}  // namespace fen::game
