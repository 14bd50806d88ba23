/*
 * Settings live in the preference store, and the getters here guard against unusable values by
 * clamping them or falling back to a default. Volume, fullscreen and binding setters store first
 * and then take effect at once, while touch mode, assists and game speed are only stored. Bindings
 * never reach game code directly: they are turned into an InputMap that translates the pressed key
 * or button into the fixed key the game reads for that action. KeyOf and PadOf are the single
 * source for that map, for the swaps made when binding and for the help text.
 */
#include "game/flow/GameSettings.h"

#include <algorithm>

#include "engine/app/Program.h"
#include "engine/components/AudioEngine.h"
#include "engine/components/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/flow/SoundManager.h"

namespace fen::game {
namespace {

// These strings are the stored names, so changing one makes existing saved values read as unset.
constexpr std::string_view kMusicVolume = "MusicVolume";
constexpr std::string_view kEffectsVolume = "EffectsVolume";
constexpr std::string_view kFullScreen = "FullScreen";
constexpr std::string_view kTouchControls = "TouchControls";
constexpr std::string_view kCoyoteTime = "AssistCoyoteTime";
constexpr std::string_view kJumpBuffer = "AssistJumpBuffer";
constexpr std::string_view kGameSpeed = "AssistGameSpeed";
// The music channel's own level, which the volume setting scales.
constexpr float kMusicLevel = 0.5f;

// Rows must stay in the order of the Action enum, because Info indexes the table by the enum's
// number. The first column becomes part of the store keys, and the key column serves both as
// default binding and as the key the game reads.
constexpr std::array<ActionInfo, GameSettings::kActions> kActionTable = {{
    {"Left", "Walk left", Key::A, PadButton::Count},
    {"Right", "Walk right", Key::D, PadButton::Count},
    {"Jump", "Jump", Key::Space, PadButton::South},
    {"Drop", "Drop through", Key::S, PadButton::Count},
    {"Shoot", "Shoot", Key::F, PadButton::West},
    {"Strike", "Headbutt", Key::X, PadButton::North},
    {"Spray", "Spray (hold)", Key::E, PadButton::RightTrigger},
    {"ClimbUp", "Climb up", Key::T, PadButton::RightShoulder},
    {"ClimbDown", "Climb down", Key::G, PadButton::LeftShoulder},
    {"Pause", "Pause", Key::P, PadButton::Start},
}};

// Pause is read as Escape; its bindable key is one more way to press it.
Key GameKeyOf(Action a) {
  return a == Action::Pause ? Key::Escape : GameSettings::Info(a).gameKey;
}

// Jump, for example, is stored under "KeyJump" for the keyboard and "PadJump" for the pad.
std::string KeyKey(Action a) {
  return "Key" + std::string(GameSettings::Info(a).name);
}
std::string PadKey(Action a) {
  return "Pad" + std::string(GameSettings::Info(a).name);
}

// Applied on reading as well as on writing, so a stored 130 still reads as 100 and -5 as 0.
int Percent(int v) {
  return std::clamp(v, 0, 100);
}

// The assists a replay must know to play back the same.
const bool kReplayed = [] {
  // This runs during static initialisation; the names are constexpr, so they are ready by then
  // whatever the order of initialisers.
  auto& keys = Hooks().replayedSettings;
  for (std::string_view k : {kCoyoteTime, kJumpBuffer, kGameSpeed}) keys.emplace_back(k);
  return true;
}();

}  // namespace

const std::array<ActionInfo, GameSettings::kActions>& GameSettings::Actions() {
  return kActionTable;
}

int GameSettings::MusicVolume() {
  return Percent(Prefs::GetInt(kMusicVolume, 100));
}
void GameSettings::SetMusicVolume(int percent) {
  // Stored before applying, since ApplyAudio reads the volume back from the store.
  Prefs::SetInt(kMusicVolume, Percent(percent));
  ApplyAudio();
}
int GameSettings::EffectsVolume() {
  return Percent(Prefs::GetInt(kEffectsVolume, 100));
}
void GameSettings::SetEffectsVolume(int percent) {
  Prefs::SetInt(kEffectsVolume, Percent(percent));
  ApplyAudio();
}

bool GameSettings::FullScreen() {
  return Prefs::GetInt(kFullScreen, 0) != 0;
}
void GameSettings::SetFullScreen(bool on) {
  Prefs::SetInt(kFullScreen, on ? 1 : 0);
  Screen::SetFullScreen(on);
}

TouchMode GameSettings::Touch() {
  int v = Prefs::GetInt(kTouchControls, 0);
  // The numbers match the TouchMode enum, and an unknown one reads as Auto.
  return v == 1 ? TouchMode::On : v == 2 ? TouchMode::Off : TouchMode::Auto;
}
void GameSettings::SetTouch(TouchMode mode) {
  Prefs::SetInt(kTouchControls, int(mode));
}

bool GameSettings::CoyoteTime() {
  return Prefs::GetInt(kCoyoteTime, 0) != 0;
}
void GameSettings::SetCoyoteTime(bool on) {
  Prefs::SetInt(kCoyoteTime, on ? 1 : 0);
}
bool GameSettings::JumpBuffer() {
  return Prefs::GetInt(kJumpBuffer, 0) != 0;
}
void GameSettings::SetJumpBuffer(bool on) {
  Prefs::SetInt(kJumpBuffer, on ? 1 : 0);
}

// Only the offered speeds: a stored value from elsewhere reads as full speed.
int GameSettings::GameSpeed() {
  int v = Prefs::GetInt(kGameSpeed, 100);
  return std::find(kGameSpeeds.begin(), kGameSpeeds.end(), v) != kGameSpeeds.end() ? v : 100;
}
void GameSettings::SetGameSpeed(int percent) {
  // A speed not on offer, such as 70, is ignored and the earlier choice stays. An accepted one
  // changes the running speed only at the next ApplyGameSpeed.
  if (std::find(kGameSpeeds.begin(), kGameSpeeds.end(), percent) == kGameSpeeds.end()) return;
  Prefs::SetInt(kGameSpeed, percent);
}

bool GameSettings::IsReservedKey(Key k) {
  switch (k) {
    case Key::None:
    case Key::Return:
    case Key::Escape:
    case Key::UpArrow:
    case Key::DownArrow:
    case Key::LeftArrow:
    case Key::RightArrow:
    case Key::F3:
    case Key::F11:
      return true;
    default:
      // Numbers past the last key are refused too, because BuildInputMap uses the key as an array
      // index.
      return size_t(k) >= size_t(Key::Count);
  }
}

bool GameSettings::IsReservedPad(PadButton b) {
  return b == PadButton::East || b == PadButton::DpadUp || b == PadButton::DpadDown ||
         b == PadButton::DpadLeft || b == PadButton::DpadRight || b >= PadButton::Count;
}

Key GameSettings::KeyOf(Action a) {
  // A stored value that is no key, or one the menus keep, reads as the default.
  int v = Prefs::GetInt(KeyKey(a), int(Info(a).gameKey));
  if (v <= 0 || v >= int(Key::Count) || IsReservedKey(Key(v))) return Info(a).gameKey;
  return Key(v);
}

PadButton GameSettings::PadOf(Action a) {
  int v = Prefs::GetInt(PadKey(a), int(Info(a).defaultPad));
  // Count is a legitimate stored value meaning no button, so it must not fall back to the default
  // as a reserved button does below.
  if (v < 0 || v >= int(PadButton::Count)) return PadButton::Count;
  PadButton b = PadButton(v);
  return IsReservedPad(b) ? Info(a).defaultPad : b;
}

bool GameSettings::BindKey(Action a, Key k) {
  if (IsReservedKey(k)) return false;
  // Read before anything is written, as it is what the other holder receives. With default
  // bindings, putting Jump on F gives Shoot the Space key.
  Key old = KeyOf(a);
  for (int i = 0; i < kActions; ++i)
    if (Action(i) != a && KeyOf(Action(i)) == k) Prefs::SetInt(KeyKey(Action(i)), int(old));
  Prefs::SetInt(KeyKey(a), int(k));
  ApplyInput();
  return true;
}

bool GameSettings::BindPad(Action a, PadButton b) {
  if (IsReservedPad(b)) return false;
  // This can be Count when the action had no button, and the swap then passes Count on.
  PadButton old = PadOf(a);
  for (int i = 0; i < kActions; ++i)
    if (Action(i) != a && PadOf(Action(i)) == b) Prefs::SetInt(PadKey(Action(i)), int(old));
  Prefs::SetInt(PadKey(a), int(b));
  ApplyInput();
  return true;
}

void GameSettings::ResetBindings() {
  for (int i = 0; i < kActions; ++i) {
    // Defaults are written out as values, not erased, and the input map is rebuilt once after all
    // of them.
    Prefs::SetInt(KeyKey(Action(i)), int(Info(Action(i)).gameKey));
    Prefs::SetInt(PadKey(Action(i)), int(Info(Action(i)).defaultPad));
  }
  ApplyInput();
}

InputMap GameSettings::BuildInputMap() {
  // Clearing and binding need separate passes. With Jump on F and Shoot on Space, a single pass
  // would map F to Space for Jump and then wipe it when clearing Shoot's own key.
  InputMap map = InputMap::Defaults();
  // An action's own key does nothing once the action has moved to another key...
  for (int i = 0; i < kActions; ++i)
    if (Key own = Info(Action(i)).gameKey; !IsReservedKey(own)) map.keys[size_t(own)] = Key::None;
  // ...and each bound key stands for its action's key.
  for (int i = 0; i < kActions; ++i) map.keys[size_t(KeyOf(Action(i)))] = GameKeyOf(Action(i));
  // The pad: south presses in menus and east goes back whatever is bound; the d-pad walks.
  for (size_t b = 0; b < map.pad.size(); ++b)
    if (!IsReservedPad(PadButton(b))) map.pad[b] = {};
  // Return takes the first slot before the actions are placed, so Jump on south lands in the
  // second and the button sends both Return and Space.
  map.pad[size_t(PadButton::South)][0] = Key::Return;
  for (int i = 0; i < kActions; ++i)
    if (PadButton b = PadOf(Action(i)); b != PadButton::Count) {
      auto& keys = map.pad[size_t(b)];
      (keys[0] == Key::None ? keys[0] : keys[1]) = GameKeyOf(Action(i));
    }
  return map;
}

std::string GameSettings::KeyLabel(Key k) {
  switch (k) {
    case Key::Space:
      return "Space";
    case Key::UpArrow:
      return "Up";
    case Key::DownArrow:
      return "Down";
    case Key::LeftArrow:
      return "Left";
    case Key::RightArrow:
      return "Right";
    case Key::LeftShift:
      return "Left Shift";
    case Key::RightShift:
      return "Right Shift";
    case Key::LeftControl:
      return "Left Ctrl";
    case Key::RightControl:
      return "Right Ctrl";
    case Key::LeftAlt:
      return "Left Alt";
    case Key::RightAlt:
      return "Right Alt";
    default:
      break;
  }
  std::string name(KeyName(k));
  // Drops the five-letter prefix, so a digit key named "Alpha1" is shown as "1".
  if (name.starts_with("Alpha")) return name.substr(5);
  return name;
}

std::string GameSettings::PadLabel(PadButton b) {
  switch (b) {
    case PadButton::South:
      return "A / Cross";
    case PadButton::East:
      return "B / Circle";
    case PadButton::West:
      return "X / Square";
    case PadButton::North:
      return "Y / Triangle";
    case PadButton::Back:
      return "Back";
    case PadButton::Start:
      return "Start";
    case PadButton::LeftShoulder:
      return "LB / L1";
    case PadButton::RightShoulder:
      return "RB / R1";
    case PadButton::LeftTrigger:
      return "LT / L2";
    case PadButton::RightTrigger:
      return "RT / R2";
    default:
      // The d-pad and Count end up here.
      return "-";
  }
}

std::string GameSettings::BindingsText(int first, int count) {
  // The keys the menus keep work as well: the arrows walk and jump, Escape pauses.
  auto alsoKey = [](Action a) -> std::string_view {
    switch (a) {
      case Action::Left:
        return " or Left";
      case Action::Right:
        return " or Right";
      case Action::Jump:
        return " or Up";
      case Action::Pause:
        return " or Escape";
      default:
        return "";
    }
  };
  std::string text;
  // The range is cut to the table: first 8 with count 5 gives only the last two actions. A default
  // line reads "Jump: Space or Up, pad A / Cross".
  int end = std::min(kActions, first + count);
  for (int i = std::max(0, first); i < end; ++i) {
    Action a = Action(i);
    if (!text.empty()) text += "\n";
    text += std::string(Info(a).label) + ": " + KeyLabel(KeyOf(a)) + std::string(alsoKey(a));
    if (PadOf(a) != PadButton::Count) text += ", pad " + PadLabel(PadOf(a));
  }
  return text;
}

void GameSettings::ApplyInput() {
  // Replaces the whole map, so a binding changed in the store has no effect until this is called.
  Input::SetMap(BuildInputMap());
}

void GameSettings::ApplyAudio() {
  // Every sound but the music channel is an effect, wherever a scene plays it from.
  AudioListener::SetBusVolume(AudioBus::Effects, float(EffectsVolume()) / 100.0f);
  SoundManager* sound = SoundManager::Instance.Get();
  // Without a sound manager only the effects level is set; the music level waits for a later call
  // made when one exists.
  if (!sound) return;
  // At 80 per cent the music plays at 0.5 * 80 / 100 = 0.4.
  sound->SetMusicVolume(kMusicLevel * float(MusicVolume()) / 100.0f);
}

void GameSettings::ApplyGameSpeed(bool inLevel) {
  // Passing false puts the speed back to 1.0, so it must be called on leaving a level as well as
  // on entering one.
  Time::SetGameSpeed(inLevel ? float(GameSpeed()) / 100.0f : 1.0f);
}

}  // namespace fen::game
