/*
 * Sends a ghost gliding towards negative x and shifts its colour as it nears the hero. While
 * fadeinOut is false the ghost is hidden and Update keeps measuring its distance to the hero; once
 * the flag is true that distance stays fixed and Glide measures the fade against it. Passing the
 * hero calls Vanish, which clears the flag, moves the ghost to the next start point and, where the
 * scene rules say so, cheers the sun.
 */
#include "game/story/cages/GhostController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SceneRules.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"
#include "game/story/cages/ISunFaces.h"

namespace fen::game {

Ref<GhostController> GhostController::instance;

FEN_REGISTER(GhostController) {
  t.Static("instance", &GhostController::instance);
  t.Field("ghost", &GhostController::ghost);
  t.Field("startPoints", &GhostController::startPoints);
  t.Field("number", &GhostController::number);
  t.Field("speed", &GhostController::speed);
  t.Field("fadeinOut", &GhostController::fadeinOut);
  t.Field("initColor", &GhostController::initColor);
  t.Field("finColor", &GhostController::finColor);
  t.Field("lerpedColor", &GhostController::lerpedColor);
  t.Field("initX", &GhostController::initX);
  t.Field("finX", &GhostController::finX);
  t.Field("initDis", &GhostController::initDis);
  t.StaticReset(&GhostController::ResetStatics);
}

namespace {
constexpr float kStartRaise = 0.4f;

// Blends each channel, alpha included: from 0.2 to 1.0 at t = 0.5 gives 0.6.
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
}  // namespace

void GhostController::ResetStatics() {
  instance = nullptr;
}

void GhostController::Awake() {
  instance = this;
}

void GhostController::Start() {
  if (!ghost) Log::Error("GhostController on " + Object()->Path() + ": no ghost to show");
  if (startPoints.empty())
    Log::Error("GhostController on " + Object()->Path() + ": no startPoints; the ghost stays put");
  PlaceAtStartPoint();
}

void GhostController::PlaceAtStartPoint() {
  // A number past the last start point is allowed and leaves the ghost where it is; an unset point
  // does the same.
  if (!ghost || number < 0 || number >= int(startPoints.size()) || !startPoints[number]) return;
  Vec3 at = startPoints[number]->transform().Position();
  // Takes x and the raised y from the start point but keeps the ghost's own z, so its depth does
  // not change.
  ghost->transform().SetPosition({at.x, at.y + kStartRaise, ghost->transform().Position().z});
}

void GhostController::Update() {
  Player* hero = kit::Hero();
  if (!ghost || !hero) return;
  initX = ghost->transform().Position().x;
  finX = hero->transform().Position().x;
  // Visibility follows the flag even while the game is not playing; only the glide and the
  // distance measurement wait for play.
  ghost->SetActive(fadeinOut);
  if (!kit::GameIsPlaying()) return;
  if (fadeinOut)
    Glide();
  else
    initDis = finX - initX;
}

void GhostController::Glide() {
  // A positive speed moves the ghost left, so it has to start to the right of the hero to approach
  // him.
  ghost->transform().Translate({-float(speed) * Time::DeltaTime(), 0, 0});
  // Reaching the hero is full fade; a ghost that started on the hero is faded at once rather
  // than given a colour of 0 / 0.
  float t = initDis != 0 ? std::clamp(1 - (finX - initX) / initDis, 0.0f, 1.0f) : 1.0f;
  // With the ghost first at 14 and the hero at 4, initDis is -10. When the ghost is at 7 the ratio
  // is -3 / -10, so t is 0.7. Both positions were read before this frame's move.
  lerpedColor = Lerp(initColor, finColor, t);
  Tint(lerpedColor);
  // Update has already returned if there is no hero, so the pointer is used without another check.
  Player* hero = kit::Hero();
  if (ghost->transform().Position().x < hero->transform().Position().x && ghost->ActiveSelf())
    Vanish();
}

void GhostController::Vanish() {
  fadeinOut = false;
  ghost->SetActive(false);
  // The number must rise before the placing, which reads it to pick the next point.
  number += 1;
  PlaceAtStartPoint();
  // The starting colour is restored now, so the next appearance does not begin with the faded one.
  lerpedColor = initColor;
  Tint(initColor);
  if (!SceneRules::GhostScaresTheSun()) return;
  if (ISunFaces* sun = SceneLookup::FindActive<ISunFaces>()) {
    sun->HAppy();
    Log::Info("HAPPY");
  } else {
    Log::Error("GhostController on " + Object()->Path() + ": no sun in the scene to laugh");
  }
}

void GhostController::Tint(Color color) {
  auto* look = ghost->GetComponent<SpriteRenderer>();
  // The sprite may sit on a child of the ghost; with no renderer found the colour is simply not
  // applied.
  if (!look) look = ghost->GetComponentInChildren<SpriteRenderer>(true);
  if (look) look->color = color;
}

}  // namespace fen::game
