/*
 * Reacts to the hero leaving a trigger by comparing his x with the trigger's. The side picks the
 * music and, if its flag is set, a new upper camera limit. With AtEnd set, leaving by either side
 * also starts the ending, which stops his automatic walk and resumes it after a delay.
 */
#include "game/story/props/IndividualSound.h"

#include "engine/base/Log.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/camera/CameraFollow.h"
#include "game/flow/IHappyEnding.h"
#include "game/flow/SoundManager.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(IndividualSound) {
  t.Field("leftMusic", &IndividualSound::leftMusic);
  t.Field("rightMusic", &IndividualSound::rightMusic);
  t.Field("SetCameraYBoundsOnRight", &IndividualSound::SetCameraYBoundsOnRight);
  t.Field("SetCameraYBoundsOnLeft", &IndividualSound::SetCameraYBoundsOnLeft);
  t.Field("onRightYValue", &IndividualSound::onRightYValue);
  t.Field("onLeftYValue", &IndividualSound::onLeftYValue);
  t.Field("volume", &IndividualSound::volume);
  t.Field("AtEnd", &IndividualSound::AtEnd);
}

namespace {
constexpr float kWalkOutDelay = 15;  // seconds of the ending before the hero walks out

// Changes the upper limit alone; without a camera the call does nothing.
void SetCameraTop(float y) {
  if (CameraFollow* camera = CameraFollow::instance) camera->_max.y = y;
}
}  // namespace

void IndividualSound::OnTriggerEnter2D(Collider2D* /*other*/) {
  Log::Info("Music Trigger Point");
}

// Only the side he leaves by counts; standing exactly on the line is the left.
void IndividualSound::OnTriggerExit2D(Collider2D* other) {
  if (!other || !other->Object()->CompareTag("Player")) return;
  bool right = other->Object()->transform().Position().x > transform().Position().x;
  SoundManager* sound = SoundManager::Instance;
  if (sound) sound->PlayMusic(right ? rightMusic : leftMusic, volume);
  // A side whose flag is off leaves the present limit standing, so a limit raised on one side
  // lasts until something sets it again.
  if (right && SetCameraYBoundsOnRight) SetCameraTop(onRightYValue);
  if (!right && SetCameraYBoundsOnLeft) SetCameraTop(onLeftYValue);
  if (AtEnd) StartTheEnding();
}

void IndividualSound::StartTheEnding() {
  if (auto* sun = Object()->GetScene()->FindObjectOfType<IHappyEnding>()) sun->HAppyEnd();
  if (Player* hero = Player::Instance) hero->autoWalk = false;
  // Comes after PlayMusic in the exit handler, so the track just chosen is silenced too.
  if (SoundManager* sound = SoundManager::Instance)
    if (sound->musicAudio) sound->musicAudio->SetEnabled(false);
  HelperFunctions::Invoke(
      this,
      [] {
        // The hero is looked up again when the delay is over, not captured now, so the callback
        // holds no pointer to him across those 15 seconds.
        if (Player* hero = Player::Instance) hero->autoWalk = true;
      },
      kWalkOutDelay, true);
}

}  // namespace fen::game
