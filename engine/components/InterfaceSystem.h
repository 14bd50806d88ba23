// The interface's part of the frame. Pointers (mouse and touch, from PointerInput) are hit
// tested against the canvases and captured by the button they went down on; what they do is
// queued as ButtonDown/ButtonUp input events by the button's object path, and those events,
// whether live or from a replay, press and release the buttons at the frame's input phase.
// The first navigable button is selected whenever none is (a panel opened or closed); the
// keyboard moves the selection with the arrows, presses the selected one with
// Return or Space (released on key up) and calls the topmost canvas's cancelTarget on
// Escape; keys are replayed as keys, so this part acts on key state after LateUpdate.
// Everything here is layout maths: no renderer needed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace fen {

namespace ui {
class Button;
}

class InterfaceSystem final : public EngineSystem {
 public:
  // Ends the path of a ButtonUp for a pointer that left the button: it releases, no click.
  static constexpr std::string_view kOffSuffix = "#off";

  InterfaceSystem() = default;
  ~InterfaceSystem() override;
  static InterfaceSystem* Current();

  void OnAttach(Engine& engine) override;
  void OnDetach() override;
  void OnSceneLoaded() override;
  void OnInputEvents(const std::vector<InputEvent>& events) override;
  void AfterUpdate() override;

  // Pointers in logical units. A pointer presses the button it goes down on and holds it
  // until it is let go or slides off; a button held by several pointers is released by the
  // last one.
  void PointerDown(int pointerId, Vec2 at);
  void PointerMove(int pointerId, Vec2 at);
  void PointerUp(int pointerId, Vec2 at);
  void CancelPointers();

  // The topmost object under `at` that catches pointers (an Image or Text marked
  // raycastTarget, or a Button), or null.
  GameObject* HitTest(Vec2 at) const;
  bool Reachable(ui::Button* button) const;
  // The button a pointer going down at `at` would press: the one the topmost hit belongs to,
  // when it is pressable.
  ui::Button* ButtonAt(Vec2 at) const;

  // The path events name a button by: its object path, with "[i]" after a name that several
  // siblings share (the i-th of them, from 0), so that copies of one template are told apart.
  std::string EventPath(const GameObject& object) const;
  GameObject* FindByEventPath(std::string_view path) const;

  // The selected navigable button, or null when none is (or it can no longer be pressed).
  ui::Button* Selected() const;
  void Select(ui::Button* button);

 private:
  struct Hold {
    int pointer;
    std::string path;
    Ref<ui::Button> button;
  };
  struct Hit {
    GameObject* object = nullptr;
    ui::Button* button = nullptr;
  };
  struct Candidate {
    ui::Button* button;
    Vec2 centre;
  };

  Hit FindHit(Vec2 at) const;
  bool Over(const ui::Button* button, Vec2 at) const;
  void LetGo(int pointerId, bool inside);
  void ApplyButtonEvent(const InputEvent& event);
  std::vector<Candidate> Candidates() const;  // the buttons the keyboard may reach now
  void SelectFirst();
  void Navigate(Vec2 direction);
  void SubmitKeys();
  void Cancel();

  Scene* scene_ = nullptr;
  std::vector<Hold> holds_;
  Ref<ui::Button> selected_;
  Ref<ui::Button> submitHeld_;
  Key submitKey_ = Key::None;
};

}  // namespace fen
