// An interface button: pressed and released by pointers (through the interface system's
// events, so replays press it too) or from the keyboard when selected. Each of its three
// event lists calls named operations of components, bound in scene data:
//   onPress    when a first pointer goes down on it (held controls: walk, spray)
//   onRelease  when the last pointer lets go or slides off, after onPress
//   onClick    after onRelease, only when the pointer was let go over the button
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/components/Drawable.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace fen::ui {

class Image;

// One call of a button event: `operation` of `component` (a registered type name) on
// `target`, or of every component of `target` that has it when `component` is empty.
struct ButtonBinding {
  Ref<GameObject> target;
  std::string component;
  std::string operation;
};

// Calls one binding; a gone target, missing component or operation gives an error line
// naming `where`.
void InvokeBinding(const ButtonBinding& binding, std::string_view where);
void InvokeBindings(const std::vector<ButtonBinding>& bindings, std::string_view where);

// A selected button that can be pressed draws a ring just outside its rect, so the keyboard's
// focus shows plainly whatever the button's own art.
class Button final : public Component, public InterfaceDrawable {
 public:
  static constexpr float kRingGap = 4, kRingWidth = 6;
  static constexpr Color kRingColour{1.0f, 0.78f, 0.1f, 1};
  bool interactable = true;
  // Reachable with the arrow keys and pressed with Return or Space once selected.
  bool navigable = false;
  // The image whose look follows the state; the Image on this object when not set.
  Ref<Image> targetGraphic;
  // Tints multiplied into the image's colour, and sprites shown instead of its own (empty:
  // keep the image's sprite).
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::string pressedSprite;
  std::string selectedSprite;
  std::string disabledSprite;
  std::vector<ButtonBinding> onPress;
  std::vector<ButtonBinding> onRelease;
  std::vector<ButtonBinding> onClick;

  bool IsPressed() const { return pressed_; }
  bool IsSelected() const { return selected_; }
  // Active, enabled and interactable: what pointers and keys may press.
  bool IsPressable() const { return interactable && IsActiveAndEnabled(); }
  // Whether any button of any scene is active and enabled: while none is, nothing can be
  // selected and the interface system need not look for a first button every frame.
  static bool AnyActive() { return activeCount_ > 0; }

  // Applied by the interface system. Press does nothing when already pressed or not
  // pressable; Release does nothing when not pressed, and clicks only when `inside` and the
  // button is still pressable.
  void Press();
  void Release(bool inside);
  void SetSelected(bool selected);
  void DrawInterface(Renderer& renderer) override;

  ~Button() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnEffectiveActiveChanged(bool active) override;

 private:
  static inline int activeCount_ = 0;
  bool counted_ = false;  // in activeCount_
  void ApplyLook();
  Image* Graphic() const;
  bool pressed_ = false;
  bool selected_ = false;
};

}  // namespace fen::ui

namespace fen {

// Scene files write a binding as {"target": "/Path", "component": "Type", "operation": "Op"};
// "component" may be left out.
template <>
struct FieldCodec<ui::ButtonBinding> {
  static bool Read(ui::ButtonBinding& v, const nlohmann::json& j, LoadContext& ctx,
                   std::string& err);
  static void WriteTo(const ui::ButtonBinding& v, nlohmann::json& out);
  FEN_CODEC_WRITE(ui::ButtonBinding)
  static void Copy(ui::ButtonBinding& d, const ui::ButtonBinding& s, const CloneMap& map);
};

}  // namespace fen
