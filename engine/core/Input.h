// Keyboard state for the frame, the "Horizontal" axis and the "Jump" button. Events come from
// the live window or a replay; both go through QueueEvent and apply at the frame's input phase.
// Each engine has its own input state; the calls below use the current engine's.
#pragma once

#include <array>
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

// Gamepad buttons by position (south is A on an Xbox pad, cross on a PlayStation one).
enum class PadButton : uint8_t {
  South,
  East,
  West,
  North,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  LeftTrigger,
  RightTrigger,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};
std::string_view PadButtonName(PadButton b);
std::optional<PadButton> PadButtonFromName(std::string_view name);

// Where the last input came from: keys (keyboard or gamepad) or a finger on the screen. The
// mouse leaves it as it was.
enum class InputDevice : uint8_t { None, Keys, Touch };

// What the game sees for each key pressed and each pad button, so players can move actions to
// other keys. The window applies it before queueing, so replays hold what the game saw and play
// back the same whatever the bindings are then.
struct InputMap {
  static constexpr size_t kPadKeys = 2;  // a pad button may stand for a menu key and an action
  std::array<Key, size_t(Key::Count)> keys{};
  std::array<std::array<Key, kPadKeys>, size_t(PadButton::Count)> pad{};
  // While the game waits for a key to bind: keys pass untranslated and pad buttons arrive as
  // PadDown events instead of keys.
  bool raw = false;

  // Every key itself; the pad as docs/controls.md lists it.
  static InputMap Defaults();
  Key MapKey(Key physical) const;
};

// One input event. Interface buttons are pressed and released by object path, so touch,
// mouse and replays press the same buttons.
struct InputEvent {
  // Touch: a finger went down on the screen. PadDown: a pad button while the map is raw.
  enum class Kind : uint8_t { KeyDown, KeyUp, ButtonDown, ButtonUp, Touch, PadDown };
  Kind kind;
  Key key = Key::None;
  std::string path;                  // for ButtonDown/ButtonUp
  PadButton pad = PadButton::Count;  // for PadDown
};

// What the keyboard is doing, as of the last input phase, and the events waiting for the next.
struct InputState {
  std::bitset<size_t(Key::Count)> held, down, up;
  std::vector<InputEvent> queue, frameEvents;
  float horizontal = 0;
  InputDevice lastDevice = InputDevice::None;
  std::optional<PadButton> padDown;  // this frame's raw pad button, if any
  InputMap map = InputMap::Defaults();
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

  static InputDevice LastDevice();
  // A raw pad button pressed this frame (only while the map is raw).
  static std::optional<PadButton> PadButtonDown();
  static const InputMap& Map();
  static void SetMap(const InputMap& map);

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
