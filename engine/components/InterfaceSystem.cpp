#include "engine/components/InterfaceSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/components/Button.h"
#include "engine/components/Canvas.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/Image.h"
#include "engine/components/RectTransform.h"
#include "engine/components/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen {
namespace {

InterfaceSystem*& CurrentInterface() {
  static InterfaceSystem* s = nullptr;
  return s;
}

using ui::Button;
using ui::LayoutBox;
using ui::RectTransform;

// What the walks need of an element, found in one pass over its components.
struct Parts {
  ui::Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
  Button* button = nullptr;
  bool catchesPointers = false;  // an enabled raycast-target image or text, or a button
};

Parts PartsOf(const GameObject& o) {
  static const TypeInfo* const canvasType = TypeRegistry::Get().Find(typeid(ui::Canvas));
  static const TypeInfo* const rectType = TypeRegistry::Get().Find(typeid(RectTransform));
  static const TypeInfo* const buttonType = TypeRegistry::Get().Find(typeid(Button));
  static const TypeInfo* const imageType = TypeRegistry::Get().Find(typeid(ui::Image));
  static const TypeInfo* const textType = TypeRegistry::Get().Find(typeid(ui::Text));
  Parts parts;
  for (const auto& c : o.Components()) {
    const TypeInfo* type = c->Type();
    if (!type) continue;  // an unregistered component is none of these
    Component* comp = c.get();
    if (type == rectType && !parts.rect) {
      parts.rect = static_cast<RectTransform*>(comp);
    } else if (type == canvasType && !parts.canvas) {
      parts.canvas = static_cast<ui::Canvas*>(comp);
    } else if (type == buttonType && !parts.button) {
      parts.button = static_cast<Button*>(comp);
      parts.catchesPointers |= comp->Enabled();
    } else if (type == imageType) {
      parts.catchesPointers |= comp->Enabled() && static_cast<ui::Image*>(comp)->raycastTarget;
    } else if (type == textType) {
      parts.catchesPointers |= comp->Enabled() && static_cast<ui::Text*>(comp)->raycastTarget;
    }
  }
  return parts;
}

// Visits every laid-out object of the enabled canvases in drawing order (the hierarchy,
// parents first), with its parts, its box and the button it belongs to (its own or an
// ancestor's).
template <class Visit>
void WalkObject(GameObject& o, const LayoutBox* parentBox, Button* enclosing, Visit& visit) {
  if (!o.ActiveInHierarchy()) return;
  Parts parts = PartsOf(o);
  LayoutBox box;
  const LayoutBox* mine = nullptr;
  if (parts.canvas) {
    if (parts.canvas->Enabled()) {
      box = RectTransform::CanvasBox();
      mine = &box;
    }
    enclosing = nullptr;
  } else if (parentBox) {
    box = RectTransform::ChildBox(*parentBox, o, parts.rect);
    mine = &box;
  }
  if (mine) {
    if (parts.button) enclosing = parts.button;
    visit(o, parts, *mine, enclosing);
  }
  for (Transform* child : o.transform().Children())
    WalkObject(child->gameObject(), mine, mine ? enclosing : nullptr, visit);
}

template <class Visit>
void WalkCanvases(const Scene& scene, Visit&& visit) {
  for (GameObject* root : scene.Roots()) WalkObject(*root, nullptr, nullptr, visit);
}

Vec2 Centre(const Rect& r) {
  return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

}  // namespace

InterfaceSystem::~InterfaceSystem() {
  if (CurrentInterface() == this) CurrentInterface() = nullptr;
}

InterfaceSystem* InterfaceSystem::Current() {
  return CurrentSystem(CurrentInterface());
}

void InterfaceSystem::OnAttach(Engine& engine) {
  // Scene files name the widgets without any code referring to them: keep them registered
  // in any program that has this system.
  static const void* volatile widgets[] = {
      reinterpret_cast<const void*>(&LinkCanvas), reinterpret_cast<const void*>(&LinkRectTransform),
      reinterpret_cast<const void*>(&LinkText), reinterpret_cast<const void*>(&LinkImage),
      reinterpret_cast<const void*>(&LinkButton)};
  (void)widgets;
  scene_ = &engine.GetScene();
  CurrentInterface() = this;
}

void InterfaceSystem::OnDetach() {
  if (CurrentInterface() == this) CurrentInterface() = nullptr;
  scene_ = nullptr;
}

void InterfaceSystem::OnSceneLoaded() {
  // The buttons held or selected belonged to the scene that went.
  holds_.clear();
  selected_ = nullptr;
  submitHeld_ = nullptr;
}

// ---- hit tests ----

InterfaceSystem::Hit InterfaceSystem::FindHit(Vec2 at) const {
  Hit hit;
  if (!scene_) return hit;
  WalkCanvases(*scene_,
               [&](GameObject& o, const Parts& parts, const LayoutBox& box, Button* button) {
                 // Later in the walk is drawn later, so on top: the last hit wins.
                 if (parts.catchesPointers && box.ViewRect().Contains(at)) hit = {&o, button};
               });
  return hit;
}

GameObject* InterfaceSystem::HitTest(Vec2 at) const {
  return FindHit(at).object;
}

Button* InterfaceSystem::ButtonAt(Vec2 at) const {
  Button* button = FindHit(at).button;
  return button && button->IsPressable() ? button : nullptr;
}

bool InterfaceSystem::Over(const Button* button, Vec2 at) const {
  if (!button || !button->Object()->ActiveInHierarchy()) return false;
  std::optional<Rect> rect = RectTransform::ViewRectOf(*button->Object());
  return rect && rect->Contains(at);
}

// ---- pointers ----

void InterfaceSystem::PointerDown(int pointerId, Vec2 at) {
  LetGo(pointerId, false);  // a second down without an up: the first hold ends
  Button* button = ButtonAt(at);
  if (!button) return;
  std::string path = EventPath(*button->Object());
  bool heldAlready =
      std::any_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.path == path; });
  holds_.push_back({pointerId, path, button});
  if (!heldAlready) Input::QueueEvent({InputEvent::Kind::ButtonDown, Key::None, path});
}

void InterfaceSystem::PointerMove(int pointerId, Vec2 at) {
  auto it = std::find_if(holds_.begin(), holds_.end(),
                         [&](const Hold& h) { return h.pointer == pointerId; });
  if (it == holds_.end() || Over(it->button.Get(), at)) return;
  LetGo(pointerId, false);  // slid off
}

void InterfaceSystem::PointerUp(int pointerId, Vec2 at) {
  auto it = std::find_if(holds_.begin(), holds_.end(),
                         [&](const Hold& h) { return h.pointer == pointerId; });
  if (it == holds_.end()) return;
  LetGo(pointerId, Over(it->button.Get(), at));
}

void InterfaceSystem::CancelPointers() {
  while (!holds_.empty()) LetGo(holds_.front().pointer, false);
}

void InterfaceSystem::LetGo(int pointerId, bool inside) {
  auto it = std::find_if(holds_.begin(), holds_.end(),
                         [&](const Hold& h) { return h.pointer == pointerId; });
  if (it == holds_.end()) return;
  std::string path = std::move(it->path);
  holds_.erase(it);
  bool stillHeld =
      std::any_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.path == path; });
  if (stillHeld) return;
  if (!inside) path += kOffSuffix;
  Input::QueueEvent({InputEvent::Kind::ButtonUp, Key::None, std::move(path)});
}

// ---- paths ----

namespace {

std::vector<GameObject*> SiblingsOf(const Scene& scene, const GameObject& o) {
  if (const Transform* parent = o.transform().Parent()) {
    std::vector<GameObject*> out;
    for (Transform* t : parent->Children()) out.push_back(&t->gameObject());
    return out;
  }
  return scene.Roots();
}

// "Name" or "Name[i]" among `candidates`; a name that really ends in "[i]" wins.
GameObject* PickSegment(const std::vector<GameObject*>& candidates, std::string_view segment) {
  for (GameObject* o : candidates)
    if (o->name == segment) return o;
  size_t open = segment.rfind('[');
  if (open == std::string_view::npos || segment.size() < open + 3 || segment.back() != ']')
    return nullptr;
  std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
  size_t index = 0;
  for (char d : digits) {
    if (d < '0' || d > '9' || index > 100000) return nullptr;
    index = index * 10 + size_t(d - '0');
  }
  std::string_view name = segment.substr(0, open);
  for (GameObject* o : candidates)
    if (o->name == name && index-- == 0) return o;
  return nullptr;
}

}  // namespace

std::string InterfaceSystem::EventPath(const GameObject& object) const {
  std::string path;
  for (const GameObject* o = &object; o;
       o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr) {
    std::string segment = "/" + o->name;
    if (scene_) {
      int index = 0, same = 0;
      bool reached = false;
      for (GameObject* s : SiblingsOf(*scene_, *o)) {
        if (s->name != o->name) continue;
        if (s == o) reached = true;
        if (!reached) ++index;
        ++same;
      }
      if (same > 1) segment += "[" + std::to_string(index) + "]";
    }
    path = segment + path;
  }
  return path;
}

GameObject* InterfaceSystem::FindByEventPath(std::string_view path) const {
  if (!scene_ || path.size() < 2 || path[0] != '/') return nullptr;
  std::vector<GameObject*> candidates = scene_->Roots();
  GameObject* found = nullptr;
  while (!path.empty()) {
    path.remove_prefix(1);  // the '/'
    size_t slash = path.find('/');
    found = PickSegment(candidates, path.substr(0, slash));
    if (!found) return nullptr;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash);
    if (!path.empty()) {
      candidates.clear();
      for (Transform* t : found->transform().Children()) candidates.push_back(&t->gameObject());
    }
  }
  return found;
}

// ---- the frame's button events ----

void InterfaceSystem::OnInputEvents(const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events)
    if (e.kind == InputEvent::Kind::ButtonDown || e.kind == InputEvent::Kind::ButtonUp)
      ApplyButtonEvent(e);
}

void InterfaceSystem::ApplyButtonEvent(const InputEvent& event) {
  std::string_view path = event.path;
  bool off = path.size() > kOffSuffix.size() && path.ends_with(kOffSuffix);
  if (off) path.remove_suffix(kOffSuffix.size());
  GameObject* object = FindByEventPath(path);
  Button* button = object ? object->GetComponent<Button>() : nullptr;
  bool down = event.kind == InputEvent::Kind::ButtonDown;
  if (!button) {
    // A release may follow its button out of the scene; a press names a button or is wrong.
    if (down) Log::Error("buttonDown " + std::string(path) + ": no interface button there");
    return;
  }
  if (down)
    button->Press();
  else
    button->Release(!off);
}

// ---- keyboard ----

// A button the keyboard may reach: one a pointer at its centre would press, so buttons under
// an open panel (help, a pop-up) are out of reach as they are for touch.
bool InterfaceSystem::Reachable(Button* button) const {
  if (!button || !button->navigable || !button->IsPressable()) return false;
  std::optional<Rect> rect = RectTransform::ViewRectOf(*button->Object());
  return rect && ButtonAt(Centre(*rect)) == button;
}

Button* InterfaceSystem::Selected() const {
  Button* button = selected_.Get();
  // A button hidden since it was selected has dropped its selection (Button::OnDisable).
  return button && button->IsSelected() && Reachable(button) ? button : nullptr;
}

void InterfaceSystem::Select(Button* button) {
  if (Button* old = selected_.Get(); old && old != button) old->SetSelected(false);
  selected_ = button;
  if (button) button->SetSelected(true);
}

void InterfaceSystem::AfterUpdate() {
  if (!scene_) return;
  static constexpr struct {
    Key key;
    Vec2 direction;  // logical units: y grows down
  } kArrows[] = {{Key::UpArrow, {0, -1}},
                 {Key::DownArrow, {0, 1}},
                 {Key::LeftArrow, {-1, 0}},
                 {Key::RightArrow, {1, 0}}};
  // A panel that opens (or one that is back when another closes) starts with its first
  // button selected, so the first Return presses something. A level without an active
  // button (a crowd of thousands of objects) is not walked for one every frame.
  if (!Selected() && Button::AnyActive()) SelectFirst();
  for (const auto& arrow : kArrows)
    if (Input::GetKeyDown(arrow.key)) {
      Navigate(arrow.direction);
      break;
    }
  SubmitKeys();
  if (Input::GetKeyDown(Key::Escape)) Cancel();
}

std::vector<InterfaceSystem::Candidate> InterfaceSystem::Candidates() const {
  std::vector<Candidate> candidates;
  WalkCanvases(*scene_, [&](GameObject&, const Parts& parts, const LayoutBox& box, Button*) {
    if (Button* b = parts.button; b && Reachable(b))
      candidates.push_back({b, Centre(box.ViewRect())});
  });
  return candidates;
}

// The first in the hierarchy: the order a panel's author lists its buttons in.
void InterfaceSystem::SelectFirst() {
  std::vector<Candidate> candidates = Candidates();
  if (!candidates.empty()) Select(candidates.front().button);
}

void InterfaceSystem::Navigate(Vec2 direction) {
  std::vector<Candidate> candidates = Candidates();
  if (candidates.empty()) return;
  Button* current = Selected();
  auto from = std::find_if(candidates.begin(), candidates.end(),
                           [&](const Candidate& c) { return c.button == current; });
  if (from == candidates.end()) {
    Select(candidates.front().button);  // the first arrow picks a starting point
    return;
  }
  // Nearest in the direction: along / distance², which favours buttons straight ahead.
  Button* best = nullptr;
  float bestScore = 0;
  for (const Candidate& c : candidates) {
    Vec2 v = c.centre - from->centre;
    float along = Vec2::Dot(v, direction);
    if (c.button == current || along <= 0) continue;
    float score = along / v.SqrLength();
    if (score > bestScore) best = c.button, bestScore = score;
  }
  if (best) Select(best);
}

void InterfaceSystem::SubmitKeys() {
  Button* held = submitHeld_.Get();
  if (!held) {
    for (Key key : {Key::Return, Key::Space}) {
      if (!Input::GetKeyDown(key)) continue;
      if ((held = Selected())) {
        submitHeld_ = held;
        submitKey_ = key;
        held->Press();
      }
      break;
    }
  }
  if (held && Input::GetKeyUp(submitKey_)) {
    submitHeld_ = nullptr;
    held->Release(true);
  }
}

void InterfaceSystem::Cancel() {
  ui::Canvas* top = nullptr;
  WalkCanvases(*scene_, [&](GameObject&, const Parts& parts, const LayoutBox&, Button*) {
    if (ui::Canvas* canvas = parts.canvas;
        canvas && canvas->Enabled() && !canvas->cancelTarget.operation.empty())
      top = canvas;
  });
  if (top) ui::InvokeBinding(top->cancelTarget, top->Object()->Path() + " cancelTarget");
}

}  // namespace fen
