/*
 * Drives the sun's animator flags from three sources: a timer in FixedUpdate, calls about the
 * ghost, and the end of the level. ghostHere is the lock on the timer's faces: Shocked and
 * HAppyEnd set it, and HAppy lifts it after a delay. alreadyHappy and happyEnd make the laugh and
 * the closing line take effect once, although FixedUpdate asks for both on every step after the
 * finish.
 */
#include "game/farm/sky/SunFaces.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneRules.h"
#include "game/screens/LevelVOHandler.h"

namespace fen::game {

Ref<SunFaces> SunFaces::instance;

FEN_REGISTER(SunFaces) {
  t.Static("instance", &SunFaces::instance);
  t.Field("animator", &SunFaces::animator);
  t.Field("alreadyHappy", &SunFaces::alreadyHappy);
  t.Field("happyEnd", &SunFaces::happyEnd);
  t.Field("count", &SunFaces::count);
  t.Field("ghostHere", &SunFaces::ghostHere);
  t.Field("delayTime", &SunFaces::delayTime);
  t.Field("voiceOver", &SunFaces::voiceOver);
  t.Op("GetNewFace", &SunFaces::GetNewFace);
  t.Op("HAppy", &SunFaces::HAppy);
  t.Op("Shocked", &SunFaces::Shocked);
  t.Op("HAppyEnd", &SunFaces::HAppyEnd);
  t.Op("HappyAtEnd", &SunFaces::HappyAtEnd);
  t.StaticReset(&SunFaces::ResetStatics);
}

namespace {
constexpr float kFaceTime = 5;
constexpr float kLaughHold = 2;
}  // namespace

// Drops the shared reference so that it does not outlive a reset of the statics.
void SunFaces::ResetStatics() {
  instance = nullptr;
}

void SunFaces::Awake() {
  instance = this;
}

void SunFaces::Start() {
  animator = Object()->GetComponent<Animator>();
}

void SunFaces::FixedUpdate() {
  // The time runs on while the ghost holds the face, so if more than 5 s have passed when the lock
  // lifts, the next step changes the face at once.
  delayTime += Time::DeltaTime();
  GameManager* gm = GameManager::Instance;
  if (gm && gm->State == GameState::Finish) {
    HAppy();
    HappyAtEnd();
    // Leaving here keeps the timer from replacing the laugh once the level is finished.
    return;
  }
  if (!ghostHere && delayTime > kFaceTime) {
    GetNewFace();
    delayTime = 0;
  }
}

// Writes all four flags each time, so a new face cannot be mixed with the one before; four times
// false is the plain face.
void SunFaces::SetFace(bool sad, bool angry, bool laugh, bool shock) {
  if (!animator) return;
  animator->SetBool("sad", sad);
  animator->SetBool("angry", angry);
  animator->SetBool("laugh", laugh);
  animator->SetBool("shock", shock);
}

// Sad, angry, then plain, round and round.
void SunFaces::GetNewFace() {
  // Lets HAppy take effect again after an ordinary face has been shown.
  alreadyHappy = false;
  count += 1;
  // Counts 1, 2 and 3 give 1, 2 and 0: sad, angry, plain.
  int face = count % 3;
  SetFace(face == 1, face == 2, false, false);
}

void SunFaces::HAppy() {
  if (alreadyHappy) return;
  alreadyHappy = true;
  SetFace(false, false, true, false);
  // The lock lifts only after 2 s, so the laugh is seen before the timer can change it.
  HelperFunctions::Invoke(
      this, [this] { ghostHere = false; }, kLaughHold);
}

void SunFaces::Shocked() {
  SetFace(false, false, false, true);
  ghostHere = true;
}

void SunFaces::HAppyEnd() {
  Log::Info("HAppy Called SUNFACES");
  // Uses the ghost's lock to keep the timer from touching the final face.
  ghostHere = true;
  SetFace(false, false, false, false);
  if (animator) animator->SetBool("happay", true);
  HappyAtEnd();
}

// Played on the voice source whatever it plays; "BunnyScene" keeps quiet.
void SunFaces::HappyAtEnd() {
  if (!voiceOver || happyEnd) return;
  // Set before the scene test and the search for the voice source, so the line gets a single
  // attempt even if nothing is heard.
  happyEnd = true;
  if (SceneRules::InBunnyScene()) return;
  LevelVOHandler* vo = LevelVOHandler::instance;
  if (vo && vo->voAudioSource) vo->voAudioSource->PlayOneShot(voiceOver);
}

}  // namespace fen::game
