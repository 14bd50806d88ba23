// The level's goal. What reaching it does depends on the level: most levels finish at once,
// the story levels hand over to their scripted endings.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class Player;

class GameFinishFlag final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void FinishBunnyScene();
  void FinishLevel1(Player& hero);
  void FinishLevel3(Player& hero);
  void FinishLevel4(Player& hero);
  void FinishLevel5(Player& hero);
  static void StopHero(Player& hero);
  static void FinishGame();
  // A hero with several colliders touches with each of them; the level ends once.
  bool reached_ = false;
};

}  // namespace fen::game
