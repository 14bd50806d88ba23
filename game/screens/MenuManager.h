// The panels of a level: start screen, heads-up display, pause, help, game over, level finish,
// the litter reminder and the loading cover. Runs the start of a level up to play, and carries
// the level's button operations: pause, help, restart, home, next level and continue.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelScreens.h"

namespace fen::game {

class MenuManager final : public Component, public ILevelScreens {
 public:
  static Ref<MenuManager> Instance;
  Ref<GameObject> Startmenu;  // has an animation controller with the trigger "play"
  Ref<GameObject> GUI;
  Ref<GameObject> Gameover;
  Ref<GameObject> GameFinish;
  Ref<GameObject> GamePause;
  Ref<GameObject> LoadingScreen;  // carries the LoadingSreen
  Ref<GameObject> helperScreen;
  Ref<GameObject> trashPanel;  // the litter reminder
  float t = 0;                 // seconds the litter reminder has been shown

  // Buttons.
  void Pause();
  void HelperScreen();
  void CloseHelperScreen();
  void Back();
  void RestartGame();
  void HomeScene();
  void NextLevel();
  void GotoCheckPoint();

  // Called by the game flow and the level objects.
  void Gamefinish() override;
  void GameOver() override;
  GameObject* HelpPanel() const override { return helperScreen.Get(); }

  // A level that loses the window (or goes to the background) pauses as the pause button
  // would; it stays paused when the window comes back.
  void OnApplicationFocusLost();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  Routine StartGame(float time);
  Routine GameOverCo(float time);
  void ShowPause(bool paused);
  void RaiseLevelReached();
  void ResetLevelFourAndFive();
};

}  // namespace fen::game
