// Where an interface element sits in its parent's rectangle, in logical units with the origin
// at the top-left and y growing down. The anchors pick a point (anchorMin = anchorMax) or a
// stretch (anchorMin < anchorMax) of the parent as fractions of its size, (0, 0) being its
// top-left corner; the pivot is the element's own reference point as a fraction of its size;
// anchoredPosition moves the pivot from the anchor point; sizeDelta is added to the anchors'
// span (so it is the size itself for point anchors). Objects under a Canvas without a
// RectTransform fill their parent. The transform's scale (x, y) scales an element and its
// children about its pivot; its position and rotation play no part here.
#pragma once

#include <optional>
#include <typeindex>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::ui {

// An element's laid-out rectangle (in its parent's units) and how its own units map to the
// logical view: a point p of the element lands at offset + p * scale.
struct LayoutBox {
  Rect rect;
  Vec2 scale{1, 1};
  Vec2 offset;
  Rect ViewRect() const;  // `rect` in logical view units
};

// The component of exactly type T (a final, registered type) on `object`. It compares registry
// entries instead of casting: the interface walks look at every component of every element
// several times a frame, and dynamic_cast was most of their cost.
template <class T>
T* ExactComponent(const GameObject& object) {
  static const TypeInfo* const type = TypeRegistry::Get().Find(std::type_index(typeid(T)));
  if (!type) return nullptr;  // never registered: never on an object under that name
  for (const auto& c : object.Components())
    if (c->Type() == type) return static_cast<T*>(c.get());
  return nullptr;
}

class RectTransform final : public Component {
 public:
  // Out of line, so that making one in code links the registration with it.
  ~RectTransform() override;

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // This element's rectangle inside `parent` (same units).
  Rect Place(const Rect& parent) const;

  // The box of a canvas: the whole 1280 x 720 logical view.
  static LayoutBox CanvasBox();
  // The box of `child` given its parent's; `rect` is the child's RectTransform, if any.
  static LayoutBox ChildBox(const LayoutBox& parent, const GameObject& child,
                            const RectTransform* rect);
  // The box of any object: none unless it is (under) an enabled Canvas.
  static std::optional<LayoutBox> BoxOf(const GameObject& object);
  static std::optional<Rect> ViewRectOf(const GameObject& object);
};

}  // namespace fen::ui
