// Buttons pressed by pointers and keys, through the frame's input events, on two small
// fixture screens: the on-screen controls of a level and a menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/components/Button.h"
#include "engine/components/Canvas.h"
#include "engine/components/Image.h"
#include "engine/components/InterfaceSystem.h"
#include "engine/components/PointerInput.h"
#include "engine/components/RectTransform.h"
#include "engine/components/RenderEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"

namespace {

using fen::GameObject;
using fen::InputEvent;
using fen::Key;
using fen::PointerInput;
using fen::Vec2;
using fen::ui::Button;
using Calls = std::vector<std::string>;

// Writes down every operation a button calls on it.
class UiProbe : public fen::Component {
 public:
  // Holds operations in the order the buttons called them. UiTest's Take() empties it, so a test
  // compares just what happened since its previous look.
  Calls calls;
  void MoveLeft() { calls.push_back("MoveLeft"); }
  void MoveRight() { calls.push_back("MoveRight"); }
  void StopMove() { calls.push_back("StopMove"); }
  void Jump() { calls.push_back("Jump"); }
  void JumpOff() { calls.push_back("JumpOff"); }
  void Pause() { calls.push_back("Pause"); }
  void Locked() { calls.push_back("Locked"); }
  void Pressing() { calls.push_back("Pressing"); }
  void Play() { calls.push_back("Play"); }
  void Levels() { calls.push_back("Levels"); }
  void Quit() { calls.push_back("Quit"); }
  void Back() { calls.push_back("Back"); }
};
// These strings are the operation names that bindings look up, and each equals the text its method
// records. A new probe method needs both a matching string and an entry here, or a scene that
// binds to it is refused like the "Fly" case in UiBindingTest.
FEN_REGISTER(UiProbe) {
  t.Op("MoveLeft", &UiProbe::MoveLeft);
  t.Op("MoveRight", &UiProbe::MoveRight);
  t.Op("StopMove", &UiProbe::StopMove);
  t.Op("Jump", &UiProbe::Jump);
  t.Op("JumpOff", &UiProbe::JumpOff);
  t.Op("Pause", &UiProbe::Pause);
  t.Op("Locked", &UiProbe::Locked);
  t.Op("Pressing", &UiProbe::Pressing);
  t.Op("Play", &UiProbe::Play);
  t.Op("Levels", &UiProbe::Levels);
  t.Op("Quit", &UiProbe::Quit);
  t.Op("Back", &UiProbe::Back);
}

// Points inside the controls of tests/fixtures/ui/controls.json.
constexpr Vec2 kLeft{70, 650};
constexpr Vec2 kRight{160, 650};
constexpr Vec2 kJump{1200, 640};
constexpr Vec2 kPause{1220, 60};
constexpr Vec2 kLocked{70, 45};
// The centre of the 1280 x 720 view, where the fixture has no element; the hit table below expects
// neither an object nor a button here.
constexpr Vec2 kEmpty{640, 360};

// Shared base for the button tests: an engine with an interface system and no render system, so
// input and selection are checked without drawing. A derived fixture picks the scene by calling
// Load from its own SetUp.
class UiTest : public ::testing::Test {
 protected:
  // The log is static state shared by all tests, so it is emptied here; otherwise an error left by
  // an earlier test could satisfy or spoil a log check. The system is added before any scene is
  // loaded, so the frame run by Load already includes it.
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    engine.AddSystem(std::make_unique<fen::InterfaceSystem>());
  }

  // An ASSERT here returns from Load alone, but because Load is called during SetUp, GoogleTest
  // then skips the test body. Tests may therefore rely on probe being set.
  void Load(const std::string& fixture, const std::string& probeObject) {
    ASSERT_TRUE(
        engine.LoadSceneFileNow(std::string(FEN_SOURCE_DIR) + "/tests/fixtures/ui/" + fixture));
    // The component belongs to the scene and this is a borrowed pointer. Once its object is
    // destroyed, Take() must not be called any more.
    probe = engine.GetScene().Find(probeObject)->GetComponent<UiProbe>();
    ASSERT_NE(probe, nullptr);
    engine.Frame();
  }
  // The calls since the last look.
  Calls Take() { return std::exchange(probe->calls, {}); }
  // The path must name an existing object, because the result of Find is dereferenced directly.
  Button* ButtonNamed(const std::string& path) {
    return engine.GetScene().Find(path)->GetComponent<Button>();
  }
  fen::InterfaceSystem& Ui() { return *engine.GetSystem<fen::InterfaceSystem>(); }
  // Queuing alone has no effect on the buttons; the frame that follows consumes the event. One
  // call therefore means one key event in a frame of its own.
  void Send(InputEvent::Kind kind, fen::Key key) {
    fen::Input::QueueEvent({kind, key, {}});
    engine.Frame();
  }
  // Press and release land in two separate frames. Tests also tap Key::None simply to let two
  // frames go by without a real key, for example to let the selection settle.
  void Tap(fen::Key key) {
    Send(InputEvent::Kind::KeyDown, key);
    Send(InputEvent::Kind::KeyUp, key);
  }

  fen::Engine engine;
  // Null until Load has found the probe in the fixture scene.
  UiProbe* probe = nullptr;
};

// Runs on the on-screen level controls, whose probe sits on the object /Input.
class UiControlsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load("controls.json", "/Input");
  }
};

// Follows one press along both routes: a pointer that the frame turns into a button event, and a
// button event queued directly. Both must lead to the same operations.
TEST_F(UiControlsTest, APressAndReleaseGoThroughTheFramesInputEvents) {
  PointerInput::Down(0, kJump);
  EXPECT_EQ(Take(), Calls{}) << "nothing may happen outside the frame's input phase";
  engine.Frame();
  EXPECT_EQ(Take(), Calls{"Jump"});
  // Recorded for replays as a press of the button's path.
  ASSERT_EQ(fen::Input::FrameEvents().size(), 1u);
  // The recorded event identifies the button by path rather than by screen position, which is what
  // lets the queued events further down repeat the press.
  EXPECT_EQ(fen::Input::FrameEvents()[0].kind, InputEvent::Kind::ButtonDown);
  EXPECT_EQ(fen::Input::FrameEvents()[0].path, "/Canvas/Controls/Jump");
  EXPECT_TRUE(ButtonNamed("/Canvas/Controls/Jump")->IsPressed());

  engine.RunFrames(5);
  EXPECT_EQ(Take(), Calls{}) << "holding calls nothing more";
  PointerInput::Up(0, kJump);
  engine.Frame();
  EXPECT_EQ(Take(), Calls{"JumpOff"});
  EXPECT_FALSE(ButtonNamed("/Canvas/Controls/Jump")->IsPressed());

  // A replayed press of the same path does the same, with no pointer at all.
  fen::Input::QueueEvent({InputEvent::Kind::ButtonDown, Key::None, "/Canvas/Controls/Jump"});
  // Down and up are queued before a single frame, which must handle both in queue order: Jump,
  // then JumpOff.
  fen::Input::QueueEvent({InputEvent::Kind::ButtonUp, Key::None, "/Canvas/Controls/Jump"});
  engine.Frame();
  EXPECT_EQ(Take(), (Calls{"Jump", "JumpOff"}));
}

TEST_F(UiControlsTest, ClickHappensOnReleaseOverTheButtonEvenThroughItsIcon) {
  PointerInput::Down(3, kPause);  // on the icon, a child image of the button
  // The press alone records nothing, because Pause is bound to the click and a click needs the
  // release.
  engine.Frame();
  EXPECT_EQ(Take(), Calls{});
  PointerInput::Move(3, {kPause.x + 5, kPause.y + 5});  // still on it
  PointerInput::Up(3, {kPause.x + 5, kPause.y + 5});
  engine.Frame();
  EXPECT_EQ(Take(), Calls{"Pause"});
}

// Pointers are told apart by their id, the first argument. A button stays held as long as at least
// one pointer is on it, so press and release operations run for the first finger down and the last
// finger up.
TEST_F(UiControlsTest, SeveralPointersHoldSeveralButtons) {
  PointerInput::Down(0, kRight);
  PointerInput::Down(1, kJump);
  engine.Frame();
  EXPECT_EQ(Take(), (Calls{"MoveRight", "Jump"}));

  PointerInput::Up(1, kJump);
  engine.Frame();
  EXPECT_EQ(Take(), Calls{"JumpOff"});
  EXPECT_TRUE(ButtonNamed("/Canvas/Controls/Right")->IsPressed()) << "the other finger holds on";

  // A second finger on a held button adds nothing; the last finger up releases it.
  PointerInput::Down(2, {kRight.x + 10, kRight.y});
  engine.Frame();
  PointerInput::Up(0, kRight);
  engine.Frame();
  // Pointer 2 came down and pointer 0 went up, yet neither MoveRight nor StopMove is recorded,
  // since the button was held without a break.
  EXPECT_EQ(Take(), Calls{});
  PointerInput::Up(2, kRight);
  engine.Frame();
  EXPECT_EQ(Take(), Calls{"StopMove"});
}

TEST_F(UiControlsTest, APointerThatSlidesOffReleasesWithoutClicking) {
  PointerInput::Down(0, kLeft);
  engine.Frame();
  // Only y changes, from 650 to 400, so the pointer leaves the button while still down.
  PointerInput::Move(0, {kLeft.x, 400});  // up off the button
  engine.Frame();
  // StopMove comes from the slide itself; no Up has been sent at this point.
  EXPECT_EQ(Take(), (Calls{"MoveLeft", "StopMove"}));
  EXPECT_FALSE(ButtonNamed("/Canvas/Controls/Left")->IsPressed());
  // Sliding back and letting go does nothing: the hold ended.
  PointerInput::Move(0, kLeft);
  PointerInput::Up(0, kLeft);
  engine.Frame();
  EXPECT_EQ(Take(), Calls{});

  PointerInput::Down(4, kPause);
  // Pause is the right button for this check: its operation runs on a click, so an empty list
  // proves that no click took place.
  PointerInput::Up(4, kEmpty);  // let go elsewhere
  engine.Frame();
  EXPECT_EQ(Take(), Calls{});

  // Losing focus lets go of everything.
  PointerInput::Down(0, kLeft);
  PointerInput::Down(1, kJump);
  engine.Frame();
  // Throws away the two press calls, so that the comparison below sees the releases alone.
  Take();
  // Like the other pointer calls, this takes effect in the next frame. Both held buttons then run
  // their release operations, in the order they were pressed.
  PointerInput::CancelAll();
  engine.Frame();
  EXPECT_EQ(Take(), (Calls{"StopMove", "JumpOff"}));
}

TEST_F(UiControlsTest, ButtonsThatCannotBePressedIgnorePointersAndReplays) {
  PointerInput::Down(0, kLocked);
  PointerInput::Up(0, kLocked);
  engine.Frame();
  EXPECT_EQ(Take(), Calls{});
  EXPECT_TRUE(fen::Input::FrameEvents().empty()) << "no event for a button that cannot act";

  // A queued event names its button directly and involves no pointer, so it is a second way in
  // that has to respect the lock as well.
  fen::Input::QueueEvent({InputEvent::Kind::ButtonDown, Key::None, "/Canvas/Controls/Locked"});
  engine.Frame();
  EXPECT_EQ(Take(), Calls{});

  // Hidden, a button is not there for pointers; shown again it works.
  auto* jump = engine.GetScene().Find("/Canvas/Controls/Jump");
  jump->SetActive(false);
  PointerInput::Down(0, kJump);
  engine.Frame();
  EXPECT_EQ(Take(), Calls{});
  jump->SetActive(true);
  // Pointer 0 was never lifted after its press on the hidden button. A second Down with the same
  // id must still count as a new press.
  PointerInput::Down(0, kJump);
  engine.Frame();
  EXPECT_EQ(Take(), Calls{"Jump"});
  // Hidden while held: it lets go quietly, and the late release finds nothing to release.
  jump->SetActive(false);
  // No frame runs between hiding and showing, so the hold has to end at the deactivation itself.
  // If it were checked in the next frame only, the button would look untouched and the Up below
  // would record JumpOff.
  jump->SetActive(true);
  PointerInput::Up(0, kJump);
  engine.Frame();
  EXPECT_EQ(Take(), Calls{});
}

TEST_F(UiControlsTest, HitsGoToTheTopmostElementThatCatchesPointers) {
  const struct {
    Vec2 at;
    const char* hit;     // object path, "" for none
    const char* button;  // the button a press would press, "" for none
  } cases[] = {
      {kLeft, "/Canvas/Controls/Left", "/Canvas/Controls/Left"},
      {{20, 600}, "/Canvas/Controls/Left", "/Canvas/Controls/Left"},  // edges count
      {{19, 600}, "", ""},
      {kRight, "/Canvas/Controls/Right", "/Canvas/Controls/Right"},
      {{215, 650}, "/Canvas/Controls/Blocker", ""},                     // an image on top blocks
      {{1200, 590}, "/Canvas/Controls/Jump", "/Canvas/Controls/Jump"},  // labels let through
      {kPause, "/Canvas/Controls/Pause/Icon", "/Canvas/Controls/Pause"},
      {{1185, 25}, "/Canvas/Controls/Pause", "/Canvas/Controls/Pause"},  // beside the icon
      {kLocked, "/Canvas/Controls/Locked", ""},
      {kEmpty, "", ""},
  };
  // Compares two questions about one point: which element is on top, and which button a press
  // there would reach. They differ on the icon, where the hit is the child but the button is its
  // parent, and on the blocker and the locked button, where something is hit but no button
  // answers.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
    fen::GameObject* hit = Ui().HitTest(c.at);
    Button* button = Ui().ButtonAt(c.at);
    EXPECT_EQ(hit ? hit->Path() : "", c.hit);
    EXPECT_EQ(button ? button->Object()->Path() : "", c.button);
  }
  // A disabled canvas catches nothing.
  engine.GetScene().Find("/Canvas")->GetComponent<fen::ui::Canvas>()->SetEnabled(false);
  // Only the Canvas component is switched off here; its objects stay active, and a point that hit
  // the left button in the table now hits nothing.
  EXPECT_EQ(Ui().HitTest(kLeft), nullptr);
}

TEST_F(UiControlsTest, BadEventsAndGoneTargetsLogAndPlayOn) {
  fen::Input::QueueEvent({InputEvent::Kind::ButtonDown, Key::None, "/Canvas/Controls/Nope"});
  fen::Input::QueueEvent({InputEvent::Kind::ButtonDown, Key::None, "/Canvas/Controls/Blocker"});
  fen::Input::QueueEvent({InputEvent::Kind::ButtonUp, Key::None, "/Canvas/Controls/Nope"});
  engine.Frame();
  size_t errors = 0;
  // The comparison adds 1 for an error line and 0 for any other. Of the three queued events, the
  // two presses log an error each and the release none, which gives 2.
  for (const auto& line : fen::Log::Lines()) errors += line.level == fen::LogLevel::Error;
  EXPECT_EQ(errors, 2u) << "one line per press of a path without a button, none for releases";
  EXPECT_TRUE(fen::Log::ContainsError("buttonDown /Canvas/Controls/Nope"));
  EXPECT_TRUE(fen::Log::ContainsError("buttonDown /Canvas/Controls/Blocker"));

  fen::Log::Clear();
  // The frame after Destroy lets the removal finish before the button is pressed. The button's
  // binding now has no target, and probe dangles, so the result is read from the log instead of
  // through Take().
  engine.GetScene().Destroy(engine.GetScene().Find("/Input"));
  engine.Frame();
  PointerInput::Down(0, kJump);
  engine.Frame();
  EXPECT_TRUE(
      fen::Log::ContainsError("/Canvas/Controls/Jump onPress[0]: the target object is gone"));
}

TEST_F(UiControlsTest, CopiesWithTheSameNameArePressedApart) {
  // Two copies of one button template side by side, in the middle of the screen.
  auto* controls = engine.GetScene().Find("/Canvas/Controls");
  const char* ops[] = {"MoveLeft", "MoveRight"};
  for (int i = 0; i < 2; ++i) {
    auto* copy = engine.GetScene().CreateObject("Level(Clone)", &controls->transform());
    auto* rt = copy->AddComponent<fen::ui::RectTransform>();
    // The copies sit at offsets 0 and 200 from the middle, so at x = 640 and x = 840. The press at
    // (840, 360) below therefore lands on the second copy, which is bound to MoveRight.
    rt->anchoredPosition = {i * 200.0f, 0};
    copy->AddComponent<Button>()->onClick = {{probe->Object(), "", ops[i]}};
  }
  PointerInput::Down(0, {840, 360});
  PointerInput::Up(0, {840, 360});
  engine.Frame();
  EXPECT_EQ(Take(), Calls{"MoveRight"});
  ASSERT_FALSE(fen::Input::FrameEvents().empty());
  // Among siblings with the same name the path gets a zero-based index, so the second copy is [1].
  EXPECT_EQ(fen::Input::FrameEvents()[0].path, "/Canvas/Controls/Level(Clone)[1]");

  // Replays name either; the bare name is the first.
  for (const char* path : {"/Canvas/Controls/Level(Clone)[0]", "/Canvas/Controls/Level(Clone)"}) {
    fen::Input::QueueEvent({InputEvent::Kind::ButtonDown, Key::None, path});
    fen::Input::QueueEvent({InputEvent::Kind::ButtonUp, Key::None, path});
  }
  engine.Frame();
  // Both paths, [0] and the bare name, reach the first copy, hence the same operation twice.
  EXPECT_EQ(Take(), (Calls{"MoveLeft", "MoveLeft"}));
  fen::Input::QueueEvent(
      {InputEvent::Kind::ButtonDown, Key::None, "/Canvas/Controls/Level(Clone)[2]"});
  // With two copies the valid indices are 0 and 1, so [2] must be reported rather than fall back
  // to another copy.
  engine.Frame();
  EXPECT_TRUE(fen::Log::ContainsError("no interface button there"));
}

TEST_F(UiControlsTest, TheImageShowsTheButtonsState) {
  auto* image = engine.GetScene().Find("/Canvas/Controls/Jump")->GetComponent<fen::ui::Image>();
  Button* jump = ButtonNamed("/Canvas/Controls/Jump");
  jump->pressedSprite = "art/jump_down.svg";
  // A pure red base shows that the state tint multiplies the image's own colour: pressed, 1 x 0.78
  // gives 0.78 in red while green and blue stay 0.
  image->color = {1, 0, 0, 1};
  EXPECT_EQ(image->ShownColor(), (fen::Color{1, 0, 0, 1}));
  PointerInput::Down(0, kJump);
  engine.Frame();
  EXPECT_EQ(image->ShownColor(), (fen::Color{0.78f, 0, 0, 1}));
  EXPECT_EQ(image->ShownSprite(), "art/jump_down.svg");
  PointerInput::Up(0, kJump);
  engine.Frame();
  EXPECT_EQ(image->ShownSprite(), "");
  jump->interactable = false;  // as game code does
  engine.Frame();
  // The disabled tint also scales alpha, 1 x 0.5, so a disabled button looks darker and half
  // see-through.
  EXPECT_EQ(image->ShownColor(), (fen::Color{0.78f, 0, 0, 0.5f}));
}

TEST_F(UiControlsTest, TheRenderSystemDrawsTheWidgetsAndTheirPressedLook) {
  // Checks each colour channel against one grey level with a tolerance of 3, which absorbs
  // rounding in blending. Alpha is not compared.
  auto near = [](fen::Rgba8 c, int grey) {
    return std::abs(c.r - grey) <= 3 && std::abs(c.g - grey) <= 3 && std::abs(c.b - grey) <= 3;
  };
  engine.AddSystem(std::make_unique<fen::RenderEngine>());
  std::unique_ptr<fen::Renderer> renderer = fen::Renderer::CreateOffscreen(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine.GetSystem<fen::RenderEngine>()->SetRenderer(renderer.get());
  // Loads the fixture again, now with a render system present. The probe pointer still comes from
  // the load in SetUp, so this test judges by pixels and the log and does not call Take().
  ASSERT_TRUE(
      engine.LoadSceneFileNow(std::string(FEN_SOURCE_DIR) + "/tests/fixtures/ui/controls.json"));
  engine.Frame();
  fen::Image frame = renderer->Capture();
  EXPECT_TRUE(near(frame.At(70, 650), 255)) << "the left button's white image";
  EXPECT_TRUE(near(frame.At(160, 650), 255));
  // Half-transparent black over white leaves 255 x 0.5 = 127.5, about 128.
  EXPECT_TRUE(near(frame.At(215, 650), 128)) << "the half-black blocker drawn over it";
  EXPECT_TRUE(near(frame.At(1220, 60), 51)) << "the pause icon";
  EXPECT_TRUE(near(frame.At(70, 45), 99)) << "the locked button, half see-through grey";

  PointerInput::Down(0, kJump);
  engine.Frame();
  // The pressed tint of 0.78 on a white image: 255 x 0.78 = 198.9, about 199.
  EXPECT_TRUE(near(renderer->Capture().At(1200, 640), 199)) << "held: the pressed tint";
  PointerInput::Up(0, kJump);
  engine.Frame();
  EXPECT_TRUE(near(renderer->Capture().At(1200, 640), 255));
  EXPECT_FALSE(fen::Log::ContainsError("")) << fen::Log::Lines().back().text;
  // The renderer is a local of this test, while the engine is a fixture member that lives longer.
  // Detaching it here keeps the render system from holding a pointer to a destroyed renderer.
  engine.GetSystem<fen::RenderEngine>()->SetRenderer(nullptr);
}

// Runs on the menu screen, whose probe sits on the object /Menu, and drives it by keys.
class UiMenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load("menu.json", "/Menu");
  }
  // Gives an empty string when nothing is selected, so a test can compare that case like any other
  // name.
  std::string SelectedName() {
    Button* b = Ui().Selected();
    return b ? b->Object()->name : "";
  }
};

TEST_F(UiMenuTest, ArrowsWalkTheNavigableButtonsAndReturnPressesTheSelectedOne) {
  // The steps form one walk starting at Play: each expected name depends on where the step before
  // it ended, so rows cannot be reordered or removed on their own.
  const struct {
    fen::Key key;
    const char* selected;
  } steps[] = {
      {Key::DownArrow, "Levels"},  //
      {Key::RightArrow, "Shop"},   //
      {Key::RightArrow, "Shop"},   // nothing further right
      {Key::LeftArrow, "Levels"},  // Help is not navigable
      {Key::LeftArrow, "Levels"},  //
      {Key::DownArrow, "Quit"},    // past the locked button and the hidden dialog's
      {Key::UpArrow, "Levels"},    // nearest straight ahead, not the farther Play
      {Key::UpArrow, "Play"},
  };
  Tap(Key::None);
  EXPECT_EQ(SelectedName(), "Play") << "a menu opens with its first button selected";
  for (const auto& step : steps) {
    Tap(step.key);
    EXPECT_EQ(SelectedName(), step.selected) << "after " << fen::KeyName(step.key);
  }
  EXPECT_TRUE(ButtonNamed("/Canvas/Play")->IsSelected());
  EXPECT_FALSE(ButtonNamed("/Canvas/Levels")->IsSelected());

  // Down and up are sent separately to show that the key acts like a pointer: the press operation
  // runs on key down, the click on key up.
  Send(InputEvent::Kind::KeyDown, Key::Return);
  EXPECT_EQ(Take(), Calls{"Pressing"});
  Send(InputEvent::Kind::KeyUp, Key::Return);
  EXPECT_EQ(Take(), Calls{"Play"});

  // Space presses too; the selection follows the button out when it is hidden.
  Tap(Key::DownArrow);
  Tap(Key::Space);
  EXPECT_EQ(Take(), Calls{"Levels"});
  engine.GetScene().Find("/Canvas/Levels")->SetActive(false);
  // No frame has run since the button was hidden, so the selection must be dropped by the
  // deactivation itself.
  EXPECT_EQ(SelectedName(), "");
  // The next frame selects the first button again, so Return is never lost.
  Tap(Key::Return);
  // Key down finds nothing selected, yet Pressing is recorded. The frame therefore has to restore
  // the selection before it handles the key.
  EXPECT_EQ(Take(), (Calls{"Pressing", "Play"}));
  engine.GetScene().Find("/Canvas/Levels")->SetActive(true);
  Tap(Key::None);
  EXPECT_EQ(SelectedName(), "Play") << "a button shown again does not take the selection";
}

// While no button is active nothing is looked for; the first one back is selected at once,
// however it comes back.
TEST_F(UiMenuTest, TheFirstButtonBackAfterNoneWasActiveIsSelected) {
  fen::Scene& scene = engine.GetScene();
  // Switches the Button components and leaves their objects active, which makes this a different
  // way of having no active button than deactivating the canvas.
  auto allButtons = [&](bool enabled) {
    for (const auto& o : scene.Objects())
      for (Button* b : o->GetComponents<Button>()) b->SetEnabled(enabled);
  };
  const struct {
    const char* how;
    std::function<void()> hide, bringBack;
    const char* selected;
  } cases[] = {
      {"its canvas is activated", [&] { scene.Find("/Canvas")->SetActive(false); },
       [&] { scene.Find("/Canvas")->SetActive(true); }, "Play"},
      {"one is enabled", [&] { allButtons(false); },
       [&] { ButtonNamed("/Canvas/Levels")->SetEnabled(true); }, "Levels"},
      {"one joins", [&] { allButtons(false); },
       [&] {
         auto* late = scene.CreateObject("Late", &scene.Find("/Canvas")->transform());
         late->AddComponent<fen::ui::RectTransform>()->sizeDelta = {120, 60};
         late->AddComponent<fen::ui::Image>();
         // Keyboard selection passes over buttons that are not navigable, so without this the new
         // button would not be picked.
         late->AddComponent<Button>()->navigable = true;
       },
       "Late"},
  };
  for (const auto& c : cases) {
    c.hide();
    // The two taps let four frames pass with no active button, so the return below is tested after
    // a real pause and not in the frame right after hiding.
    Tap(Key::None);
    Tap(Key::None);
    EXPECT_EQ(SelectedName(), "") << c.how;
    c.bringBack();
    Tap(Key::None);
    EXPECT_EQ(SelectedName(), c.selected) << "when " << c.how;
    // Puts the scene back for the next case. All three steps run after each case, whichever way it
    // hid the buttons, and Late is looked up first because just one case creates it.
    allButtons(true);
    scene.Find("/Canvas")->SetActive(true);
    if (GameObject* late = scene.Find("/Canvas/Late")) scene.Destroy(late);
  }
}

TEST_F(UiMenuTest, EscapeCallsTheCanvasCancelTarget) {
  Tap(Key::Escape);
  // A tap sends key down and key up, but the cancel operation runs once.
  EXPECT_EQ(Take(), Calls{"Back"});
  // The same key does nothing once the canvas is inactive, so a hidden screen cannot be cancelled.
  engine.GetScene().Find("/Canvas")->SetActive(false);
  Tap(Key::Escape);
  EXPECT_EQ(Take(), Calls{});
}

// Bindings are checked when the scene loads: one line naming the file and the place.
TEST(UiBindingTest, BadBindingsRefuseTheSceneFile) {
  fen::Log::SetEcho(false);
  const struct {
    const char* binding;
    const char* error;
  } cases[] = {
      {R"({"target": "/Menu"})", "onClick: [0]: operation: expected an operation name"},
      {R"({"target": "/Menu", "operation": "Play", "component": "Nope"})",
       "unknown component type \"Nope\""},
      {R"({"target": "/Menu", "operation": "Fly", "component": "UiProbe"})",
       "UiProbe has no operation \"Fly\""},
      {R"({"target": "/Other", "operation": "Play"})",
       "\"/Other\" is not an object with a component that has Play"},
      {R"({"target": "/Other", "operation": "Play", "component": "UiProbe"})",
       "\"/Other\" is not an object with a UiProbe"},
      {R"({"target": "/Missing", "operation": "Play"})", "no object at \"/Missing\""},
      {R"({"targt": "/Menu", "operation": "Play"})", "unknown key \"targt\" in a binding"},
      {R"({"operation": "Play"})", "target: expected an object path"},
      {R"("Play")", "expected {\"target\", \"component\", \"operation\"} or null"},
  };
  // Each case gets its own engine and an emptied log, so an error from an earlier row cannot
  // satisfy the check of a later one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.binding);
    fen::Log::Clear();
    fen::Engine engine;
    // The binding under test is spliced in as the first entry of onClick, which is why the
    // messages speak of [0]. Its surroundings are valid: /Menu has a probe, and /Other exists but
    // has no component, so the two kinds of target error can be told apart.
    auto doc = nlohmann::json::parse(std::string(R"({"scene": "Bad", "objects": [
      {"name": "Menu", "components": [{"type": "UiProbe"}]},
      {"name": "Other"},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Play", "components": [{"type": "Button", "fields": {"onClick": [)") +
                                     c.binding + "]}}]}]}]}");
    // The document is built from memory; "bad.json" is just the label that must come back at the
    // front of the error.
    fen::SceneFileResult result = fen::BuildSceneJson(engine.GetScene(), doc, "bad.json");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(fen::Log::ContainsError(c.error)) << fen::Log::Lines().back().text;
    // The place in the document, counted from zero: Canvas is the third object, Play its first
    // child, and Button that child's first component.
    EXPECT_TRUE(fen::Log::ContainsError("bad.json: /objects/2/children/0/components/0/fields/"));
  }
}

}  // namespace

namespace {
TEST_F(UiMenuTest, ButtonsUnderAnOpenPanelAreOutOfReachOfTheKeys) {
  // A full-screen backdrop that catches pointers, and one button on it: a pop-up.
  fen::Transform& canvas = engine.GetScene().Find("/Canvas")->transform();
  auto* backdrop = engine.GetScene().CreateObject("Backdrop", &canvas);
  auto* fill = backdrop->AddComponent<fen::ui::RectTransform>();
  // Anchors at opposite corners with a size delta of zero stretch the rectangle over the whole
  // parent.
  fill->anchorMin = {0, 0};
  fill->anchorMax = {1, 1};
  fill->sizeDelta = {0, 0};
  backdrop->AddComponent<fen::ui::Image>();
  // A sibling of the backdrop, not its child. Being created later it lies on top and stays
  // reachable, but it also has to be hidden separately at the end.
  auto* ok = engine.GetScene().CreateObject("PopupOk", &canvas);
  ok->AddComponent<fen::ui::RectTransform>()->sizeDelta = {120, 60};
  ok->AddComponent<fen::ui::Image>();
  ok->AddComponent<Button>()->navigable = true;
  engine.Frame();
  // Tries all four directions, because the menu's buttons lie on different sides of the pop-up's
  // button. None may pull the selection out from under the backdrop.
  for (fen::Key key : {Key::DownArrow, Key::UpArrow, Key::LeftArrow, Key::RightArrow}) {
    Tap(key);
    EXPECT_EQ(SelectedName(), "PopupOk") << "after " << fen::KeyName(key);
  }
  // PopupOk has no bindings, so any recorded call would have to come from a menu button below.
  Tap(Key::Return);
  EXPECT_EQ(Take(), Calls{});  // nothing under the backdrop was pressed
  backdrop->SetActive(false);
  ok->SetActive(false);
  Tap(Key::None);
  EXPECT_EQ(SelectedName(), "Play") << "the menu below is back with its first button";
}
}  // namespace
