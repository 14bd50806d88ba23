// The options panel of the home scene and of the pause panel: music and effects volume,
// fullscreen, touch controls, the assists, and the controls panel where each action's key and
// gamepad button are rebound (a prompt waits for the new one). Everything is stored as it
// changes and applied at once. Escape (or the pad's back button) goes back one panel.
#pragma once

#include <vector>

#include "engine/components/Image.h"
#include "engine/components/Text.h"
#include "engine/core/Component.h"
#include "game/flow/GameSettings.h"

namespace fen::game {

class OptionsMenu final : public Component {
 public:
  static constexpr int kVolumeStep = 10;

  Ref<GameObject> panel;     // the options
  Ref<GameObject> controls;  // the bindings
  Ref<GameObject> prompt;    // "press a key for ..."
  Ref<GameObject> confirm;   // "really reset?", where progress may be reset (the home scene)
  Ref<ui::Image> musicFill;
  Ref<ui::Image> effectsFill;
  Ref<ui::Text> musicText;
  Ref<ui::Text> effectsText;
  Ref<ui::Text> fullScreenText;
  Ref<ui::Text> touchText;
  Ref<ui::Text> coyoteText;
  Ref<ui::Text> bufferText;
  Ref<ui::Text> speedText;
  Ref<ui::Text> promptText;
  std::vector<Ref<ui::Text>> keyTexts;  // one an action, in the order of GameSettings::Actions
  std::vector<Ref<ui::Text>> padTexts;
  bool inLevel = false;  // the game speed applies at once in a level

  // Buttons.
  void Open();
  void Back();
  void MusicDown() { SetMusic(GameSettings::MusicVolume() - kVolumeStep); }
  void MusicUp() { SetMusic(GameSettings::MusicVolume() + kVolumeStep); }
  void EffectsDown() { SetEffects(GameSettings::EffectsVolume() - kVolumeStep); }
  void EffectsUp() { SetEffects(GameSettings::EffectsVolume() + kVolumeStep); }
  void ToggleFullScreen();
  void NextTouchMode();
  void ToggleCoyoteTime();
  void ToggleJumpBuffer();
  void NextGameSpeed();
  void OpenControls();
  void ResetControls();
  void AskReset();
  void RebindKey(Action a);
  void RebindPad(Action a);
  template <int N>
  void RebindKeyNumbered() {
    RebindKey(Action(N));
  }
  template <int N>
  void RebindPadNumbered() {
    RebindPad(Action(N));
  }

  bool IsOpen() const;
  bool Waiting() const { return waiting_ != Action::Count; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetMusic(int percent);
  void SetEffects(int percent);
  void ShowOnly(const Ref<GameObject>& shown);
  void Refresh();
  void WaitFor(Action a, bool pad);
  void AskAgain(const std::string& why);
  void EndWait();
  void PlayClick();

  Action waiting_ = Action::Count;
  bool waitingPad_ = false;
  bool hidePromptNextFrame_ = false;
};

}  // namespace fen::game
