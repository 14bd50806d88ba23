// A moving platform that carries what stands on it and pushes what is in its way. Passengers
// are moved through their own Controller2D, so a carried hero still stops at walls; each one
// is moved at most once a frame, before the platform when it is lifted or pushed, after it
// when it rides on a platform going down or sideways.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/platforms/PathFollower.h"
#include "game/player/Controller2D.h"
#include "game/player/RaycastController.h"

namespace fen::game {

class PlatformController final : public RaycastController, public PathFollower {
 public:
  struct PassengerMovement {
    Ref<GameObject> transform;
    Vec3 velocity;  // the displacement to give the passenger this frame
    bool standingOnPlatform = false;
    bool moveBeforePlatform = false;

    PassengerMovement(GameObject* passenger, Vec3 velocity_, bool standingOnPlatform_,
                      bool moveBeforePlatform_)
        : transform(passenger),
          velocity(velocity_),
          standingOnPlatform(standingOnPlatform_),
          moveBeforePlatform(moveBeforePlatform_) {}
  };

  LayerMask passengerMask;

  void Start() override;
  void Update() override;

 private:
  std::vector<PassengerMovement> passengerMovement;
  // Movers by passenger identity, found on first contact and kept for the platform's life.
  std::unordered_map<uint64_t, Ref<Controller2D>> passengerDictionary;
  std::vector<const GameObject*> movedPassengers_;  // scratch of one search, only compared

  void CalculatePassengerMovement(Vec3 velocity);
  void MovePassengers(bool beforeMovePlatform);
  // The passenger a ray finds, unless it is the platform's own box or was taken already.
  GameObject* NewPassenger(Vec2 origin, Vec2 direction, float length, float& distance);
  void FindVerticalPassengers(Vec3 velocity);
  void FindHorizontalPassengers(Vec3 velocity);
  void FindRidingPassengers(Vec3 velocity);
};

}  // namespace fen::game
