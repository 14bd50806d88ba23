/*
 * Turns the target's sideways travel into texture offsets; the layers' own positions are not
 * touched. Start settles on a target and records its x, and Update works each offset out afresh
 * from the total distance, so rounding errors do not add up over frames. Without a target Update
 * does nothing.
 */
#include "game/camera/BackGroundController.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/components/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(BackGroundController) {
  t.Field("Background", &BackGroundController::Background);
  t.Field("speedBG", &BackGroundController::speedBG);
  t.Field("Midground", &BackGroundController::Midground);
  t.Field("speedMG", &BackGroundController::speedMG);
  t.Field("Forceground", &BackGroundController::Forceground);
  t.Field("speedFG", &BackGroundController::speedFG);
  t.Field("Forceground1", &BackGroundController::Forceground1);
  t.Field("speedFG1", &BackGroundController::speedFG1);
  t.Field("Forceground2", &BackGroundController::Forceground2);
  t.Field("speedFG2", &BackGroundController::speedFG2);
  t.Field("Forceground3", &BackGroundController::Forceground3);
  t.Field("speedFG3", &BackGroundController::speedFG3);
  t.Field("target", &BackGroundController::target);
}

void BackGroundController::Start() {
  // A target set in the scene wins; the main camera's object is only the fallback.
  if (!target) {
    Camera* main = Camera::Main();
    if (main) target = main->Object();
  }
  if (!target) {
    Log::Error("BackGroundController on " + Object()->Path() + ": no target and no main camera");
    return;
  }
  startPosX = target->transform().Position().x;
}

void BackGroundController::Update() {
  if (!target) return;
  float d = target->transform().Position().x - startPosX;
  Scroll(Background, d, speedBG);
  Scroll(Midground, d, speedMG);
  Scroll(Forceground, d, speedFG);
  Scroll(Forceground1, d, speedFG1);
  Scroll(Forceground2, d, speedFG2);
  Scroll(Forceground3, d, speedFG3);
}

// Only the fraction of the product is kept: a distance of 7 at speed 0.25 gives 1.75 and so an
// offset of 0.75, and a distance of -7 gives -0.75.
void BackGroundController::Scroll(TiledSpriteRenderer* layer, float distance, float speed) {
  if (!layer) return;
  // fmod keeps the sign of the distance: walking left scrolls into negative offsets.
  layer->textureOffset.x = std::fmod(distance * speed, 1.0f);
}

}  // namespace fen::game
