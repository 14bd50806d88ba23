/*
 * Tells which side the hero comes from by comparing his x with the door's, then moves him to the
 * opposite side and sets camera limits and music to match. The cave lies to the right of this
 * door. InCave and OutSideCave touch only the camera, so they can be called without moving the
 * hero.
 */
#include "game/farm/cave/CaveEntrance.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/cave/CaveSides.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

Ref<CaveEntrance> CaveEntrance::instance;

FEN_REGISTER(CaveEntrance) {
  t.Static("instance", &CaveEntrance::instance);
  t.Field("outerPosition", &CaveEntrance::outerPosition);
  t.Field("innerPosition", &CaveEntrance::innerPosition);
  t.Field("exitCameraBoundX", &CaveEntrance::exitCameraBoundX);
  t.Field("enteranceCameraBoundX", &CaveEntrance::enteranceCameraBoundX);
  t.Op("InCave", &CaveEntrance::InCave);
  t.Op("OutSideCave", &CaveEntrance::OutSideCave);
  t.StaticReset(&CaveEntrance::ResetStatics);
}

namespace {
// The camera may not look further left than this outside the cave.
constexpr float kLevelLeftLimit = -20;
// Inside, the left limit stays a little right of the entrance's outside limit.
constexpr float kCaveLeftMargin = 4;
}  // namespace

void CaveEntrance::ResetStatics() {
  instance = nullptr;
}

void CaveEntrance::Awake() {
  instance = this;
}

// With exitCameraBoundX at 50 the camera's left limit inside is 54, while outside the same 50 is
// its right limit.
void CaveEntrance::InCave() {
  cave::SetCameraLimits(exitCameraBoundX + kCaveLeftMargin, enteranceCameraBoundX);
}

void CaveEntrance::OutSideCave() {
  cave::SetCameraLimits(kLevelLeftLimit, exitCameraBoundX);
}

void CaveEntrance::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  // Other colliders, and a hero who is not in play, pass without being moved.
  if (!hero || !hero->isPlaying) return;
  float heroX = hero->transform().Position().x;
  float doorX = transform().Position().x;
  Log::Info("Player X " + kit::FormatNumber(heroX) + " Door X " + kit::FormatNumber(doorX));
  // The side must be read before the hero is moved; standing exactly at the door's x counts as
  // inside.
  if (heroX >= doorX) {
    Log::Info("Player is In Cave hence setting outer transforms");
    hero->transform().SetPosition(outerPosition);
    OutSideCave();
    cave::PlayMusic(false);
  } else {
    Log::Info("Player is outside of Cave hence setting innner transforms");
    hero->transform().SetPosition(innerPosition);
    InCave();
    cave::PlayMusic(true);
  }
}

}  // namespace fen::game
