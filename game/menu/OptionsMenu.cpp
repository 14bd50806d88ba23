/*
 * Runs the options panels and turns presses on the setting buttons into changes in GameSettings,
 * which holds the values; the texts and bars are copies that Refresh redraws. Rebinding is the one
 * step that spans frames: WaitFor makes the input raw and lays the prompt over the bindings,
 * Update takes the first press that fits, and EndWait brings the normal input back. waiting_ holds
 * the action being bound, and Action::Count there means no wait.
 */
#include "game/menu/OptionsMenu.h"

#include <utility>

#include "engine/components/Screen.h"
#include "engine/core/Input.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameSettings.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

namespace {
using S = ScreenSupport;

// Registers a pair of operations for each action, RebindKey0 and RebindPad0 up to kActions - 1.
// The number is built into the template instance, so a button needs to pass no argument.
template <int... N>
void RegisterRebinds(TypeBuilder<OptionsMenu>& t, std::integer_sequence<int, N...>) {
  (t.Op("RebindKey" + std::to_string(N), &OptionsMenu::RebindKeyNumbered<N>), ...);
  (t.Op("RebindPad" + std::to_string(N), &OptionsMenu::RebindPadNumbered<N>), ...);
}

std::string OnOff(bool on) {
  return on ? "On" : "Off";
}

const char* TouchName(TouchMode m) {
  switch (m) {
    case TouchMode::On:
      return "On";
    case TouchMode::Off:
      return "Off";
    case TouchMode::Auto:
      break;
  }
  return "Auto";
}

void SetText(const Ref<ui::Text>& t, const std::string& value) {
  if (t) t->text = value;
}
}  // namespace

FEN_REGISTER(OptionsMenu) {
  t.Field("panel", &OptionsMenu::panel);
  t.Field("controls", &OptionsMenu::controls);
  t.Field("prompt", &OptionsMenu::prompt);
  t.Field("confirm", &OptionsMenu::confirm);
  t.Field("musicFill", &OptionsMenu::musicFill);
  t.Field("effectsFill", &OptionsMenu::effectsFill);
  t.Field("musicText", &OptionsMenu::musicText);
  t.Field("effectsText", &OptionsMenu::effectsText);
  t.Field("fullScreenText", &OptionsMenu::fullScreenText);
  t.Field("touchText", &OptionsMenu::touchText);
  t.Field("coyoteText", &OptionsMenu::coyoteText);
  t.Field("bufferText", &OptionsMenu::bufferText);
  t.Field("speedText", &OptionsMenu::speedText);
  t.Field("promptText", &OptionsMenu::promptText);
  t.Field("keyTexts", &OptionsMenu::keyTexts);
  t.Field("padTexts", &OptionsMenu::padTexts);
  t.Field("inLevel", &OptionsMenu::inLevel);
  t.Op("Open", &OptionsMenu::Open);
  t.Op("Back", &OptionsMenu::Back);
  t.Op("MusicDown", &OptionsMenu::MusicDown);
  t.Op("MusicUp", &OptionsMenu::MusicUp);
  t.Op("EffectsDown", &OptionsMenu::EffectsDown);
  t.Op("EffectsUp", &OptionsMenu::EffectsUp);
  t.Op("ToggleFullScreen", &OptionsMenu::ToggleFullScreen);
  t.Op("NextTouchMode", &OptionsMenu::NextTouchMode);
  t.Op("ToggleCoyoteTime", &OptionsMenu::ToggleCoyoteTime);
  t.Op("ToggleJumpBuffer", &OptionsMenu::ToggleJumpBuffer);
  t.Op("NextGameSpeed", &OptionsMenu::NextGameSpeed);
  t.Op("OpenControls", &OptionsMenu::OpenControls);
  t.Op("ResetControls", &OptionsMenu::ResetControls);
  t.Op("AskReset", &OptionsMenu::AskReset);
  RegisterRebinds(t, std::make_integer_sequence<int, GameSettings::kActions>());
}

// The panel is in every level and the home scene, awake from the first frame (the HUD and its
// controls wake only when play starts), so the settings are in force from the start.
void OptionsMenu::Awake() {
  GameSettings::ApplyInput();
  GameSettings::ApplyGameSpeed(inLevel);
  GameSettings::ApplyAudio();
}

void OptionsMenu::Start() {
  ShowOnly(nullptr);
  Refresh();
}

bool OptionsMenu::IsOpen() const {
  for (const Ref<GameObject>& p : {panel, controls, prompt, confirm})
    if (S::Shown(p)) return true;
  return false;
}

// Passing nullptr hides every panel that is set. WaitFor bypasses this for the prompt, which has
// to lie over the bindings instead of replacing them.
void OptionsMenu::ShowOnly(const Ref<GameObject>& shown) {
  for (const Ref<GameObject>& p : {panel, controls, prompt, confirm}) S::Show(p, p == shown);
}

void OptionsMenu::PlayClick() {
  S::PlayClick();
}

void OptionsMenu::Open() {
  PlayClick();
  Refresh();
  ShowOnly(panel);
}

// One panel back: the prompt to the bindings, the bindings and the reset question to the
// options, the options to whatever opened them.
void OptionsMenu::Back() {
  // During a wait only the prompt closes, with the old binding kept. This has to be tested first:
  // the bindings are still shown beneath the prompt, and the test further down would send the
  // player on to the options.
  if (Waiting()) {
    EndWait();
    S::Show(prompt, false);
    return;
  }
  PlayClick();
  if (S::Shown(controls) || S::Shown(confirm))
    ShowOnly(panel);
  else
    ShowOnly(nullptr);
}

// Refresh reads the volume back instead of using percent, so the bar shows what GameSettings kept:
// from 100, the up button asks for 110.
void OptionsMenu::SetMusic(int percent) {
  PlayClick();
  GameSettings::SetMusicVolume(percent);
  Refresh();
}

void OptionsMenu::SetEffects(int percent) {
  GameSettings::SetEffectsVolume(percent);
  PlayClick();  // after, so it is heard at the new level
  Refresh();
}

void OptionsMenu::ToggleFullScreen() {
  PlayClick();
  // From the window's state: F11 may have changed it since it was stored.
  GameSettings::SetFullScreen(!Screen::FullScreen());
  Refresh();
}

void OptionsMenu::NextTouchMode() {
  PlayClick();
  TouchMode m = GameSettings::Touch();
  GameSettings::SetTouch(m == TouchMode::Auto ? TouchMode::On
                         : m == TouchMode::On ? TouchMode::Off
                                              : TouchMode::Auto);
  Refresh();
}

void OptionsMenu::ToggleCoyoteTime() {
  PlayClick();
  GameSettings::SetCoyoteTime(!GameSettings::CoyoteTime());
  Refresh();
}

void OptionsMenu::ToggleJumpBuffer() {
  PlayClick();
  GameSettings::SetJumpBuffer(!GameSettings::JumpBuffer());
  Refresh();
}

// Finds the current speed's place in the list and takes the next, with the remainder wrapping at
// the end: of four speeds, place 3 leads to (3 + 1) % 4 = 0. The speed is stored before
// ApplyGameSpeed, which is handed only inLevel and not the speed.
void OptionsMenu::NextGameSpeed() {
  PlayClick();
  const auto& speeds = GameSettings::kGameSpeeds;
  size_t i = 0;
  while (i < speeds.size() && speeds[i] != GameSettings::GameSpeed()) ++i;
  GameSettings::SetGameSpeed(speeds[(i + 1) % speeds.size()]);
  GameSettings::ApplyGameSpeed(inLevel);
  Refresh();
}

void OptionsMenu::OpenControls() {
  PlayClick();
  Refresh();
  ShowOnly(controls);
}

void OptionsMenu::ResetControls() {
  PlayClick();
  GameSettings::ResetBindings();
  Refresh();
}

// Only opens the question; Back leaves it for the options with nothing reset.
void OptionsMenu::AskReset() {
  PlayClick();
  ShowOnly(confirm);
}

void OptionsMenu::RebindKey(Action a) {
  WaitFor(a, false);
}

void OptionsMenu::RebindPad(Action a) {
  WaitFor(a, true);
}

void OptionsMenu::WaitFor(Action a, bool pad) {
  // Count is refused because waiting_ uses it for no wait: the input would turn raw with Update
  // not listening for an answer.
  if (a >= Action::Count) return;
  PlayClick();
  waiting_ = a;
  waitingPad_ = pad;
  // A hide still pending from the binding before would close this new prompt in the next Update.
  hidePromptNextFrame_ = false;
  // Keys arrive as pressed, pad buttons as themselves, until the new binding is chosen.
  InputMap raw = Input::Map();
  raw.raw = true;
  Input::SetMap(raw);
  AskAgain("");
  S::Show(prompt, true);
}

// A refused press comes here with its reason and leaves waiting_ and the raw input as they are, so
// the player can try again at once.
void OptionsMenu::AskAgain(const std::string& why) {
  std::string what = std::string(GameSettings::Info(waiting_).label);
  std::string text = why.empty() ? "" : why + "\n";
  text += waitingPad_ ? "Press a gamepad button for " + what + "\n(Escape or B / Circle cancels)"
                      : "Press a key for " + what + "\n(Escape cancels)";
  SetText(promptText, text);
}

// Ends a wait that was answered and one that was cancelled alike. A new binding has to be stored
// before this, since Refresh shows what GameSettings holds. Hiding the prompt is left to the
// caller: Back does it now, Update one frame later.
void OptionsMenu::EndWait() {
  waiting_ = Action::Count;
  GameSettings::ApplyInput();
  Refresh();
}

void OptionsMenu::Update() {
  // The prompt stays one more frame, so the key just bound does not also press the button
  // it uncovers.
  if (hidePromptNextFrame_) {
    hidePromptNextFrame_ = false;
    S::Show(prompt, false);
  }
  // The hide above has to come before this test: EndWait has already cleared waiting_ by then, and
  // the return would skip it.
  if (!Waiting()) return;
  // The pad is read before the keys, and one press is handled per frame. East cancels whichever
  // kind is awaited, so it is never offered to BindPad.
  if (std::optional<PadButton> b = Input::PadButtonDown()) {
    if (*b == PadButton::East) {
      Back();
    } else if (!waitingPad_) {
      AskAgain("That is a gamepad button: press a key.");
    } else if (!GameSettings::BindPad(waiting_, *b)) {
      AskAgain(GameSettings::PadLabel(*b) + " is kept for the menus.");
    } else {
      EndWait();
      hidePromptNextFrame_ = true;
    }
    return;
  }
  // Escape reaches Back through the canvas; every other key answers the prompt.
  for (size_t k = 1; k < size_t(Key::Count); ++k) {
    Key key = Key(k);
    if (key == Key::Escape || !Input::GetKeyDown(key)) continue;
    if (waitingPad_) {
      AskAgain("That is a key: press a gamepad button.");
    } else if (!GameSettings::BindKey(waiting_, key)) {
      AskAgain(GameSettings::KeyLabel(key) + " is kept for the menus.");
    } else {
      EndWait();
      hidePromptNextFrame_ = true;
    }
    return;
  }
}

void OptionsMenu::Refresh() {
  int music = GameSettings::MusicVolume(), effects = GameSettings::EffectsVolume();
  // The fill is a fraction: a volume of 70 gives 0.7.
  if (musicFill) musicFill->fillAmount = float(music) / 100.0f;
  if (effectsFill) effectsFill->fillAmount = float(effects) / 100.0f;
  SetText(musicText, std::to_string(music) + " %");
  SetText(effectsText, std::to_string(effects) + " %");
  SetText(fullScreenText, "Fullscreen: " + OnOff(Screen::FullScreen()));
  SetText(touchText, std::string("Touch controls: ") + TouchName(GameSettings::Touch()));
  SetText(coyoteText, "Late jump: " + OnOff(GameSettings::CoyoteTime()));
  SetText(bufferText, "Early jump: " + OnOff(GameSettings::JumpBuffer()));
  SetText(speedText, "Game speed: " + std::to_string(GameSettings::GameSpeed()) + " %");
  // Entry i belongs to Action(i), the same number the rebind operations carry. Each list is
  // checked on its own, so one shorter than the number of actions leaves the rest without a label.
  for (int i = 0; i < GameSettings::kActions; ++i) {
    if (size_t(i) < keyTexts.size())
      SetText(keyTexts[i], GameSettings::KeyLabel(GameSettings::KeyOf(Action(i))));
    if (size_t(i) < padTexts.size())
      SetText(padTexts[i], GameSettings::PadLabel(GameSettings::PadOf(Action(i))));
  }
}

}  // namespace fen::game
