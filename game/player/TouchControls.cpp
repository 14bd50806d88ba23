/*
 * Keeps the on-screen pad in step with the touch setting and the last input device, checked again
 * on every update. The stair buttons are settled once in Start, since they depend on the scene
 * rules and not on input.
 */
#include "game/player/TouchControls.h"

#include "engine/components/Screen.h"
#include "engine/core/Input.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SceneRules.h"

namespace fen::game {

FEN_REGISTER(TouchControls) {
  t.Field("pad", &TouchControls::pad);
  t.Field("stairs", &TouchControls::stairs);
}

bool TouchControls::PadWanted() {
  switch (GameSettings::Touch()) {
    case TouchMode::On:
      return true;
    case TouchMode::Off:
      return false;
    case TouchMode::Auto:
      break;
  }
  // Only Auto gets here; a handheld then shows the pad whatever device was used last.
  return Screen::IsHandheld() || Input::LastDevice() == InputDevice::Touch;
}

void TouchControls::Start() {
  if (stairs) stairs->SetActive(SceneRules::ButtonsClimbStairs());
  Show();
}

// Late enough for this frame's input; the pad changes before the next touch is hit tested.
void TouchControls::Update() {
  Show();
}

void TouchControls::Show() {
  bool wanted = PadWanted();
  // SetActive is called only on a change of state.
  if (pad && pad->ActiveSelf() != wanted) pad->SetActive(wanted);
}

}  // namespace fen::game
