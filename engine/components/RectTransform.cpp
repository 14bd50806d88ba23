/*
 * Works out where interface elements land in the logical view. BoxOf climbs from an object to its
 * nearest Canvas, then ChildBox places each descendant in its parent's rectangle on the way back
 * down. Rectangles stay unscaled throughout; scale and offset travel beside them in the LayoutBox
 * and are applied by ViewRect. Nothing is cached, so each query walks the chain again.
 */
#include "engine/components/RectTransform.h"

#include <utility>

#include "engine/components/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen {
void LinkRectTransform() {}
}  // namespace fen

namespace fen::ui {

FEN_REGISTER(RectTransform) {
  t.Field("anchorMin", &RectTransform::anchorMin);
  t.Field("anchorMax", &RectTransform::anchorMax);
  t.Field("pivot", &RectTransform::pivot);
  t.Field("anchoredPosition", &RectTransform::anchoredPosition);
  t.Field("sizeDelta", &RectTransform::sizeDelta);
}

RectTransform::~RectTransform() = default;

Rect LayoutBox::ViewRect() const {
  float x0 = offset.x + rect.x * scale.x, x1 = x0 + rect.w * scale.x;
  float y0 = offset.y + rect.y * scale.y, y1 = y0 + rect.h * scale.y;
  // A mirrored element (negative scale) still covers a proper rectangle.
  if (scale.x < 0) std::swap(x0, x1);
  if (scale.y < 0) std::swap(y0, y1);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::Place(const Rect& parent) const {
  Vec2 lo{parent.x + parent.w * anchorMin.x, parent.y + parent.h * anchorMin.y};
  Vec2 hi{parent.x + parent.w * anchorMax.x, parent.y + parent.h * anchorMax.y};
  Vec2 size{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
  // The pivot's position. In a parent 200 wide at x 0, with anchors and pivot at 0.5, sizeDelta
  // 100 and anchoredPosition 10, it is 110, so the element spans 60 to 160.
  Vec2 at{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
          lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
  return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

LayoutBox RectTransform::CanvasBox() {
  return {{0, 0, Canvas::kWidth, Canvas::kHeight}, {1, 1}, {0, 0}};
}

LayoutBox RectTransform::ChildBox(const LayoutBox& parent, const GameObject& child,
                                  const RectTransform* rt) {
  LayoutBox box;
  box.rect = rt ? rt->Place(parent.rect) : parent.rect;
  Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
  Vec3 s = child.transform().LocalScale();
  // Without scaling, the child's rectangle is already in units the parent's map understands.
  if (s.x == 1 && s.y == 1) {
    box.scale = parent.scale;
    box.offset = parent.offset;
    return box;
  }
  // Scaling about the pivot: p -> pivotPoint + (p - pivotPoint) * s, then the parent's map.
  Vec2 at{box.rect.x + box.rect.w * pivot.x, box.rect.y + box.rect.h * pivot.y};
  box.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
  // Keeps the pivot fixed: under an unscaled parent, a pivot at 100 with scale 2 gives offset
  // -100, and -100 + 100 * 2 is 100 again.
  box.offset = {parent.offset.x + parent.scale.x * at.x * (1 - s.x),
                parent.offset.y + parent.scale.y * at.y * (1 - s.y)};
  return box;
}

std::optional<LayoutBox> RectTransform::BoxOf(const GameObject& object) {
  // The nearest canvas decides: a disabled one yields no box, even below an enabled one.
  if (const auto* canvas = ExactComponent<Canvas>(object))
    return canvas->Enabled() ? std::optional<LayoutBox>(CanvasBox()) : std::nullopt;
  const Transform* parent = object.transform().Parent();
  if (!parent) return std::nullopt;
  std::optional<LayoutBox> box = BoxOf(parent->gameObject());
  if (!box) return std::nullopt;
  return ChildBox(*box, object, ExactComponent<RectTransform>(object));
}

std::optional<Rect> RectTransform::ViewRectOf(const GameObject& object) {
  std::optional<LayoutBox> box = BoxOf(object);
  if (!box) return std::nullopt;
  return box->ViewRect();
}

}  // namespace fen::ui
