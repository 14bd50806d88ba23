// The start menu's sound switch and social links.
#pragma once

#include <string>

#include "engine/components/Image.h"
#include "engine/core/Component.h"

namespace fen::game {

class SoundManager;

class MainMenu_StartMenu final : public Component {
 public:
  std::string facebookLink;
  std::string twitterLink;
  Ref<ui::Image> soundImage;  // the sound button's picture
  std::string soundOn;        // sprite names
  std::string soundOff;
  Ref<SoundManager> soundManager;

  // Switches every sound of the game off or on (the global listener volume).
  void TurnSound();
  void OpenTwitter();
  void OpenFacebook();

  void Start() override;

 private:
  void ShowSoundState();
  void Open(const std::string& link);
  void PlayClick();
};

}  // namespace fen::game
