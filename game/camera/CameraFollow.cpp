/*
 * Moves the camera after the hero through a focus box that shifts only when the hero pushes
 * against an edge. Start measures the hero and the level limits, and LateUpdate stays idle until
 * that has succeeded. Each frame then runs in a fixed order: shift the box, choose a look-ahead
 * from that shift, ease, clamp to the limits and set the position. ResetCamFollowBounds stands
 * apart from this and picks the cave state and music from the hero's place between the doors.
 */
#include "game/camera/CameraFollow.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/components/Camera.h"
#include "engine/components/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/camera/CaveDoors.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SceneRules.h"
#include "game/flow/SoundManager.h"
#include "game/kit/RecordCodec.h"
#include "game/player/Controller2D.h"
#include "game/player/Player.h"

namespace fen::game {

Ref<CameraFollow> CameraFollow::instance;

FEN_REGISTER(CameraFollow) {
  t.Static("instance", &CameraFollow::instance);
  t.Field("Bounds", &CameraFollow::Bounds);
  t.Field("verticalOffset", &CameraFollow::verticalOffset);
  t.Field("lookAheadDstX", &CameraFollow::lookAheadDstX);
  t.Field("lookSmoothTimeX", &CameraFollow::lookSmoothTimeX);
  t.Field("verticalSmoothTime", &CameraFollow::verticalSmoothTime);
  t.Field("focusAreaSize", &CameraFollow::focusAreaSize);
  t.Field("_min", &CameraFollow::_min);
  t.Field("_max", &CameraFollow::_max);
  t.Field("isFollowing", &CameraFollow::isFollowing);
  t.Field("target", &CameraFollow::target);
  t.Field("focusArea", &CameraFollow::focusArea);
  t.Field("currentLookAheadX", &CameraFollow::currentLookAheadX);
  t.Field("targetLookAheadX", &CameraFollow::targetLookAheadX);
  t.Field("lookAheadDirX", &CameraFollow::lookAheadDirX);
  t.Field("smoothLookVelocityX", &CameraFollow::smoothLookVelocityX);
  t.Field("smoothVelocityY", &CameraFollow::smoothVelocityY);
  t.Field("lookAheadStopped", &CameraFollow::lookAheadStopped);
  t.Op("ResetCamFollowBounds", &CameraFollow::ResetCamFollowBounds);
  t.StaticReset(&CameraFollow::ResetStatics);
}

namespace {
constexpr float kCameraZ = -10;
// Serves both as the position of a missing door and as the speed cap given to SmoothDamp, where it
// means no cap.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// A door that is not in the scene stands at the far right: without an entrance the hero is
// outside the cave, without an exit the cave has no end.
template <class Door>
float DoorX(Door* door) {
  const Component* c = SceneLookup::ComponentOf(door);
  return c ? c->transform().Position().x : kUnlimited;
}

// Takes a pointer to member so that the clip is read only once a sound manager is known to exist;
// without one, nothing plays.
void PlayMusic(SoundManager::Clip SoundManager::*music) {
  SoundManager* sound = SoundManager::Instance;
  if (sound) sound->PlayMusic(sound->*music, sound->MusicVolume());
}
}  // namespace

// The box is centred on the target across and rests on its lower edge. A target from (4, 1) to (5,
// 3) with size (3, 4) gives left 3, right 6, bottom 1 and top 5.
CameraFollow::FocusArea::FocusArea(const fen::Bounds& targetBounds, Vec2 size) {
  left = targetBounds.center.x - size.x / 2;
  right = targetBounds.center.x + size.x / 2;
  bottom = targetBounds.Min().y;
  top = targetBounds.Min().y + size.y;
  centre = {(left + right) / 2, (top + bottom) / 2};
}

// Shifts the box just far enough to hold the target again. With edges at 3 and 6, a target
// reaching x 6.5 moves them to 3.5 and 6.5. The velocity is this shift per call, not per second,
// and is zero while the target stays inside. For a target wider than the box, the left edge is
// tested first.
void CameraFollow::FocusArea::Update(const fen::Bounds& targetBounds) {
  Vec2 lo = targetBounds.Min(), hi = targetBounds.Max();
  float shiftX = 0;
  if (lo.x < left)
    shiftX = lo.x - left;
  else if (hi.x > right)
    shiftX = hi.x - right;
  left += shiftX;
  right += shiftX;

  float shiftY = 0;
  if (lo.y < bottom)
    shiftY = lo.y - bottom;
  else if (hi.y > top)
    shiftY = hi.y - top;
  top += shiftY;
  bottom += shiftY;

  centre = {(left + right) / 2, (top + bottom) / 2};
  velocity = {shiftX, shiftY};
}

void CameraFollow::ResetStatics() {
  instance = nullptr;
}

void CameraFollow::Awake() {
  instance = this;
}

// Falls back to a component lookup when the hero's own controller reference is not set. On false,
// `out` is left as it was.
bool CameraFollow::TargetBounds(fen::Bounds& out) const {
  if (!target) return false;
  Controller2D* mover = target->controller;
  if (!mover) mover = target->Object()->GetComponent<Controller2D>();
  if (!mover || !mover->boxcollider) return false;
  out = mover->boxcollider->GetBounds();
  return true;
}

void CameraFollow::Start() {
  target = SceneLookup::FindActive<game::Player>();
  fen::Bounds heroBox;
  if (!TargetBounds(heroBox)) {
    Log::Error("CameraFollow on " + Object()->Path() + ": no hero with a box collider to follow");
    return;
  }
  focusArea = FocusArea(heroBox, focusAreaSize);
  if (!Bounds) {
    Log::Error("Add the Bounds object (BoxCollider2D) to limit the camera");
    return;
  }
  fen::Bounds box = Bounds->GetBounds();
  _min = box.Min();
  _max = box.Max();
  // Must follow the two copies above, as it overrides parts of _max.
  ApplySceneLimits(box);
  isFollowing = true;
  // Set last, so that either early return above leaves the camera where it stands.
  limitsReady_ = true;
}

// The right limit replaces the box's edge outright, while the headroom is added to its top: a top
// of 10 with headroom 3 gives 13.
void CameraFollow::ApplySceneLimits(const fen::Bounds& box) {
  if (std::optional<float> right = SceneRules::CameraRightLimit()) _max.x = *right;
  if (std::optional<float> headroom = SceneRules::CameraHeadroom())
    _max.y = box.Max().y + *headroom;
}

void CameraFollow::LateUpdate() {
  if (!limitsReady_ || !isFollowing) return;
  fen::Bounds heroBox;
  if (!TargetBounds(heroBox)) return;

  // Comes before UpdateLookAhead, which reads the velocity set here.
  focusArea.Update(heroBox);
  Vec2 focusPosition = focusArea.centre + Vec2(0, verticalOffset);
  UpdateLookAhead();
  float dt = Time::DeltaTime();
  currentLookAheadX = math::SmoothDamp(currentLookAheadX, targetLookAheadX, smoothLookVelocityX,
                                       lookSmoothTimeX, kUnlimited, dt);
  // Only the height is eased; across, the camera stays on the focus box.
  focusPosition.y = math::SmoothDamp(transform().Position().y, focusPosition.y, smoothVelocityY,
                                     verticalSmoothTime, kUnlimited, dt);
  focusPosition.x += currentLookAheadX;
  // The clamped height is stored in the transform, so the next frame eases on from what was really
  // shown.
  Vec2 p = ClampToLimits(focusPosition);
  transform().SetPosition({p.x, p.y, kCameraZ});
}

void CameraFollow::UpdateLookAhead() {
  // While the box rests, the last look-ahead target stays in force.
  if (focusArea.velocity.x == 0) return;
  lookAheadDirX = math::Sign(focusArea.velocity.x);
  Controller2D* mover = target ? static_cast<Controller2D*>(target->controller) : nullptr;
  float inputX = mover ? mover->playerInput.x : 0;
  // Full look-ahead needs input in the direction the box moved; a hero carried along without input
  // does not get it.
  if (inputX != 0 && math::Sign(inputX) == lookAheadDirX) {
    lookAheadStopped = false;
    targetLookAheadX = lookAheadDirX * lookAheadDstX;
  } else if (!lookAheadStopped) {
    // The hero let go: stop a quarter of the way to the full look-ahead.
    lookAheadStopped = true;
    // With direction 1, a full distance of 4 and a current look-ahead of 2, the target becomes 2 +
    // (4 - 2) / 4 = 2.5. The flag lets this run once per stop; otherwise the target would creep on
    // as the current value follows it.
    targetLookAheadX = currentLookAheadX + (lookAheadDirX * lookAheadDstX - currentLookAheadX) / 4;
  }
}

// Limits the camera's centre so that the view's edges stay within _min and _max. Without a camera
// the half sizes are 0 and the centre itself is held to the limits.
Vec2 CameraFollow::ClampToLimits(Vec2 p) const {
  const Camera* camera = Object()->GetComponent<Camera>();
  if (!camera) camera = Camera::Main();
  float halfHeight = camera ? camera->orthographicSize : 0;
  // A size of 5 on a 1600 by 800 screen gives a half width of 10, so limits of 0 and 100 keep x
  // between 10 and 90. Limits of 0 and 12 always give 10.
  float halfWidth = halfHeight * float(Screen::Width()) / float(Screen::Height());
  // Upper bound first, lower bound last: in an area narrower than the view the left and
  // bottom edges stay in sight.
  p.x = std::max(std::min(p.x, _max.x - halfWidth), _min.x + halfWidth);
  p.y = std::max(std::min(p.y, _max.y - halfHeight), _min.y + halfHeight);
  return p;
}

// Changes the cave state and the music, not _min or _max. With doors at 10 and 50, x 5 is before
// the cave, 30 inside and 60 past it; exactly 10 or 50 matches no branch and changes nothing.
void CameraFollow::ResetCamFollowBounds() {
  // Searches the scene when target is not set, so this also works before Start has found the hero.
  Player* hero = target ? static_cast<Player*>(target) : SceneLookup::FindActive<game::Player>();
  if (!hero) return;
  auto* entrance = SceneLookup::FindActive<ICaveEntrance>();
  auto* exit = SceneLookup::FindActive<ICaveExit>();
  float x = hero->transform().Position().x;
  float entranceX = DoorX(entrance), exitX = DoorX(exit);
  if (x < entranceX) {
    if (entrance) entrance->OutSideCave();
    PlayMusic(&SoundManager::musicsGame);
    Log::Info("First Condition Met");
  } else if (x > entranceX && x < exitX) {
    if (entrance) entrance->InCave();
    PlayMusic(&SoundManager::musicsCave);
    Log::Info("Second Condition Met");
  } else if (x > exitX) {
    Log::Info("Third Condition Met");
    if (exit) exit->OutSideCave();
    PlayMusic(&SoundManager::musicsGame);
  }
}

}  // namespace fen::game

namespace fen {
namespace {
using Area = game::CameraFollow::FocusArea;
// Read and Write share this table, so a member added here is covered in both directions under the
// same name. It is built on first use and so does not depend on the order of static
// initialisation.
const std::array<game::RecordMember<Area>, 6>& AreaMembers() {
  static const std::array<game::RecordMember<Area>, 6> members = {
      game::Member("centre", &Area::centre), game::Member("velocity", &Area::velocity),
      game::Member("left", &Area::left),     game::Member("right", &Area::right),
      game::Member("top", &Area::top),       game::Member("bottom", &Area::bottom)};
  return members;
}
}  // namespace

bool FieldCodec<Area>::Read(Area& v, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
  return game::ReadRecord<Area>(v, j, ctx, err, AreaMembers());
}

nlohmann::json FieldCodec<Area>::Write(const Area& v) {
  return game::WriteRecord<Area>(v, AreaMembers());
}

}  // namespace fen
