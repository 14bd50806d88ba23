/*
 * Steps a platform along its waypoint path and works out, before it moves, who has to move with
 * it. Each Update takes one displacement from the path, casts rays from the platform's box to turn
 * it into a list of passenger displacements, then plays that list in two passes with the
 * platform's own step between them. The ray origins are refreshed once at the start of Update, so
 * the searches must finish before the platform is translated.
 */
#include "game/platforms/PlatformController.h"

#include <algorithm>
#include <cmath>

#include "engine/components/Collider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(PlatformController) {
  t.Base<RaycastController>();
  PathFollower::RegisterPathFields(t);
  t.Field("passengerMask", &PlatformController::passengerMask);
}

namespace {
constexpr float kSkin = RaycastController::skinWidth;
// Riders are looked for just above the top: two skins reach a box resting on it.
constexpr float kRiderProbe = 2 * kSkin;
// Pushed sideways, a passenger is also pressed down a little so it stays on its ground.
constexpr float kSidePushDown = -kSkin;
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kRight{1, 0};
}  // namespace

void PlatformController::Start() {
  RaycastController::Start();
  SetUpWaypoints(transform().Position(), "PlatformController on " + Object()->Path());
}

void PlatformController::Update() {
  UpdateRaycastOrigins();
  Vec3 velocity = CalculatePlatformMovement(transform().Position());
  CalculatePassengerMovement(velocity);
  MovePassengers(true);
  transform().Translate(velocity);
  MovePassengers(false);
}

GameObject* PlatformController::NewPassenger(Vec2 origin, Vec2 direction, float length,
                                             float& distance) {
  RaycastHit2D hit = Physics2D::Raycast(origin, direction, length, passengerMask);
  // Distance 0: the ray started inside a box, most likely the platform's own.
  if (!hit || hit.distance == 0) return nullptr;
  GameObject* passenger = hit.collider->Object();
  if (std::find(movedPassengers_.begin(), movedPassengers_.end(), passenger) !=
      movedPassengers_.end())
    return nullptr;
  // Shared by the three searches of a frame: whichever finds a passenger first decides its
  // displacement, and later rays hitting it yield nothing.
  movedPassengers_.push_back(passenger);
  distance = hit.distance;
  return passenger;
}

void PlatformController::CalculatePassengerMovement(Vec3 velocity) {
  movedPassengers_.clear();
  passengerMovement.clear();
  if (velocity.y != 0) FindVerticalPassengers(velocity);
  if (velocity.x != 0) FindHorizontalPassengers(velocity);
  bool goingDown = math::Sign(velocity.y) == -1;
  bool onlySideways = velocity.y == 0 && velocity.x != 0;
  // A rising platform finds its riders with the upward rays of the vertical search. Going down,
  // those rays look below, and going purely sideways that search does not run, so riders need a
  // search of their own.
  if (goingDown || onlySideways) FindRidingPassengers(velocity);
}

// Lifted from below or pushed down from above; riders of a rising platform also go along
// sideways.
void PlatformController::FindVerticalPassengers(Vec3 velocity) {
  float directionY = math::Sign(velocity.y);
  float rayLength = std::fabs(velocity.y) + kSkin;
  for (int i = 0; i < verticalRayCount; ++i) {
    Vec2 origin = directionY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    origin += kRight * (verticalRaySpacing * float(i));
    float distance = 0;
    GameObject* passenger = NewPassenger(origin, kUp * directionY, rayLength, distance);
    if (!passenger) continue;
    float pushX = directionY == 1 ? velocity.x : 0;
    // Only what is left of the step after closing the gap is passed on: with a step of 0.2 up and
    // a gap of 0.05 beyond the skin, the passenger moves 0.15.
    float pushY = velocity.y - (distance - kSkin) * directionY;
    passengerMovement.emplace_back(passenger, Vec3(pushX, pushY, 0), directionY == 1, true);
  }
}

// Shoved by the platform's leading side.
void PlatformController::FindHorizontalPassengers(Vec3 velocity) {
  float directionX = math::Sign(velocity.x);
  float rayLength = std::fabs(velocity.x) + kSkin;
  for (int i = 0; i < horizontalRayCount; ++i) {
    Vec2 origin = directionX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    origin += kUp * (horizontalRaySpacing * float(i));
    float distance = 0;
    GameObject* passenger = NewPassenger(origin, kRight * directionX, rayLength, distance);
    if (!passenger) continue;
    float pushX = velocity.x - (distance - kSkin) * directionX;
    // The downward part also makes Controller2D::Move run its vertical check, which it skips at
    // zero and which finds the ground for `below`.
    passengerMovement.emplace_back(passenger, Vec3(pushX, kSidePushDown, 0), false, true);
  }
}

// Standing on a platform that goes down or sideways: moved with it, after it.
void PlatformController::FindRidingPassengers(Vec3 velocity) {
  for (int i = 0; i < verticalRayCount; ++i) {
    Vec2 origin = raycastOrigins.topLeft + kRight * (verticalRaySpacing * float(i));
    float distance = 0;
    GameObject* passenger = NewPassenger(origin, kUp, kRiderProbe, distance);
    if (!passenger) continue;
    // The standing flag makes Move report ground even when the step is purely sideways and no
    // floor ray is cast.
    passengerMovement.emplace_back(passenger, Vec3(velocity.x, velocity.y, 0), true, false);
  }
}

void PlatformController::MovePassengers(bool beforeMovePlatform) {
  for (const PassengerMovement& p : passengerMovement) {
    GameObject* passenger = p.transform;
    if (!passenger) continue;
    auto [entry, added] = passengerDictionary.try_emplace(passenger->InstanceId());
    // A null result is kept too, so an object without a Controller2D is looked up once and then
    // passed over.
    if (added) entry->second = passenger->GetComponent<Controller2D>();
    if (p.moveBeforePlatform != beforeMovePlatform) continue;
    if (Controller2D* mover = entry->second) mover->Move(p.velocity, p.standingOnPlatform);
  }
}

}  // namespace fen::game
