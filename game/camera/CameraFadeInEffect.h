// A full-screen fade from a colour to nothing over `time` seconds, drawn over everything in
// the interface pass; the object removes itself when the fade is done.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/components/Drawable.h"
#include "engine/core/Component.h"

namespace fen::game {

class CameraFadeInEffect final : public Component, public InterfaceDrawable {
 public:
  std::string whiteTexture;  // a plain white sprite; nothing is drawn without one
  Color color = Color::Clear();
  float time = 0;  // 0 to 10 seconds

  void Start() override;
  void Update() override;

  bool IsOverlay() const override { return true; }
  void DrawInterface(Renderer& renderer) override;

 private:
  float currentTime = 0;
  Color colorLerp = Color::Clear();
};

}  // namespace fen::game
