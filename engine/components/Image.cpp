/*
 * Works out what an interface image shows and hands it to the renderer. DrawInterface finds the
 * rectangle, then combines the registered fields with the tint and sprite from SetButtonLook.
 * Those two sit in members of their own, so a button's look never alters the registered fields.
 */
#include "engine/components/Image.h"

#include <cmath>

#include "engine/components/Animator.h"
#include "engine/components/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen {
void LinkImage() {}
}  // namespace fen

namespace fen::ui {

FEN_REGISTER(Image) {
  t.Field("sprite", &Image::sprite);
  t.Field("color", &Image::color);
  t.Field("fillMethod", &Image::fillMethod);
  t.Field("fillAmount", &Image::fillAmount);
  t.Field("preserveAspect", &Image::preserveAspect);
  t.Field("raycastTarget", &Image::raycastTarget);
}

void Image::SetButtonLook(Color tint, const std::string& spriteOverride) {
  tint_ = tint;
  if (spriteOverride_ != spriteOverride) spriteOverride_ = spriteOverride;
}

const std::string& Image::ShownSprite() const {
  if (!spriteOverride_.empty()) return spriteOverride_;
  if (const auto* animator = ExactComponent<Animator>(*Object()))
    if (!animator->CurrentSprite().empty()) return animator->CurrentSprite();
  return sprite;
}

Color Image::ShownColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

ImageFill Image::ShownFill() const {
  if (fillMethod == ImageFillMethod::None) return {};
  // NaN draws as an empty fill.
  float amount = std::isnan(fillAmount) ? 0 : math::Clamp01(fillAmount);
  return {fillMethod == ImageFillMethod::Horizontal ? FillMethod::Horizontal : FillMethod::Radial,
          amount};
}

Rect Image::FitAspect(const Rect& rect, float spriteWidth, float spriteHeight) {
  if (spriteWidth <= 0 || spriteHeight <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
  // The smaller ratio wins so that neither side overflows: a 50x50 sprite in a 200x100 rectangle
  // gets min(4, 2) = 2, so it covers 100x100, starting 50 in from the left.
  float scale = std::fmin(rect.w / spriteWidth, rect.h / spriteHeight);
  float w = spriteWidth * scale, h = spriteHeight * scale;
  return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

void Image::DrawInterface(Renderer& renderer) {
  if (!Enabled()) return;
  std::optional<Rect> rect = RectTransform::ViewRectOf(*Object());
  // Written as negations so that a NaN size is rejected too.
  if (!rect || !(rect->w > 0) || !(rect->h > 0)) return;
  const std::string& name = ShownSprite();
  const Sprite* shown = name.empty() ? nullptr : renderer.Sprites().Get(name);
  // Without a sprite there is no aspect to keep, so the colour fills the whole rectangle.
  if (shown && preserveAspect) *rect = FitAspect(*rect, shown->rect.w, shown->rect.h);
  renderer.DrawImage(shown, *rect, ShownColor(), ShownFill());
}

}  // namespace fen::ui
