/*
 * Mirrors the entrance for a door with the cave on its left: a hero left of it is put outside,
 * otherwise he is brought in, and camera and music follow. The camera's left limit inside is
 * borrowed from the CaveEntrance singleton, so that field affects both doors.
 */
#include "game/farm/cave/CaveExit.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/cave/CaveEntrance.h"
#include "game/farm/cave/CaveSides.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

Ref<CaveExit> CaveExit::instance;

FEN_REGISTER(CaveExit) {
  t.Static("instance", &CaveExit::instance);
  t.Field("outerPosition", &CaveExit::outerPosition);
  t.Field("innerPosition", &CaveExit::innerPosition);
  t.Field("exitCameraBoundX", &CaveExit::exitCameraBoundX);
  t.Field("enteranceCameraBoundX", &CaveExit::enteranceCameraBoundX);
  t.Op("InCave", &CaveExit::InCave);
  t.Op("OutSideCave", &CaveExit::OutSideCave);
  t.StaticReset(&CaveExit::ResetStatics);
}

void CaveExit::ResetStatics() {
  instance = nullptr;
}

void CaveExit::Awake() {
  instance = this;
}

// Without an entrance the limit stays empty, which leaves the camera's left limit alone while the
// right one is still set.
void CaveExit::InCave() {
  // The cave's left limit is the entrance's; a scene without an entrance keeps the current one.
  std::optional<float> left;
  if (CaveEntrance* entrance = CaveEntrance::instance)
    left = entrance->exitCameraBoundX;
  else
    Log::Error("CaveExit on " + Object()->Path() + ": no CaveEntrance in the scene");
  cave::SetCameraLimits(left, enteranceCameraBoundX);
}

// enteranceCameraBoundX is the seam between the sides: at 120 the camera stops there on its right
// inside the cave, and on its left outside.
void CaveExit::OutSideCave() {
  cave::SetCameraLimits(enteranceCameraBoundX, exitCameraBoundX);
}

void CaveExit::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero || !hero->isPlaying) return;
  float heroX = hero->transform().Position().x;
  float doorX = transform().Position().x;
  Log::Info("Player X " + kit::FormatNumber(heroX) + " Door X " + kit::FormatNumber(doorX));
  // A hero exactly at the door's x counts as outside here and is brought in.
  if (heroX < doorX) {
    Log::Info("Player is In Cave hence setting outer transforms");
    hero->transform().SetPosition(outerPosition);
    OutSideCave();
    cave::PlayMusic(false);
  } else {
    Log::Info("Player is Outside Cave hence setting inner transforms");
    hero->transform().SetPosition(innerPosition);
    InCave();
    cave::PlayMusic(true);
  }
}

}  // namespace fen::game
