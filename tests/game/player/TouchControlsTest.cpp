/*
 * Checks when the on-screen pad and its stair buttons show, and that the down button steers the
 * hero. BeforeStart builds the controls as a small tree, Controls over Pad over Stairs, before the
 * level's components start. The pad tests feed touches, mouse clicks and keys into the engine's
 * input and read the pad's active flag after the next frames; the down-button test calls the
 * router directly.
 */
#include <functional>

#include "engine/components/PointerInput.h"
#include "engine/core/Input.h"
#include "game/flow/GameSettings.h"
#include "game/player/ControllerInput.h"
#include "game/player/TouchControls.h"
#include "tests/game/player/HeroFixture.h"

namespace fen::game::testing {
namespace {

class TouchControlsTest : public HeroTest {
 protected:
  void BeforeStart() override {
    GameObject* controls = engine.GetScene().CreateObject("Controls");
    pad = engine.GetScene().CreateObject("Pad");
    pad->transform().SetParent(&controls->transform());
    stairs = engine.GetScene().CreateObject("Stairs");
    stairs->transform().SetParent(&pad->transform());
    router = controls->AddComponent<ControllerInput>();
    auto* touch = controls->AddComponent<TouchControls>();
    touch->pad = pad;
    touch->stairs = stairs;
  }

 public:
  // Public because the input functions of PadCase are not members and cannot reach the protected
  // engine.
  void Frames(int n) { engine.RunFrames(n); }

 protected:
  GameObject* pad = nullptr;
  GameObject* stairs = nullptr;
  ControllerInput* router = nullptr;
};

struct PadCase {
  const char* name;
  TouchMode mode;
  // Sends the input once the level is running; it gets the fixture so that it can step frames
  // between events.
  std::function<void(TouchControlsTest&)> input;
  bool shown;
};

class PadShownTest : public TouchControlsTest, public ::testing::WithParamInterface<PadCase> {};

TEST_P(PadShownTest, ThePadFollowsTheLastInputUnlessForced) {
  // The mode is chosen before StartLevel, so the controls start up with it already in place.
  GameSettings::SetTouch(GetParam().mode);
  StartLevel();
  GetParam().input(*this);
  Frames(2);
  EXPECT_EQ(pad->ActiveSelf(), GetParam().shown);
}

void Touch(TouchControlsTest&) {
  // Pointer 1 stands for a finger, while Mouse below uses pointer 0 at the same spot, so the id
  // alone tells them apart.
  PointerInput::Down(1, {640, 360});
  PointerInput::Up(1, {640, 360});
}
void TouchThenKey(TouchControlsTest& t) {
  Touch(t);
  // The touch gets its own frames before the key is queued, so the key is clearly the later input.
  t.Frames(2);
  Input::QueueEvent({InputEvent::Kind::KeyDown, Key::D, {}});
}
void Nothing(TouchControlsTest&) {}
void Mouse(TouchControlsTest&) {
  PointerInput::Down(0, {640, 360});
  PointerInput::Up(0, {640, 360});
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PadShownTest,
    ::testing::Values(PadCase{"HiddenOnADesktopUntilTouched", TouchMode::Auto, Nothing, false},
                      PadCase{"ShownAfterATouch", TouchMode::Auto, Touch, true},
                      PadCase{"HiddenAgainAfterAKey", TouchMode::Auto, TouchThenKey, false},
                      PadCase{"TheMouseIsNoTouch", TouchMode::Auto, Mouse, false},
                      PadCase{"ForcedOnStaysAfterAKey", TouchMode::On, TouchThenKey, true},
                      PadCase{"ForcedOffIgnoresATouch", TouchMode::Off, Touch, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchControlsTest, ThePadSurvivesAReplayOfItsTouch) {
  StartLevel();
  // The event goes straight into the queue without PointerInput, as a replay would deliver it.
  Input::QueueEvent({InputEvent::Kind::Touch, Key::None, {}});
  Frames(1);
  EXPECT_TRUE(pad->ActiveSelf()) << "a recorded touch shows the pad as the live one did";
}

TEST_F(TouchControlsTest, TheStairButtonsShowOnlyOnTheFarm) {
  StartLevel();
  EXPECT_FALSE(stairs->ActiveSelf());
}

TEST_F(TouchControlsTest, TheStairButtonsShowOnTheFarm) {
  StartLevel("World 1-4", 6);
  EXPECT_TRUE(stairs->ActiveSelf());
}

TEST_F(TouchControlsTest, TheDownButtonDropsThroughAndItsReleaseStands) {
  StartLevel();
  router->FallDown();
  // Both router calls reach the hero at once; no frame is needed before his input changes.
  EXPECT_EQ(Hero().input, Vec2(0, -1));
  router->StopMove();
  EXPECT_EQ(Hero().input, Vec2(0, 0));
}

}  // namespace
}  // namespace fen::game::testing
