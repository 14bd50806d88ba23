/*
 * Turns queued input events into per-frame key state, a smoothed horizontal axis and a jump
 * button. QueueEvent only stores events; BeginFrame applies them in order, and the queries then
 * read the result until the next BeginFrame. Held keys carry over from frame to frame, while
 * presses, releases and the raw pad button last for one. The static calls go through State, which
 * picks the InputState to work on.
 */
#include "engine/core/Input.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"

namespace fen {
namespace {

// Indexed by Key, so the order must match the enum exactly. A key added to the enum without a name
// here still compiles and gets an empty name.
constexpr std::array<std::string_view, size_t(Key::Count)> kNames = {"None",        "A",
                                                                     "B",           "C",
                                                                     "D",           "E",
                                                                     "F",           "G",
                                                                     "H",           "I",
                                                                     "J",           "K",
                                                                     "L",           "M",
                                                                     "N",           "O",
                                                                     "P",           "Q",
                                                                     "R",           "S",
                                                                     "T",           "U",
                                                                     "V",           "W",
                                                                     "X",           "Y",
                                                                     "Z",           "Alpha0",
                                                                     "Alpha1",      "Alpha2",
                                                                     "Alpha3",      "Alpha4",
                                                                     "Alpha5",      "Alpha6",
                                                                     "Alpha7",      "Alpha8",
                                                                     "Alpha9",      "Space",
                                                                     "Return",      "Escape",
                                                                     "Tab",         "Backspace",
                                                                     "LeftShift",   "RightShift",
                                                                     "LeftControl", "RightControl",
                                                                     "LeftAlt",     "RightAlt",
                                                                     "UpArrow",     "DownArrow",
                                                                     "LeftArrow",   "RightArrow",
                                                                     "F1",          "F2",
                                                                     "F3",          "F4",
                                                                     "F5",          "F6",
                                                                     "F7",          "F8",
                                                                     "F9",          "F10",
                                                                     "F11",         "F12"};

// Indexed by PadButton, in the order of that enum.
constexpr std::array<std::string_view, size_t(PadButton::Count)> kPadNames = {
    "South",  "East",         "West",          "North",       "Back",
    "Start",  "LeftShoulder", "RightShoulder", "LeftTrigger", "RightTrigger",
    "DpadUp", "DpadDown",     "DpadLeft",      "DpadRight"};

InputState& St() {
  return Input::State();
}
// Opposite directions cancel and doubled keys do not add up: D with Left Arrow gives 0, D with
// Right Arrow gives 1.
float RawHorizontal() {
  const auto& h = St().held;
  float v = 0;
  if (h[size_t(Key::D)] || h[size_t(Key::RightArrow)]) v += 1;
  if (h[size_t(Key::A)] || h[size_t(Key::LeftArrow)]) v -= 1;
  return v;
}
bool IsJump(std::string_view b) {
  return b == "Jump";
}
}  // namespace

std::string_view KeyName(Key k) {
  return size_t(k) < kNames.size() ? kNames[size_t(k)] : "None";
}

// The search starts at 1, so the text "None" gives nullopt just as an unknown name does, and a
// caller can't get Key::None from it.
std::optional<Key> KeyFromName(std::string_view name) {
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == name) return Key(i);
  return std::nullopt;
}

std::string_view PadButtonName(PadButton b) {
  return size_t(b) < kPadNames.size() ? kPadNames[size_t(b)] : "None";
}

// Starts at 0, unlike KeyFromName, because the first pad button is a real one.
std::optional<PadButton> PadButtonFromName(std::string_view name) {
  for (size_t i = 0; i < kPadNames.size(); ++i)
    if (kPadNames[i] == name) return PadButton(i);
  return std::nullopt;
}

InputMap InputMap::Defaults() {
  InputMap m;
  // Each key maps to itself, so MapKey changes nothing until a binding is altered.
  for (size_t k = 0; k < m.keys.size(); ++k) m.keys[k] = Key(k);
  // A button given one key leaves its second place as Key::None. Two buttons may share a key, as
  // East and Start share Escape.
  auto set = [&](PadButton b, Key first, Key second = Key::None) {
    m.pad[size_t(b)] = {first, second};
  };
  set(PadButton::South, Key::Space, Key::Return);
  set(PadButton::East, Key::Escape);
  set(PadButton::West, Key::F);
  set(PadButton::North, Key::X);
  set(PadButton::Start, Key::Escape);
  set(PadButton::RightShoulder, Key::T);
  set(PadButton::LeftShoulder, Key::G);
  set(PadButton::RightTrigger, Key::E);
  set(PadButton::DpadLeft, Key::LeftArrow);
  set(PadButton::DpadRight, Key::RightArrow);
  set(PadButton::DpadUp, Key::UpArrow);
  set(PadButton::DpadDown, Key::DownArrow, Key::S);
  return m;
}

Key InputMap::MapKey(Key physical) const {
  // The range check keeps a value such as Key::Count from indexing past the table; it is returned
  // unchanged.
  if (raw || size_t(physical) >= keys.size()) return physical;
  return keys[size_t(physical)];
}

// The key must be below Key::Count, since indexing a bitset is not range checked. The same holds
// for GetKeyDown and GetKeyUp.
bool Input::GetKey(Key k) {
  return St().held[size_t(k)];
}
bool Input::GetKeyDown(Key k) {
  return St().down[size_t(k)];
}
bool Input::GetKeyUp(Key k) {
  return St().up[size_t(k)];
}
bool Input::AnyKeyDown() {
  return St().down.any();
}

// An axis name other than "Horizontal" reads as 0 and is not reported; GetAxis does the same.
float Input::GetAxisRaw(std::string_view axis) {
  return axis == "Horizontal" ? RawHorizontal() : 0;
}
float Input::GetAxis(std::string_view axis) {
  return axis == "Horizontal" ? St().horizontal : 0;
}

bool Input::GetButton(std::string_view b) {
  return IsJump(b) && (GetKey(Key::Space) || GetKey(Key::UpArrow));
}
bool Input::GetButtonDown(std::string_view b) {
  return IsJump(b) && (GetKeyDown(Key::Space) || GetKeyDown(Key::UpArrow));
}
// Either key counts by itself: letting go of Space reports an up even while Up Arrow keeps
// GetButton true.
bool Input::GetButtonUp(std::string_view b) {
  return IsJump(b) && (GetKeyUp(Key::Space) || GetKeyUp(Key::UpArrow));
}

InputDevice Input::LastDevice() {
  return St().lastDevice;
}
std::optional<PadButton> Input::PadButtonDown() {
  return St().padDown;
}
const InputMap& Input::Map() {
  return St().map;
}
// BeginFrame does not consult the map, so events already queued keep the keys they were queued
// with.
void Input::SetMap(const InputMap& map) {
  St().map = map;
}

void Input::QueueEvent(InputEvent e) {
  St().queue.push_back(std::move(e));
}

// Must run once per frame before game code asks for input: a second call would wipe the presses
// and releases of the first. Takes unscaled time, so the axis keeps moving when game time is
// slowed.
std::vector<InputEvent> Input::BeginFrame(float unscaledDt) {
  InputState& s = St();
  s.down.reset();
  s.up.reset();
  s.frameEvents.clear();
  s.padDown.reset();
  std::vector<InputEvent> buttons;
  for (auto& e : s.queue) {
    size_t k = size_t(e.key);
    switch (e.kind) {
      case InputEvent::Kind::KeyDown:
        // The continue goes to the next queued event, so a rejected one reaches neither the key
        // state nor frameEvents. Index 0 is Key::None.
        if (k == 0 || k >= size_t(Key::Count)) continue;
        // Only a change from released to held counts as a press, so repeated KeyDown events for a
        // held key do not fire again. A KeyDown and KeyUp in one batch set both down and up and
        // leave held false, so a quick tap is still seen.
        if (!s.held[k]) s.down[k] = true;
        s.held[k] = true;
        s.lastDevice = InputDevice::Keys;
        break;
      case InputEvent::Kind::KeyUp:
        if (k == 0 || k >= size_t(Key::Count)) continue;
        // A release of a key that was not held, for instance after Reset, sets no up flag.
        if (s.held[k]) s.up[k] = true;
        s.held[k] = false;
        break;
      case InputEvent::Kind::Touch:
        s.lastDevice = InputDevice::Touch;
        break;
      case InputEvent::Kind::PadDown:
        if (size_t(e.pad) >= size_t(PadButton::Count)) continue;
        // With several raw pad presses in one frame the last one wins.
        s.padDown = e.pad;
        s.lastDevice = InputDevice::Keys;
        break;
      default:
        // Interface button events are copied here because the original is moved into frameEvents
        // below. They leave lastDevice as it was.
        buttons.push_back(e);
        break;
    }
    s.frameEvents.push_back(std::move(e));
  }
  s.queue.clear();
  // Read after the queue is applied, so the axis already reacts to this frame's keys.
  float target = RawHorizontal();
  // On reversal the axis drops to 0 before it takes its step. Going right at 0.6 with left now
  // held and a frame of 0.1 seconds, it becomes 0 and then -0.3.
  if (target != 0 && s.horizontal != 0 && (target > 0) != (s.horizontal > 0)) s.horizontal = 0;
  float step = 3.0f * unscaledDt;
  // Within one step the axis lands exactly on the target; otherwise it would overshoot and jitter
  // around it.
  if (std::fabs(target - s.horizontal) <= step)
    s.horizontal = target;
  else
    s.horizontal += target > s.horizontal ? step : -step;
  return buttons;
}

const std::vector<InputEvent>& Input::FrameEvents() {
  return St().frameEvents;
}

// Besides held keys this drops events still waiting in the queue, the smoothed axis and the last
// device.
void Input::Reset() {
  InputMap map = St().map;  // the player's bindings outlive a reset of what is held
  St() = InputState{};
  St().map = map;
}

// The fallback state is created on first use and is separate from that of an engine, so keys held
// in one do not show in the other.
InputState& Input::State() {
  if (Engine* e = Engine::Current()) return e->GetInput();
  static InputState detached;
  return detached;
}

}  // namespace fen
