/*
 * Turns presses, releases and selection into a look on an Image and into calls of operations bound
 * by name in scene data. Press and Release update pressed_ and the look first, then run their
 * bindings, which find the receiver through the type registry at the moment of the call. The codec
 * at the end reads, writes and clones bindings; it checks names while reading but hands the target
 * path to the load context to resolve. Separately, a count shared by the buttons follows their
 * effective active state.
 */
#include "engine/components/Button.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/components/Image.h"
#include "engine/components/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"

namespace fen {
void LinkButton() {}
}  // namespace fen

namespace fen::ui {

FEN_REGISTER(Button) {
  t.Field("interactable", &Button::interactable);
  t.Field("navigable", &Button::navigable);
  t.Field("targetGraphic", &Button::targetGraphic);
  t.Field("normalColor", &Button::normalColor);
  t.Field("pressedColor", &Button::pressedColor);
  t.Field("selectedColor", &Button::selectedColor);
  t.Field("disabledColor", &Button::disabledColor);
  t.Field("pressedSprite", &Button::pressedSprite);
  t.Field("selectedSprite", &Button::selectedSprite);
  t.Field("disabledSprite", &Button::disabledSprite);
  t.Field("onPress", &Button::onPress);
  t.Field("onRelease", &Button::onRelease);
  t.Field("onClick", &Button::onClick);
}

namespace {

// Walks up the registered base types, so a binding that names a base type also matches components
// derived from it.
bool IsOfType(const Component& c, std::string_view typeName) {
  for (const TypeInfo* t = c.Type(); t; t = t->Base())
    if (t->name == typeName) return true;
  return false;
}

// The component of `target` that `component` names and that has `operation`.
Component* Receiver(const GameObject& target, std::string_view component,
                    std::string_view operation) {
  // The first match in component order wins, so of two components of the named type just one is
  // called. Components without type information are skipped.
  for (auto& c : target.Components())
    if (c->Type() && IsOfType(*c, component) && c->Type()->FindOperation(operation)) return c.get();
  return nullptr;
}

bool HasAnyReceiver(const GameObject& target, std::string_view operation) {
  for (auto& c : target.Components())
    if (c->Type() && c->Type()->FindOperation(operation)) return true;
  return false;
}

}  // namespace

void InvokeBinding(const ButtonBinding& binding, std::string_view where) {
  if (binding.operation.empty() && !binding.target.Id()) return;  // left unset
  if (binding.operation.empty()) {
    Log::Error(std::string(where) + ": no operation named");
    return;
  }
  // Get can give null while Id is still set; the message below uses that to tell an object that
  // has gone from a target never given.
  GameObject* target = binding.target.Get();
  if (!target) {
    Log::Error(std::string(where) + ": " +
               (binding.target.Id() ? "the target object is gone" : "no target object") + " for " +
               binding.operation);
    return;
  }
  if (binding.component.empty()) {
    target->SendMessage(binding.operation);  // says so itself when nothing receives it
    return;
  }
  Component* receiver = Receiver(*target, binding.component, binding.operation);
  if (!receiver) {
    Log::Error(std::string(where) + ": no " + binding.component + " with " + binding.operation +
               " on " + target->Path());
    return;
  }
  // Receiver returned this component because the same lookup succeeded on it, so the result needs
  // no null check here.
  receiver->Type()->FindOperation(binding.operation)->call(*receiver);
}

void InvokeBindings(const std::vector<ButtonBinding>& bindings, std::string_view where) {
  if (bindings.empty()) return;
  // A call may change the list (or hide the button): work on a copy.
  std::vector<ButtonBinding> calls = bindings;
  // The index becomes part of the place named in errors: for "/Play onClick" the second binding
  // reports as "/Play onClick[1]".
  for (size_t i = 0; i < calls.size(); ++i)
    InvokeBinding(calls[i], std::string(where) + "[" + std::to_string(i) + "]");
}

void Button::DrawInterface(Renderer& renderer) {
  if (!selected_ || !IsPressable()) return;
  std::optional<Rect> rect = RectTransform::ViewRectOf(*Object());
  // Written as a negated comparison so that a NaN width or height is turned away along with zero
  // and negative ones.
  if (!rect || !(rect->w > 0) || !(rect->h > 0)) return;
  // The ring's outer edge lies 4 + 6 = 10 units outside the rect, so a 200 x 50 button gets a 220
  // x 70 frame with a gap of 4 units inside it.
  float out = kRingGap + kRingWidth;
  float x = rect->x - out, y = rect->y - out, w = rect->w + 2 * out, h = rect->h + 2 * out;
  renderer.DrawImage(nullptr, {x, y, w, kRingWidth}, kRingColour);
  renderer.DrawImage(nullptr, {x, y + h - kRingWidth, w, kRingWidth}, kRingColour);
  // The side strips fit between the top and bottom ones, so no corner is drawn twice: a frame 70
  // high has sides of 70 - 12 = 58.
  renderer.DrawImage(nullptr, {x, y + kRingWidth, kRingWidth, h - 2 * kRingWidth}, kRingColour);
  renderer.DrawImage(nullptr, {x + w - kRingWidth, y + kRingWidth, kRingWidth, h - 2 * kRingWidth},
                     kRingColour);
}

Image* Button::Graphic() const {
  // Once a target is set its own Get decides, even when that gives null; the Image on this object
  // stands in only when no target was set.
  if (targetGraphic.Id()) return targetGraphic.Get();
  return ExactComponent<Image>(*Object());
}

void Button::ApplyLook() {
  Image* image = Graphic();
  if (!image) return;
  // The order is the precedence: disabled beats pressed, and pressed beats selected. A button made
  // non-interactable while held therefore looks disabled although pressed_ stays true.
  if (!interactable)
    image->SetButtonLook(disabledColor, disabledSprite);
  else if (pressed_)
    image->SetButtonLook(pressedColor, pressedSprite);
  else if (selected_)
    image->SetButtonLook(selectedColor, selectedSprite);
  else
    image->SetButtonLook(normalColor, "");
}

void Button::Press() {
  if (pressed_ || !IsPressable()) return;
  // Set before the bindings run, so an operation that presses this same button again returns at
  // once instead of recursing.
  pressed_ = true;
  ApplyLook();
  InvokeBindings(onPress, Object()->Path() + " onPress");
}

void Button::Release(bool inside) {
  if (!pressed_) return;
  pressed_ = false;
  ApplyLook();
  // Decided before onRelease runs, since its operations may change the button: one that they
  // switch off still gets its onClick, and one that was not pressable gets none even if they
  // enable it.
  bool click = inside && IsPressable();
  std::string path = Object()->Path();
  InvokeBindings(onRelease, path + " onRelease");
  if (click) InvokeBindings(onClick, path + " onClick");
}

void Button::SetSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  ApplyLook();
}

void Button::OnDisable() {
  // A hidden button lets go without calling anything, as a panel switched off mid-press
  // should not run its game operations; the pointer's later release finds nothing held.
  pressed_ = false;
  selected_ = false;
  ApplyLook();
}

Button::~Button() {
  // A button already told that it is inactive has left the count, so it must not be subtracted a
  // second time.
  if (counted_) --activeCount_;
}

void Button::OnEffectiveActiveChanged(bool active) {
  // Repeated notices of the same state are dropped, which keeps each button's share of the count
  // at zero or one.
  if (active == counted_) return;
  counted_ = active;
  activeCount_ += active ? 1 : -1;
}

void Button::LateUpdate() {
  ApplyLook();  // game code flips `interactable` directly
}

}  // namespace fen::ui

namespace fen {

bool FieldCodec<ui::ButtonBinding>::Read(ui::ButtonBinding& v, const nlohmann::json& j,
                                         LoadContext& ctx, std::string& err) {
  // Cleared first, so null yields an unset binding, which InvokeBinding passes over silently.
  v = {};
  if (j.is_null()) return true;
  if (!j.is_object())
    return err = "expected {\"target\", \"component\", \"operation\"} or null", false;
  // A misspelt key is reported as an error instead of being quietly ignored.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "target" && it.key() != "component" && it.key() != "operation")
      return err = "unknown key \"" + it.key() + "\" in a binding", false;
  if (!j.contains("operation") || !j["operation"].is_string() ||
      j["operation"].get<std::string>().empty())
    return err = "operation: expected an operation name", false;
  v.operation = j["operation"].get<std::string>();
  if (j.contains("component")) {
    if (!j["component"].is_string()) return err = "component: expected a type name", false;
    v.component = j["component"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(v.component);
    // An empty name is accepted and means the same as leaving the component out.
    if (!v.component.empty() && !type)
      return err = "component: unknown component type \"" + v.component + "\"", false;
    if (type && !type->FindOperation(v.operation))
      return err = "operation: " + v.component + " has no operation \"" + v.operation + "\"", false;
  }
  if (!j.contains("target") || !j["target"].is_string())
    return err = "target: expected an object path", false;
  std::string expected = v.component.empty() ? "object with a component that has " + v.operation
                                             : "object with a " + v.component;
  // The callback writes through this pointer, so the binding must stay at the same address until
  // the reference has been resolved.
  Ref<GameObject>* field = &v.target;
  ctx.DeferRef(j["target"].get<std::string>(), expected,
               [field, component = v.component, operation = v.operation](GameObject* o) {
                 *field = o;
                 return component.empty() ? ui::HasAnyReceiver(*o, operation)
                                          : ui::Receiver(*o, component, operation) != nullptr;
               });
  return true;
}

void FieldCodec<ui::ButtonBinding>::WriteTo(const ui::ButtonBinding& v, nlohmann::json& j) {
  // Read turns this null back into an unset binding, so the round trip keeps it.
  if (v.operation.empty() && !v.target.Id()) {
    j = nullptr;
    return;
  }
  j = nlohmann::json::object();
  j["target"] = FieldCodec<Ref<GameObject>>::Write(v.target);
  if (!v.component.empty()) j["component"] = v.component;
  j["operation"] = v.operation;
}

void FieldCodec<ui::ButtonBinding>::Copy(ui::ButtonBinding& d, const ui::ButtonBinding& s,
                                         const CloneMap& map) {
  // The clone map matters to the target alone; the two names are plain text and are copied as they
  // stand.
  FieldCodec<Ref<GameObject>>::Copy(d.target, s.target, map);
  d.component = s.component;
  d.operation = s.operation;
}

}  // namespace fen
