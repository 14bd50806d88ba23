// Keyboard state for the frame, the "Horizontal" axis and the "Jump" button. Events come from
// the live window or a replay; both go through QueueEvent and apply at the frame's input phase.
// Each engine has its own input state; the calls below use the current engine's.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fen {

enum class Key : uint8_t {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Tab,
  Backspace,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

std::string_view KeyName(Key k);
std::optional<Key> KeyFromName(std::string_view name);

// One input event. Interface buttons are pressed and released by object path, so touch,
// mouse and replays press the same buttons.
struct InputEvent {
  enum class Kind : uint8_t { KeyDown, KeyUp, ButtonDown, ButtonUp };
  Kind kind;
  Key key = Key::None;
  std::string path;  // for ButtonDown/ButtonUp
};

// What the keyboard is doing, as of the last input phase, and the events waiting for the next.
struct InputState {
  std::bitset<size_t(Key::Count)> held, down, up;
  std::vector<InputEvent> queue, frameEvents;
  float horizontal = 0;
};

class Input {
 public:
  static bool GetKey(Key k);
  static bool GetKeyDown(Key k);
  static bool GetKeyUp(Key k);
  static bool AnyKeyDown();
  // -1, 0 or 1 from A/D and the arrows (plus what a pad maps onto them).
  static float GetAxisRaw(std::string_view axis);
  // Smoothed toward the raw value at 3 units per second, snapping through 0 on reversal.
  static float GetAxis(std::string_view axis);
  static bool GetButton(std::string_view button);  // "Jump": Space or Up Arrow
  static bool GetButtonDown(std::string_view button);
  static bool GetButtonUp(std::string_view button);

  static void QueueEvent(InputEvent e);
  // The input phase: applies queued events; returns the interface button events of the frame.
  static std::vector<InputEvent> BeginFrame(float unscaledDt);
  // Events applied in the current frame, for recording replays.
  static const std::vector<InputEvent>& FrameEvents();
  static void Reset();
  // The current engine's state; outside any engine, one state for the process.
  static InputState& State();
};

}  // namespace fen
