// An interface picture: a sprite (or a plain colour) filling its rectangle, optionally only in
// part: from the left edge, or swept clockwise from twelve o'clock (dials). Lives in fen::ui
// because fen::Image is the renderer's pixel image.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/components/Drawable.h"
#include "engine/core/Component.h"
#include "engine/gfx/Renderer.h"

namespace fen::ui {

enum class ImageFillMethod { None, Horizontal, Radial360 };

class Image final : public Component, public InterfaceDrawable {
 public:
  std::string sprite;  // a sprite name (docs/art-format.md); empty fills with the colour
  Color color;
  ImageFillMethod fillMethod = ImageFillMethod::None;
  // Kept as set, so code may count past the ends; only drawing clamps it to 0..1.
  float fillAmount = 1;
  // Fit the sprite inside the rectangle, centred, instead of stretching it.
  bool preserveAspect = false;
  // Catches pointers (blocking what lies below, pressing the button it belongs to).
  bool raycastTarget = true;

  // The look a Button puts on its image: a tint over `color` and a sprite that replaces
  // `sprite` while not empty.
  void SetButtonLook(Color tint, const std::string& spriteOverride);

  // What drawing uses: the button's sprite, else the animator's current frame, else `sprite`.
  const std::string& ShownSprite() const;
  Color ShownColor() const;
  ImageFill ShownFill() const;
  // The part of `rect` the sprite covers when the aspect is kept.
  static Rect FitAspect(const Rect& rect, float spriteWidth, float spriteHeight);

  void DrawInterface(Renderer& renderer) override;

 private:
  Color tint_;
  std::string spriteOverride_;
};

}  // namespace fen::ui

#include "engine/core/FieldCodec.h"
FEN_ENUM_NAMES(fen::ui::ImageFillMethod, "None", "Horizontal", "Radial360")
