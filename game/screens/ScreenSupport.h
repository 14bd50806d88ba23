// Small helpers the level screens and the home scene share: showing and hiding panels that may
// not be set, filling labels, the digit patterns of the counters, and the sound manager's
// click. (Effect sounds: the actor kit; which scene the game is in: SceneRules.)
#pragma once

#include <string>
#include <string_view>

#include "engine/components/Text.h"
#include "engine/core/GameObject.h"

namespace fen::game {

class ScreenSupport {
 public:
  // The highest level number open in the level select.
  static constexpr std::string_view kLevelReached = "LevelReached";

  // Unset objects are skipped: a panel the scene does not have is simply not shown.
  static void Show(const Ref<GameObject>& obj, bool shown);
  static bool Shown(const Ref<GameObject>& obj);
  static void SetText(const Ref<ui::Text>& label, const std::string& text);
  // Shows or hides the object that carries the label.
  static void ShowLabel(const Ref<ui::Text>& label, bool shown);

  // `value` with at least `digits` digits, leading zeros first: (1, 7) -> "0000001",
  // (-5, 2) -> "-05".
  static std::string Digits(int value, int digits);

  // The sound manager's click, at the usual effect volume.
  static void PlayClick();
};

}  // namespace fen::game
