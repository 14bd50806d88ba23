#include "engine/components/WindowFrontend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/base/Log.h"
#include "engine/components/Application.h"
#include "engine/components/PointerInput.h"
#include "engine/components/RenderEngine.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Renderer.h"

namespace fen {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

double Seconds() {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}
// Stick travel (of 32767) that presses a direction, and the lower travel that lets it go again,
// so a stick resting near the threshold does not chatter. Up also jumps, so it wants more.
constexpr int kStickPressX = 16384, kStickReleaseX = 11500;
constexpr int kStickPressY = 24500, kStickReleaseY = 16384;

struct KeyMapping {
  SDL_Keycode sdl;
  Key key;
};

constexpr KeyMapping kKeys[] = {
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},
    {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
    {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6},
    {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},
    {SDLK_F10, Key::F10},
    {SDLK_F11, Key::F11},
    {SDLK_F12, Key::F12},
};

// Keycodes rather than scancodes: the letter printed on the key is the one the help names.
Key KeyOf(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return Key(int(Key::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return Key(int(Key::Alpha0) + (sym - SDLK_0));
  for (const KeyMapping& m : kKeys)
    if (m.sdl == sym) return m.key;
  return Key::None;
}

struct PadMapping {
  SDL_GameControllerButton sdl;
  PadButton button;
};

// What each pad button stands for comes from the input map (docs/controls.md).
constexpr PadMapping kPadTable[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
};

bool IsHat(int button) {
  return button >= SDL_CONTROLLER_BUTTON_DPAD_UP && button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
}

uint32_t Bit(int slot, uint32_t kind) {
  return 1u << (kind == 0 ? 0 : slot * 3 + kind);
}

// -1, 0 or 1 for a stick axis, with a release threshold below the press threshold.
int StickDirection(int held, int value, int press, int release) {
  if (held != 0 && value * held >= release) return held;
  if (value >= press) return 1;
  if (value <= -press) return -1;
  return 0;
}

// Without XDG_RUNTIME_DIR no Wayland socket can be found, and libwayland says so on stderr
// in a line of its own before SDL moves on. Leaving Wayland out keeps a missing display to the
// one line the game prints.
void SkipImpossibleWayland() {
#ifdef __linux__
  auto unset = [](const char* name) {
    const char* v = std::getenv(name);
    return !v || !*v;
  };
  if (unset("SDL_VIDEODRIVER") && unset("WAYLAND_DISPLAY") && unset("XDG_RUNTIME_DIR"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
}

}  // namespace

std::unique_ptr<Frontend> WindowFrontend::Create(Engine& engine, const ProgramOptions& options,
                                                 std::string& error) {
  WindowOptions window;
  if (options.renderer == "software") window.renderer = RendererChoice::Software;
  if (options.renderer == "gpu") window.renderer = RendererChoice::Gpu;
  std::unique_ptr<WindowFrontend> frontend =
      options.headless ? OpenOffscreen(engine) : OpenWindow(engine, window);
  if (!frontend) {
    if (options.headless) error = "cannot make the offscreen target for the screenshot";
    return nullptr;
  }
  frontend->SetDebugOverlay(options.debug);
  return frontend;
}

std::unique_ptr<WindowFrontend> WindowFrontend::OpenWindow(Engine& engine,
                                                           const WindowOptions& options) {
  SkipImpossibleWayland();
  std::unique_ptr<Renderer> renderer = Renderer::CreateWindowed(options);
  if (!renderer) return nullptr;
  return std::unique_ptr<WindowFrontend>(new WindowFrontend(engine, std::move(renderer), true));
}

std::unique_ptr<WindowFrontend> WindowFrontend::OpenOffscreen(Engine& engine, int width,
                                                              int height) {
  std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(width, height);
  if (!renderer) return nullptr;
  return std::unique_ptr<WindowFrontend>(new WindowFrontend(engine, std::move(renderer), false));
}

WindowFrontend::WindowFrontend(Engine& engine, std::unique_ptr<Renderer> renderer, bool windowed)
    : engine_(engine), renderer_(std::move(renderer)), windowed_(windowed) {
  pointers_ = {PointerInput::Down, PointerInput::Move, PointerInput::Up, PointerInput::CancelAll};
  if (windowed_) {
    // Pads are a bonus: without the subsystem the keyboard and touch still work.
    padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!padsStarted_) Log::Info(std::string("gamepads: ") + SDL_GetError() + "; keyboard only");
  }
  Attach();
}

WindowFrontend::~WindowFrontend() {
  if (windowed_ && times_.Frames() > 0) Log::Info("window: " + times_.Summary());
  if (attached_ && RenderEngine::Current() == attached_) attached_->SetRenderer(nullptr);
  for (auto& [id, pad] : pads_)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  pads_.clear();
  if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  renderer_.reset();
}

// The engine's systems may be installed after the window opens (the window goes first so that
// a missing display is reported before anything else starts).
void WindowFrontend::Attach() {
  if (attached_) return;
  attached_ = engine_.GetSystem<RenderEngine>();
  if (!attached_) return;
  attached_->SetRenderer(renderer_.get());
  attached_->Overlay().SetVisible(debugWanted_);
}

void WindowFrontend::SetDebugOverlay(bool shown) {
  debugWanted_ = shown;
  if (attached_) attached_->Overlay().SetVisible(shown);
}

bool WindowFrontend::PollEvents() {
  Attach();
  if (!windowed_) return true;
  // The finished frame waits for its tick and is shown on it, as with vsync: frames reach the
  // screen an even 1/60 s apart however long each took to make.
  times_.WorkDone(Seconds());
  Pace();
  Present();
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (!HandleEvent(event)) return false;
  times_.WorkStarted(Seconds());
  return true;
}

// The last frame is presented when the next one is about to be made, so a screenshot taken
// after the loop still finds it in the back buffer.
void WindowFrontend::Present() {
  if (renderer_->FrameCount() == presentedFrame_) return;
  double started = Seconds();
  renderer_->Present();
  presentedFrame_ = renderer_->FrameCount();
  times_.Presented(started, Seconds());
  if (attached_) attached_->Overlay().SetWorkSeconds(times_.LastWork());
}

// Game time advances a fixed 1/60 s per frame, so the loop must not outrun the wall clock
// where vsync is missing or faster. This clock paces frames; it never reaches the game.
void WindowFrontend::Pace() {
  uint64_t frequency = SDL_GetPerformanceFrequency();
  uint64_t period = uint64_t(double(frequency) * kFrameSeconds);
  uint64_t now = SDL_GetPerformanceCounter();
  if (nextTick_ == 0 || now > nextTick_ + period) nextTick_ = now;  // first frame, or behind
  // Sleep to just before the tick, then wait out the rest, so frames leave at an even 1/60 s
  // rather than 16 or 18 ms apart. How early to wake is learnt from how late sleeps wake here
  // (a tenth of a millisecond on Linux, several on some systems): the busy wait that covers
  // it costs power, so it is kept as short as this machine allows.
  double margin = std::clamp(sleepLate_ * 1.5 + 1e-4, 1e-4, 4e-3);
  uint64_t wake = nextTick_ - std::min(nextTick_, uint64_t(margin * double(frequency)));
  if (now < wake) {
    std::this_thread::sleep_for(
        std::chrono::nanoseconds(int64_t(double(wake - now) * 1e9 / double(frequency))));
    uint64_t woke = SDL_GetPerformanceCounter();
    double late = woke > wake ? double(woke - wake) / double(frequency) : 0;
    // Up at once, down slowly: one late wake-up costs a late frame, a long wait only power.
    sleepLate_ = late > sleepLate_ ? late : sleepLate_ * 0.98 + late * 0.02;
  }
  while (SDL_GetPerformanceCounter() < nextTick_) {
  }
  nextTick_ += period;
}

bool WindowFrontend::SaveScreenshot(const std::string& path) {
  if (renderer_->FrameCount() == 0) {
    Log::Error(path + ": no frame has been drawn to save");
    return false;
  }
  return renderer_->SavePng(path);
}

void WindowFrontend::Press(Key key, uint32_t source) {
  if (key == Key::None) return;
  uint32_t& holders = holders_[size_t(key)];
  if (holders == 0) Input::QueueEvent({InputEvent::Kind::KeyDown, key, {}});
  holders |= source;
}

void WindowFrontend::Release(Key key, uint32_t source) {
  if (key == Key::None) return;
  uint32_t& holders = holders_[size_t(key)];
  if (!(holders & source)) return;
  holders &= ~source;
  if (holders == 0) Input::QueueEvent({InputEvent::Kind::KeyUp, key, {}});
}

void WindowFrontend::ReleaseSources(uint32_t mask) {
  for (size_t k = 0; k < holders_.size(); ++k) {
    if (!(holders_[k] & mask)) continue;
    holders_[k] &= ~mask;
    if (holders_[k] == 0) Input::QueueEvent({InputEvent::Kind::KeyUp, Key(k), {}});
  }
}

bool WindowFrontend::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) OnFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) OnFocus(true);
      break;
    // Phones send the app to the background without a focus event.
    case SDL_APP_WILLENTERBACKGROUND:
      OnFocus(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      OnFocus(true);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      OnKey(event);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      OnPadAdded(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      OnPadRemoved(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      OnPadButton(event.cbutton.which, event.cbutton.button,
                  event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      OnPadAxis(event.caxis.which, event.caxis.axis, event.caxis.value);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      OnMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      OnFinger(event);
      break;
    default:
      break;
  }
  return true;
}

void WindowFrontend::OnKey(const SDL_Event& event) {
  bool down = event.type == SDL_KEYDOWN;
  if (down && event.key.repeat) return;
  Key key = KeyOf(event.key.keysym.sym);
  // The window's own keys stay out of the game's input.
  if (key == Key::F11 || key == Key::F3) {
    if (!down) return;
    if (key == Key::F11) renderer_->ToggleFullscreen();
    if (key == Key::F3 && attached_) attached_->Overlay().Toggle();
    return;
  }
  if (key == Key::None) return;
  // A key goes up as what it went down as, even if the bindings changed in between.
  Key& seen = keyPressedAs_[size_t(key)];
  if (down) {
    Release(seen, Bit(0, kKeyboard));
    seen = Input::Map().MapKey(key);
    Press(seen, Bit(0, kKeyboard));
  } else {
    Release(seen, Bit(0, kKeyboard));
    seen = Key::None;
  }
}

void WindowFrontend::OnFocus(bool focused) {
  if (!focused) {
    // Keys and fingers lifted while another window has the focus never reach us.
    ReleaseSources(~0u);
    mouseDown_ = false;
    fingers_.clear();
    if (pointers_.cancelAll) pointers_.cancelAll();
  }
  Application::NotifyFocus(focused);
}

void WindowFrontend::OnPadAdded(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Error(std::string("gamepad ") + std::to_string(deviceIndex) + ": " + SDL_GetError());
    return;
  }
  int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (Pad* pad = PadOf(instance)) {
    if (pad->controller)
      SDL_GameControllerClose(controller);  // already open
    else
      pad->controller = controller;
    return;
  }
  SDL_GameControllerClose(controller);  // no free slot
}

// Pads are known by SDL's instance id. One that sends events before it was announced (or in
// tests) is taken in as it comes.
WindowFrontend::Pad* WindowFrontend::PadOf(int32_t instance) {
  if (auto it = pads_.find(instance); it != pads_.end()) return &it->second;
  for (int slot = 0; slot < kMaxPads; ++slot) {
    bool taken = std::any_of(pads_.begin(), pads_.end(),
                             [&](const auto& p) { return p.second.slot == slot; });
    if (taken) continue;
    Pad& pad = pads_[instance];
    pad.slot = slot;
    return &pad;
  }
  return nullptr;
}

void WindowFrontend::OnPadRemoved(int32_t instance) {
  auto it = pads_.find(instance);
  if (it == pads_.end()) return;
  int slot = it->second.slot;
  ReleaseSources(Bit(slot, kPadStick) | Bit(slot, kPadHat) | Bit(slot, kPadButtons));
  if (it->second.controller) SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
}

void WindowFrontend::OnPadButton(int32_t instance, int button, bool down) {
  Pad* pad = PadOf(instance);
  if (!pad) return;
  for (const PadMapping& m : kPadTable)
    if (m.sdl == button) PadPress(*pad, m.button, down, IsHat(button) ? kPadHat : kPadButtons);
}

void WindowFrontend::PadPress(Pad& pad, PadButton button, bool down, uint32_t kind) {
  uint32_t source = Bit(pad.slot, kind);
  auto& pressed = pad.pressedAs[size_t(button)];
  for (Key& key : pressed) Release(key, source);
  pressed = {};
  if (!down) return;
  const InputMap& map = Input::Map();
  if (map.raw) {
    Input::QueueEvent({InputEvent::Kind::PadDown, Key::None, {}, button});
    return;
  }
  pressed = map.pad[size_t(button)];
  for (Key key : pressed) Press(key, source);
}

void WindowFrontend::OnPadAxis(int32_t instance, int axis, int value) {
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return OnPadTrigger(instance, value, true);
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return OnPadTrigger(instance, value, false);
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  Pad* pad = PadOf(instance);
  if (!pad) return;
  uint32_t source = Bit(pad->slot, kPadStick);
  bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
  int& held = horizontal ? pad->stickX : pad->stickY;
  int now = horizontal ? StickDirection(held, value, kStickPressX, kStickReleaseX)
                       : StickDirection(held, value, kStickPressY, kStickReleaseY);
  if (now == held) return;
  // SDL's stick y grows downwards.
  auto keysOf = [&](int direction) -> std::array<Key, 2> {
    if (direction == 0) return {Key::None, Key::None};
    if (horizontal) return {direction < 0 ? Key::LeftArrow : Key::RightArrow, Key::None};
    return direction < 0 ? std::array<Key, 2>{Key::UpArrow, Key::None}
                         : std::array<Key, 2>{Key::DownArrow, Key::S};
  };
  for (Key key : keysOf(held)) Release(key, source);
  for (Key key : keysOf(now)) Press(key, source);
  held = now;
}

// A trigger is a button with the same press and release points as the stick, so a trigger
// resting half-way does not flicker.
void WindowFrontend::OnPadTrigger(int32_t instance, int value, bool right) {
  Pad* pad = PadOf(instance);
  if (!pad) return;
  bool& held = right ? pad->rightTrigger : pad->leftTrigger;
  bool pulled = held ? value > kStickReleaseX : value > kStickPressX;
  if (pulled == held) return;
  held = pulled;
  PadPress(*pad, right ? PadButton::RightTrigger : PadButton::LeftTrigger, pulled, kPadButtons);
}

Vec2 WindowFrontend::WindowSize() const {
  const ViewTransform& view = renderer_->View();
  return view.PixelToWindow({float(view.PixelWidth()), float(view.PixelHeight())});
}

Vec2 WindowFrontend::WindowToLogical(Vec2 window) const {
  return renderer_->View().WindowToLogical(window);
}

void WindowFrontend::OnMouse(const SDL_Event& event) {
  // SDL also reports touches as a mouse; the fingers arrive on their own.
  uint32_t which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
  if (which == SDL_TOUCH_MOUSEID) return;
  if (event.type == SDL_MOUSEMOTION) {
    if (mouseDown_ && pointers_.move)
      pointers_.move(0, WindowToLogical({float(event.motion.x), float(event.motion.y)}));
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  Vec2 at = WindowToLogical({float(event.button.x), float(event.button.y)});
  bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (down == mouseDown_) return;
  mouseDown_ = down;
  auto& send = down ? pointers_.down : pointers_.up;
  if (send) send(0, at);
}

int WindowFrontend::PointerIdOf(int64_t finger, bool allocate) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  int id = 1;
  while (
      std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; }))
    ++id;
  fingers_[finger] = id;
  return id;
}

void WindowFrontend::OnFinger(const SDL_Event& event) {
  // Finger positions are fractions of the window.
  Vec2 size = WindowSize();
  Vec2 at = WindowToLogical({event.tfinger.x * size.x, event.tfinger.y * size.y});
  int64_t finger = int64_t(event.tfinger.fingerId);
  int id = PointerIdOf(finger, event.type == SDL_FINGERDOWN);
  if (id < 0) return;
  if (event.type == SDL_FINGERDOWN) {
    if (pointers_.down) pointers_.down(id, at);
  } else if (event.type == SDL_FINGERMOTION) {
    if (pointers_.move) pointers_.move(id, at);
  } else {
    fingers_.erase(finger);
    if (pointers_.up) pointers_.up(id, at);
  }
}

}  // namespace fen
