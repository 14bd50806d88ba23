// The window's input wiring, fed SDL events by hand over an offscreen target: keys, gamepads,
// mouse and touch through the letterbox, focus, and the window's own keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/components/Application.h"
#include "engine/components/AudioEngine.h"
#include "engine/components/RenderEngine.h"
#include "engine/components/WindowFrontend.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/TypeRegistry.h"

namespace fen {
namespace {

// Counts focus messages. Its methods override nothing, so they can only be reached through the
// names registered below.
class FocusListener : public Component {
 public:
  int lost = 0, gained = 0;
  void OnApplicationFocusLost() { ++lost; }
  void OnApplicationFocusGained() { ++gained; }
};
FEN_REGISTER(FocusListener) {
  // The string is the name by which the operation is looked up, so it has to match the message
  // exactly.
  t.Op("OnApplicationFocusLost", &FocusListener::OnApplicationFocusLost);
  t.Op("OnApplicationFocusGained", &FocusListener::OnApplicationFocusGained);
}

struct PointerCall {
  char kind;  // 'd'own, 'm'ove, 'u'p, 'c'ancel
  // The mouse is pointer 0 and fingers are numbered from 1. A cancel concerns all pointers at once
  // and is recorded with -1.
  int id;
  // In the game's logical units, 1280 by 720, not in window pixels.
  Vec2 at;
};

// A repeat is also sent as a key-down in SDL; only the repeat flag tells it from a real press.
SDL_Event KeyEvent(SDL_Keycode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The pad number only has to be the same across the events of one pad. No pad needs to be
// announced or opened for these events to be handled.
SDL_Event PadButtonEvent(int32_t pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = Uint8(button);
  return e;
}

// SDL sticks run from -32768 to 32767 and triggers from 0 to 32767. The value is narrowed to 16
// bits, so callers must stay within that range.
SDL_Event PadAxis(int32_t pad, SDL_GameControllerAxis axis, int value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = Uint8(axis);
  e.caxis.value = Sint16(value);
  return e;
}

// For a removal SDL puts the pad's instance id here, the same id its button and axis events carry.
SDL_Event PadRemoved(int32_t pad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = pad;
  return e;
}

// SDL keeps motion and button events in different members of one union, so the type decides which
// member is filled. Button events are always for the left button.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    // SDL also sends mouse events made up from touches and marks them with SDL_TOUCH_MOUSEID in
    // this field.
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = Uint8(id);
  return e;
}

// Holds an engine with an offscreen front end and records each pointer call the front end makes.
// Tests either use Send, which also runs a frame, or call HandleEvent directly when only the
// pointer calls matter.
class RenderFrontendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    engine = std::make_unique<Engine>();
    engine->AddSystem(std::make_unique<AudioEngine>(true));
    engine->AddSystem(std::make_unique<RenderEngine>());
    // A square target: the 16:9 view is letterboxed to 1000 x 562.5 pixels, 218.75 from the top.
    frontend = WindowFrontend::OpenOffscreen(*engine, 1000, 1000);
    ASSERT_NE(frontend, nullptr);
    // The four callbacks are, in order, down, move, up and cancel. They capture this, so they
    // write into the fixture's own list.
    frontend->SetPointerSink({
        [this](int id, Vec2 at) {
          calls.push_back({'d', id, at});
        },
        [this](int id, Vec2 at) {
          calls.push_back({'m', id, at});
        },
        [this](int id, Vec2 at) {
          calls.push_back({'u', id, at});
        },
        [this] {
          calls.push_back({'c', -1, {}});
        },
    });
  }
  void TearDown() override {
    // The front end was opened on the engine by reference, so it has to go first.
    frontend.reset();
    engine.reset();
  }

  // All events of one call fall into the same frame, and the frame that follows makes them visible
  // to the Input queries. Each event must be accepted, so a quit or close can't be sent this way.
  void Send(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) EXPECT_TRUE(frontend->HandleEvent(e));
    engine->Frame();
  }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<WindowFrontend> frontend;
  std::vector<PointerCall> calls;
};

TEST_F(RenderFrontendTest, KeysReachTheInputOnceAndRepeatsAreIgnored) {
  Send({KeyEvent(SDLK_d, true)});
  EXPECT_TRUE(Input::GetKeyDown(Key::D));
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  Send({KeyEvent(SDLK_d, true, true)});
  EXPECT_TRUE(Input::GetKey(Key::D));
  EXPECT_FALSE(Input::GetKeyDown(Key::D));
  // The release and a late repeat land in the same frame. The release must win: it is reported
  // here, and the key must still be up a frame later.
  Send({KeyEvent(SDLK_d, false), KeyEvent(SDLK_d, true, true)});
  EXPECT_TRUE(Input::GetKeyUp(Key::D));
  engine->Frame();
  EXPECT_FALSE(Input::GetKey(Key::D));  // a late repeat does not press it again

  // Picks keys whose SDL and game names differ or that stand for a group, such as the keypad's
  // Enter, which counts as Return.
  const struct {
    SDL_Keycode sdl;
    Key key;
  } keys[] = {{SDLK_SPACE, Key::Space},
              {SDLK_LEFT, Key::LeftArrow},
              {SDLK_KP_ENTER, Key::Return},
              {SDLK_7, Key::Alpha7},
              {SDLK_t, Key::T},
              {SDLK_ESCAPE, Key::Escape}};
  for (const auto& k : keys) {
    Send({KeyEvent(k.sdl, true)});
    EXPECT_TRUE(Input::GetKeyDown(k.key)) << KeyName(k.key);
    Send({KeyEvent(k.sdl, false)});
    EXPECT_TRUE(Input::GetKeyUp(k.key)) << KeyName(k.key);
  }
}

TEST_F(RenderFrontendTest, TheWindowsOwnKeysStayOutOfTheGame) {
  RenderEngine* render = engine->GetSystem<RenderEngine>();
  EXPECT_FALSE(render->Overlay().Visible());
  Send({KeyEvent(SDLK_F3, true)});
  EXPECT_TRUE(render->Overlay().Visible());
  EXPECT_FALSE(Input::GetKeyDown(Key::F3));
  // The repeat must not toggle the overlay back off; only the fresh press after it does.
  Send({KeyEvent(SDLK_F3, false), KeyEvent(SDLK_F3, true, true)});
  EXPECT_TRUE(render->Overlay().Visible());
  Send({KeyEvent(SDLK_F3, true)});
  EXPECT_FALSE(render->Overlay().Visible());
  // Offscreen there is no fullscreen to go to; F11 is still not the game's.
  Send({KeyEvent(SDLK_F11, true)});
  EXPECT_FALSE(Input::GetKeyDown(Key::F11));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // False tells the caller to stop running. Both a quit and the closing of the window give it, so
  // they are handed over directly and not through Send.
  EXPECT_FALSE(frontend->HandleEvent(quit));
  EXPECT_FALSE(frontend->HandleEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE)));
}

TEST_F(RenderFrontendTest, GamepadsPressTheKeysTheGameKnows) {
  // One button may stand for several keys, and each of them must go down and come up with it: A
  // presses both Space and Return.
  const struct {
    SDL_GameControllerButton button;
    std::vector<Key> keys;
  } buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, {Key::Space, Key::Return}},
      {SDL_CONTROLLER_BUTTON_X, {Key::F}},
      {SDL_CONTROLLER_BUTTON_Y, {Key::X}},
      {SDL_CONTROLLER_BUTTON_B, {Key::Escape}},
      {SDL_CONTROLLER_BUTTON_START, {Key::Escape}},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {Key::T}},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {Key::G}},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {Key::LeftArrow}},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, {Key::UpArrow}},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {Key::DownArrow, Key::S}},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(b.button));
    Send({PadButtonEvent(3, b.button, true)});
    for (Key k : b.keys) EXPECT_TRUE(Input::GetKeyDown(k)) << KeyName(k);
    Send({PadButtonEvent(3, b.button, false)});
    for (Key k : b.keys) EXPECT_TRUE(Input::GetKeyUp(k)) << KeyName(k);
  }

  // The left stick, with a release point below the press point so it does not chatter.
  const struct {
    // The rows are one continuous sequence on a single pad, and each list is everything held after
    // its row. So -13000 keeps LeftArrow held after -20000, while -9000 lets go. The jump from
    // 32767 to -32768 must swap right for left without passing the middle, and each axis keeps its
    // keys while another one moves.
    SDL_GameControllerAxis axis;
    int value;
    std::vector<Key> held;
  } stick[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, -8000, {}},
      {SDL_CONTROLLER_AXIS_LEFTX, -20000, {Key::LeftArrow}},
      {SDL_CONTROLLER_AXIS_LEFTX, -13000, {Key::LeftArrow}},
      {SDL_CONTROLLER_AXIS_LEFTX, -9000, {}},
      {SDL_CONTROLLER_AXIS_LEFTX, 32767, {Key::RightArrow}},
      {SDL_CONTROLLER_AXIS_LEFTX, -32768, {Key::LeftArrow}},
      {SDL_CONTROLLER_AXIS_LEFTY, -20000, {Key::LeftArrow}},  // up needs a firmer push
      {SDL_CONTROLLER_AXIS_LEFTY, -30000, {Key::LeftArrow, Key::UpArrow}},
      {SDL_CONTROLLER_AXIS_LEFTY, 30000, {Key::LeftArrow, Key::DownArrow, Key::S}},
      {SDL_CONTROLLER_AXIS_RIGHTX, 30000, {Key::LeftArrow, Key::DownArrow, Key::S}},
      {SDL_CONTROLLER_AXIS_LEFTX, 0, {Key::DownArrow, Key::S}},
      {SDL_CONTROLLER_AXIS_LEFTY, 0, {}},
      // The right trigger holds E (the spray), with the same press and release points.
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12000, {}},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000, {Key::E}},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 13000, {Key::E}},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000, {Key::E}},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 5000, {}},
  };
  // Every row is checked against all of these, so a key that wrongly stays held fails the test
  // just as a missing one does.
  const Key watched[] = {Key::LeftArrow, Key::RightArrow, Key::UpArrow,
                         Key::DownArrow, Key::S,          Key::E};
  for (const auto& s : stick) {
    SCOPED_TRACE(testing::Message()
                 << SDL_GameControllerGetStringForAxis(s.axis) << " " << s.value);
    Send({PadAxis(3, s.axis, s.value)});
    for (Key k : watched) {
      bool expected = std::find(s.held.begin(), s.held.end(), k) != s.held.end();
      EXPECT_EQ(Input::GetKey(k), expected) << KeyName(k);
    }
  }
}

TEST_F(RenderFrontendTest, SharedKeysStayDownUntilEveryHolderLetsGo) {
  // The keyboard's Space, the first pad's A and the second pad's A all hold Space.
  Send({KeyEvent(SDLK_SPACE, true), PadButtonEvent(1, SDL_CONTROLLER_BUTTON_A, true),
        PadButtonEvent(2, SDL_CONTROLLER_BUTTON_A, true)});
  // Three holders pressing in one frame still make a single press of Space.
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  Send({KeyEvent(SDLK_SPACE, false)});
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_FALSE(Input::GetKeyUp(Key::Space));
  // Unplugging a pad lets go of all it held, and only that.
  Send({PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 30000), PadRemoved(2)});
  // Pad 2 is gone and the keyboard has let go, but the A button of pad 1 still holds Space.
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::RightArrow));
  // Pad 1 was the last holder of Space and the only one of RightArrow, so both are released
  // together, without any button or axis event.
  Send({PadRemoved(1)});
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_TRUE(Input::GetKeyUp(Key::RightArrow));
  // A pad that comes back starts from rest.
  Send({PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 13000)});
  // 13000 is enough to keep a direction held but not to press it. If the old stick state had
  // outlived the unplugging, RightArrow would be down here.
  EXPECT_FALSE(Input::GetKey(Key::RightArrow));
}

TEST_F(RenderFrontendTest, APadPluggedInWhileRunningWorksAndUnpluggingLetsGo) {
  // SDL's virtual joystick stands in for a real controller, hot-plug events and all.
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  // SDL counts these calls, so this start is balanced by the quit at the end and leaves any other
  // user of the subsystem alone.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // Asking for every axis and button of SDL's controller layout lets the controller constants
  // serve directly as the virtual joystick's indices below.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  // Returns a device index, which is not the instance id that later events carry; the lookup below
  // converts one to the other.
  int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  // SDL turns changes of the virtual pad into events only when joysticks are updated, so the
  // update comes first, then the queue is drained into the front end, and last a frame makes the
  // result visible.
  auto pump = [&] {
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) EXPECT_TRUE(frontend->HandleEvent(e));
    engine->Frame();
  };
  pump();  // the pad is announced and opened
  // Only an opened pad can be found by its instance id.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(joystick, nullptr) << "the front end did not open the pad";
  // These two calls only set the state; nothing reaches the front end before the next pump.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  pump();
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::LeftArrow));
  // The pad goes while both the button and the stick are still held, so the releases below can
  // only come from the unplugging.
  SDL_JoystickDetachVirtual(index);
  pump();
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_TRUE(Input::GetKeyUp(Key::LeftArrow));
  // The front end has the pad open, so it is destroyed before the controller subsystem is shut
  // down. TearDown then resets an empty pointer, which does nothing.
  frontend.reset();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST_F(RenderFrontendTest, MouseAndTouchArriveInLogicalUnitsThroughTheLetterbox) {
  // The events go straight to HandleEvent: the pointer calls are recorded without running a frame.
  frontend->HandleEvent(Mouse(SDL_MOUSEMOTION, 10, 10));  // no button held: nothing
  frontend->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500));
  // The 1280 units span 1000 pixels, so a pixel is 1.28 units, and y is counted from the bar's
  // edge at 218.75. Pixel row 219 gives 0.25 * 1.28 = 0.32.
  frontend->HandleEvent(Mouse(SDL_MOUSEMOTION, 0, 219));
  frontend->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));  // a touch's echo
  // 781 - 218.75 = 562.25 pixels, times 1.28, gives 719.68, just inside the bottom edge.
  frontend->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 1000, 781));
  frontend->HandleEvent(Mouse(SDL_MOUSEMOTION, 20, 20));
  // Two fingers at once; the first to lift frees its number for the next.
  frontend->HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
  frontend->HandleEvent(Finger(SDL_FINGERDOWN, 78, 0.75f, 0.5f));
  // 0.21875 of 1000 pixels is 218.75, the exact top of the view, so y becomes 0.
  frontend->HandleEvent(Finger(SDL_FINGERMOTION, 78, 0.75f, 0.21875f));
  frontend->HandleEvent(Finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
  // Finger 77 had number 1 and has lifted, so this finger takes 1, while finger 78 keeps 2. Its y
  // of 0.78125 is the view's bottom edge, 720.
  frontend->HandleEvent(Finger(SDL_FINGERDOWN, 79, 0.5f, 0.78125f));
  frontend->HandleEvent(Finger(SDL_FINGERMOTION, 12, 0.5f, 0.5f));  // never went down
  // Twelve events make eight calls. The four that leave no trace are the two mouse moves with no
  // button held, the touch's echo and the finger that never went down.
  const PointerCall expected[] = {
      {'d', 0, {640, 360}}, {'m', 0, {0, 0.32f}}, {'u', 0, {1280, 719.68f}}, {'d', 1, {320, 360}},
      {'d', 2, {960, 360}}, {'m', 2, {960, 0}},   {'u', 1, {320, 360}},      {'d', 1, {640, 720}},
  };
  // Stops the test on a wrong count, so the loop can't read past the expected list.
  ASSERT_EQ(calls.size(), std::size(expected));
  for (size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].kind, expected[i].kind);
    EXPECT_EQ(calls[i].id, expected[i].id);
    EXPECT_NEAR(calls[i].at.x, expected[i].at.x, 0.01f);
    EXPECT_NEAR(calls[i].at.y, expected[i].at.y, 0.01f);
  }
}

TEST_F(RenderFrontendTest, LosingFocusLetsGoOfEverythingAndTellsTheGame) {
  auto* listener = engine->GetScene().CreateObject("pause menu")->AddComponent<FocusListener>();
  GameObject* asleep = engine->GetScene().CreateObject("asleep");
  // Switched off before the focus changes, so it must hear of neither the loss nor the return.
  auto* inactive = asleep->AddComponent<FocusListener>();
  asleep->SetActive(false);
  engine->GetScene().CreateObject("plain");  // no such operation: no error either
  Send({KeyEvent(SDLK_a, true), PadButtonEvent(5, SDL_CONTROLLER_BUTTON_X, true),
        Mouse(SDL_MOUSEBUTTONDOWN, 500, 500), Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f)});
  // Drops the two down calls made so far, so that what follows counts only what losing focus
  // causes.
  calls.clear();
  Send({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_TRUE(Input::GetKeyUp(Key::A));
  EXPECT_TRUE(Input::GetKeyUp(Key::F));
  // A single cancel covers the mouse and the finger together, with no separate up for either.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, 'c');
  EXPECT_EQ(listener->lost, 1);
  EXPECT_FALSE(Application::IsFocused());
  // Buttons lifted while away send nothing; a new press starts afresh.
  frontend->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 500, 500));
  frontend->HandleEvent(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
  EXPECT_EQ(calls.size(), 1u);
  // A was already released when focus went, so its real key-up now must not be reported as a
  // second release.
  Send({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), KeyEvent(SDLK_a, false)});
  EXPECT_EQ(listener->gained, 1);
  EXPECT_TRUE(Application::IsFocused());
  EXPECT_FALSE(Input::GetKeyUp(Key::A));
  EXPECT_EQ(inactive->lost + inactive->gained, 0);
  EXPECT_FALSE(Log::ContainsError(""));
}

}  // namespace
}  // namespace fen

namespace fen {
namespace {

// The player's bindings: K jumps in place of Space, the west pad button jumps too and the
// south one only presses in menus.
InputMap JumpOnK() {
  InputMap map = InputMap::Defaults();
  // The index is the key on the keyboard and the value is the key the game sees; None makes a key
  // do nothing.
  map.keys[size_t(Key::K)] = Key::Space;
  map.keys[size_t(Key::Space)] = Key::None;
  // A pad button has room for two keys, and None fills the unused place. The whole pair is
  // replaced, so the south button, which presses Space and Return by default, keeps only Return.
  map.pad[size_t(PadButton::West)] = {Key::Space, Key::None};
  map.pad[size_t(PadButton::South)] = {Key::Return, Key::None};
  return map;
}

TEST_F(RenderFrontendTest, TheInputMapDecidesWhatKeysAndPadButtonsStandFor) {
  Input::SetMap(JumpOnK());
  Send({KeyEvent(SDLK_k, true)});
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  // The game sees only the key that K stands for, never K itself.
  EXPECT_FALSE(Input::GetKey(Key::K));
  ASSERT_EQ(Input::FrameEvents().size(), 1u);
  EXPECT_EQ(Input::FrameEvents()[0].key, Key::Space) << "a recording holds what the game saw";
  // Rebinding while K is held: it still lets go of the key it pressed.
  Input::SetMap(InputMap::Defaults());
  // The release must follow what the press did, not the current map. Looked up in the default map
  // it would let go of K and leave Space held.
  Send({KeyEvent(SDLK_k, false)});
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  Input::SetMap(JumpOnK());
  Send({KeyEvent(SDLK_SPACE, true)});
  EXPECT_FALSE(Input::AnyKeyDown()) << "Space moved to K does nothing";
  // The west button is SDL's X, which presses F by default; under this map it presses Space.
  Send({KeyEvent(SDLK_SPACE, false), PadButtonEvent(3, SDL_CONTROLLER_BUTTON_X, true)});
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  // West lets go of Space in the same frame in which south presses, so Space staying up shows that
  // south no longer jumps.
  Send({PadButtonEvent(3, SDL_CONTROLLER_BUTTON_X, false),
        PadButtonEvent(3, SDL_CONTROLLER_BUTTON_A, true)});
  EXPECT_TRUE(Input::GetKeyDown(Key::Return));
  EXPECT_FALSE(Input::GetKey(Key::Space));
  EXPECT_EQ(Input::LastDevice(), InputDevice::Keys);
}

TEST_F(RenderFrontendTest, ARawMapPassesKeysAsPressedAndReportsPadButtons) {
  // Starts from the map that turns K into Space, so K arriving as K below shows that the raw flag
  // overrides the key bindings.
  InputMap raw = JumpOnK();
  raw.raw = true;
  Input::SetMap(raw);
  Send({KeyEvent(SDLK_k, true)});
  EXPECT_TRUE(Input::GetKeyDown(Key::K));
  Send({KeyEvent(SDLK_k, false), PadButtonEvent(3, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true)});
  // The left shoulder presses G in the default map; in raw mode the button is reported as itself
  // instead.
  EXPECT_EQ(Input::PadButtonDown(), PadButton::LeftShoulder);
  EXPECT_FALSE(Input::GetKey(Key::G)) << "a raw pad button presses no key";
  // The trigger is an axis in SDL, yet once pulled far enough it is reported like any other pad
  // button.
  Send({PadAxis(3, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000)});
  EXPECT_EQ(Input::PadButtonDown(), PadButton::LeftTrigger);
  // An empty list still runs one frame, which is all that is needed for the report to lapse while
  // the trigger stays pulled.
  Send({});
  EXPECT_EQ(Input::PadButtonDown(), std::nullopt) << "reported in its own frame only";
}

}  // namespace
}  // namespace fen
