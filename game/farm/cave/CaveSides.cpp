/*
 * Applies a door's choice of side to the follow camera and the sound manager; if either can't be
 * found, its call does nothing.
 */
#include "game/farm/cave/CaveSides.h"

#include "game/camera/CameraFollow.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SoundManager.h"

namespace fen::game::cave {

namespace {
// The level manager's camera comes first if it is a CameraFollow, then the singleton, and a scene
// search is the last resort.
CameraFollow* LevelCamera() {
  LevelManager* lm = LevelManager::Instance;
  if (lm)
    if (auto* camera = dynamic_cast<CameraFollow*>(lm->Camera.Get())) return camera;
  if (CameraFollow* camera = CameraFollow::instance) return camera;
  return SceneLookup::FindActive<CameraFollow>();
}
}  // namespace

void SetCameraLimits(std::optional<float> minX, std::optional<float> maxX) {
  CameraFollow* camera = LevelCamera();
  if (!camera) return;
  if (maxX) camera->_max.x = *maxX;
  if (minX) camera->_min.x = *minX;
}

void PlayMusic(bool inCave) {
  SoundManager* sound = SoundManager::Instance;
  if (!sound) return;
  sound->PlayMusic(inCave ? sound->musicsCave : sound->musicsGame, sound->MusicVolume());
}

}  // namespace fen::game::cave
