// The home scene's panels (start menu, world choice, level choice, character choice, loading
// cover). Every visit to the home scene restores three lives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace fen::game {

class MainMenu_Level;
class SoundManager;

class MainMenuHomeScene final : public Component {
 public:
  static Ref<MainMenuHomeScene> Instance;
  Ref<GameObject> StartMenu;
  Ref<GameObject> WorldsChoose;
  Ref<GameObject> LoadingScreen;
  Ref<GameObject> LevelsChoose;
  Ref<GameObject> CharacterChoose;
  std::vector<Ref<MainMenu_Level>> WorldLevel;  // every level button
  // The level choice of world 2 onwards, in order (world 1's is `LevelsChoose`).
  std::vector<Ref<GameObject>> LaterWorldsLevels;
  Ref<SoundManager> soundManager;
  std::string websiteLink;  // the organisation's website

  // Buttons. A world or level number comes in the operation's name for buttons
  // ("OpenWorld1", "OpenLevel3"), since button operations take no arguments.
  void OpenWorld(int world);
  void OpenWorldChoose();
  void CloseWorldChoose();  // back to the start menu alone
  void OpenStartMenu();
  void OpenCharacterChoose();
  void OpenLevel(int level);
  void OpenWebsite();
  void Quit();
  template <int N>
  void OpenWorldNumbered() {
    OpenWorld(N);
  }
  template <int N>
  void OpenLevelNumbered() {
    OpenLevel(N);
  }

  void Awake() override;
  void Start() override;

  static void ResetStatics();

 private:
  void PlayClick();
  void ShowLevelChoice(int world);
};

}  // namespace fen::game
