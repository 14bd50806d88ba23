// The kinematic mover of everything that walks on level geometry. A caller hands it one
// frame's wished displacement; it shortens it so the box stops at walls, floors and ceilings,
// climbs and descends slopes without bouncing, drops through one-way platforms on request,
// records what it touched, and moves the object. Gravity and speed are the caller's business.
#pragma once

#include <string>

#include "game/player/RaycastController.h"

namespace fen::game {

class Controller2D final : public RaycastController {
 public:
  struct CollisionInfo {
    bool above = false;
    bool below = false;
    bool left = false;
    bool right = false;
    bool isGrounedAhead = false;
    bool climbingSlope = false;
    bool descendingSlope = false;
    float slopeAngle = 0;
    float slopeAngleOld = 0;
    Vec3 velocityOld;
    int faceDir = 1;
    bool fallingThroughPlatform = false;

    // Clears the per-move flags; the facing, the drop-through and the last request stay.
    void Reset();
  };

  float maxClimbAngle = 80;
  float maxDescendAngle = 80;
  float checkGroundAheadLength = 0.35f;
  CollisionInfo collisions;
  Vec2 playerInput;
  bool HandlePhysic = true;

  void Start() override;
  void Move(Vec3 velocity, bool standingOnPlatform = false);
  // `input.y` of -1 (down held) drops through a one-way platform underneath.
  void Move(Vec3 velocity, Vec2 input, bool standingOnPlatform = false);
  void ResetFallingThroughPlatform();

 private:
  // One move's rays all start on the box and most end near it, so they share one scope.
  void HorizontalCollisions(Vec3& velocity, Physics2D::RaycastScope& rays);
  void VerticalCollisions(Vec3& velocity, Physics2D::RaycastScope& rays);
  void ClimbSlope(Vec3& velocity, float slopeAngle);
  void DescendSlope(Vec3& velocity, Physics2D::RaycastScope& rays);
  void CheckSlopeChange(Vec3& velocity, Physics2D::RaycastScope& rays);
  void CheckGroundedAhead(Physics2D::RaycastScope& rays);
  // Whether a one-way platform hit lets the box through; may start a drop-through.
  bool PassesOneWay(float distance, float velocityYAtStart);
};

}  // namespace fen::game

template <>
struct fen::FieldCodec<fen::game::Controller2D::CollisionInfo> {
  using Info = fen::game::Controller2D::CollisionInfo;
  static bool Read(Info& v, const nlohmann::json& j, LoadContext& ctx, std::string& err);
  static nlohmann::json Write(const Info& v);
  static void Copy(Info& d, const Info& s, const CloneMap&) { d = s; }
};
