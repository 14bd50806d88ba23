#include "game/camera/CameraFadeInEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"

namespace fen::game {

FEN_REGISTER(CameraFadeInEffect) {
  t.Field("whiteTexture", &CameraFadeInEffect::whiteTexture);
  t.Field("color", &CameraFadeInEffect::color);
  t.Field("time", &CameraFadeInEffect::time);
}

void CameraFadeInEffect::Start() {
  currentTime = 0;
  colorLerp = color;
}

void CameraFadeInEffect::Update() {
  currentTime += Time::DeltaTime();
  // A fade of no length is over at once (and must not divide 0 by 0 while paused).
  float progress = time > 0 ? math::Clamp01(currentTime / time) : 1;
  colorLerp = math::Lerp(color, Color::Clear(), progress);
  if (currentTime > time) Destroy(Object());
}

void CameraFadeInEffect::DrawInterface(Renderer& renderer) {
  if (whiteTexture.empty()) return;
  // A white texture tinted over the whole view is a fill in the tint.
  renderer.DrawOverlay(colorLerp);
}

}  // namespace fen::game
