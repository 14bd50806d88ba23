// The player's settings, kept in the store: volumes, fullscreen, the touch controls, the
// assists and the keyboard and gamepad bindings of each action. Each reads its default until
// set; setting one stores it, and the Apply calls put them into effect.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Input.h"

namespace fen::game {

enum class TouchMode { Auto = 0, On = 1, Off = 2 };

enum class Action {
  Left,
  Right,
  Jump,
  Drop,
  Shoot,
  Strike,
  Spray,
  ClimbUp,
  ClimbDown,
  Pause,
  Count
};

struct ActionInfo {
  std::string_view name;   // in store keys: "Key" + name, "Pad" + name
  std::string_view label;  // what the options and help call it
  Key gameKey;             // the key the game reads for it
  PadButton defaultPad;    // PadButton::Count: none (the stick and d-pad still walk and drop)
};

class GameSettings {
 public:
  static constexpr int kActions = int(Action::Count);
  static const std::array<ActionInfo, kActions>& Actions();
  static const ActionInfo& Info(Action a) { return Actions()[size_t(a)]; }

  // 0 to 100 (per cent of the channel's own level); 100 until set.
  static int MusicVolume();
  static void SetMusicVolume(int percent);
  static int EffectsVolume();
  static void SetEffectsVolume(int percent);
  static bool FullScreen();
  static void SetFullScreen(bool on);
  static TouchMode Touch();
  static void SetTouch(TouchMode mode);

  // Assists, all off (and 100 %) until the player turns them on.
  static bool CoyoteTime();
  static void SetCoyoteTime(bool on);
  static bool JumpBuffer();
  static void SetJumpBuffer(bool on);
  static int GameSpeed();  // 100, 80 or 60
  static void SetGameSpeed(int percent);
  static constexpr std::array<int, 3> kGameSpeeds = {100, 80, 60};

  // Keys the menus keep for themselves (the arrows, Return, Escape and the window's own keys);
  // they cannot be bound. Escape and the pad's east button always go back.
  static bool IsReservedKey(Key k);
  static bool IsReservedPad(PadButton b);
  static Key KeyOf(Action a);
  static PadButton PadOf(Action a);  // PadButton::Count: none
  // Binding a key or button another action holds swaps the two, so no action is left without
  // one and no key does two things. False (nothing stored) for a reserved key or button.
  static bool BindKey(Action a, Key k);
  static bool BindPad(Action a, PadButton b);
  static void ResetBindings();
  // What the window applies: each bound key and pad button stands for its action's key.
  static InputMap BuildInputMap();
  // "Space", "Left Arrow", "A (pad)"...
  static std::string KeyLabel(Key k);
  static std::string PadLabel(PadButton b);
  // The bindings of `count` actions from `first`, one line an action, for the help cards.
  static std::string BindingsText(int first = 0, int count = kActions);

  static void ApplyInput();
  static void ApplyAudio();
  // Game speed applies in levels only; menus run at full speed.
  static void ApplyGameSpeed(bool inLevel);
};

}  // namespace fen::game
