// The program's window: opens it, presents frames at a steady 60 a second, and turns SDL's
// events into the game's input. Keys go to fen::Input (repeats ignored); gamepads are mapped
// onto the same keys (docs/controls.md) and may come and go while the game runs; mouse and
// touch points go, in the interface's logical 1280x720 units, to PointerInput. F11 toggles
// fullscreen and F3 the debug overlay. Losing focus pauses the sound, releases every held key
// and pointer, and tells the game (Application::NotifyFocus).
//
// Headless runs that want a screenshot get the same front end over an offscreen target: no
// display, no events, just the frame to save.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/app/Program.h"
#include "engine/base/Math.h"
#include "engine/components/FrameTimes.h"
#include "engine/core/Input.h"
#include "engine/gfx/GraphicsDevice.h"

union SDL_Event;
struct _SDL_GameController;

namespace fen {

class Engine;
class Renderer;
class RenderEngine;

class WindowFrontend final : public Frontend {
 public:
  // Where pointer events go; PointerInput unless a test listens instead.
  struct PointerSink {
    std::function<void(int, Vec2)> down, move, up;
    std::function<void()> cancelAll;
  };

  // The program's hook: a window, or with --headless the offscreen target for --screenshot.
  // Null when no window can be opened; the reason ("no display: ...") is already logged, so
  // `error` stays empty.
  static std::unique_ptr<Frontend> Create(Engine& engine, const ProgramOptions& options,
                                          std::string& error);
  static std::unique_ptr<WindowFrontend> OpenWindow(Engine& engine, const WindowOptions& options);
  static std::unique_ptr<WindowFrontend> OpenOffscreen(Engine& engine, int width = 1280,
                                                       int height = 720);
  ~WindowFrontend() override;

  bool PollEvents() override;
  bool SaveScreenshot(const std::string& path) override;

  // Applies one SDL event; false when it asks the program to quit.
  bool HandleEvent(const SDL_Event& event);
  Renderer& GetRenderer() { return *renderer_; }
  void SetPointerSink(PointerSink sink) { pointers_ = std::move(sink); }
  void SetDebugOverlay(bool shown);

 private:
  // Who holds a key down: the keyboard, or one part of one gamepad. A key goes up only when
  // nobody holds it any more, so a pad and the keyboard can share keys.
  enum Source : uint32_t { kKeyboard = 0, kPadStick = 1, kPadHat = 2, kPadButtons = 3 };
  static constexpr int kSourcesPerPad = 3;
  static constexpr int kMaxPads = 8;
  struct Pad {
    _SDL_GameController* controller = nullptr;
    int slot = 0;
    int stickX = 0, stickY = 0;  // -1, 0 or 1: the direction the stick holds
    bool rightTrigger = false;   // pulled past its press point, until let back past release
    bool leftTrigger = false;
    // The keys each button went down as, released as such whatever the map says by then.
    std::array<std::array<Key, InputMap::kPadKeys>, size_t(PadButton::Count)> pressedAs{};
  };

  WindowFrontend(Engine& engine, std::unique_ptr<Renderer> renderer, bool windowed);
  void Attach();
  void Present();
  void Pace();
  void Press(Key key, uint32_t source);
  void Release(Key key, uint32_t source);
  void ReleaseSources(uint32_t mask);
  void OnKey(const SDL_Event& event);
  void OnFocus(bool focused);
  void OnPadAdded(int deviceIndex);
  void OnPadRemoved(int32_t instance);
  Pad* PadOf(int32_t instance);
  void OnPadButton(int32_t instance, int button, bool down);
  void OnPadAxis(int32_t instance, int axis, int value);
  void OnPadTrigger(int32_t instance, int value, bool right);
  void PadPress(Pad& pad, PadButton button, bool down, uint32_t kind);
  void OnMouse(const SDL_Event& event);
  void OnFinger(const SDL_Event& event);
  int PointerIdOf(int64_t finger, bool allocate);
  Vec2 WindowToLogical(Vec2 window) const;
  Vec2 WindowSize() const;

  Engine& engine_;
  std::unique_ptr<Renderer> renderer_;
  bool windowed_;
  bool padsStarted_ = false;
  bool debugWanted_ = false;
  RenderEngine* attached_ = nullptr;
  int presentedFrame_ = 0;
  uint64_t nextTick_ = 0;
  double sleepLate_ = 1e-3;  // seconds: how late a sleep has lately woken
  FrameTimes times_;
  std::array<uint32_t, size_t(Key::Count)> holders_{};
  std::array<Key, size_t(Key::Count)> keyPressedAs_{};  // by physical key
  std::map<int32_t, Pad> pads_;
  bool mouseDown_ = false;
  std::map<int64_t, int> fingers_;  // touch finger id -> pointer id (1 and up; 0 is the mouse)
  PointerSink pointers_;
};

}  // namespace fen
