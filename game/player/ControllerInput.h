// Routes the on-screen buttons of a level to the hero, with the scene rules for stairs on the
// farm and for spraying in the bunny scene; keeps a held spray going and shows the ranged
// attack button only while there are bullets.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class Player;

class ControllerInput final : public Component {
 public:
  static Ref<ControllerInput> instance;
  Ref<GameObject> rangeAttack;
  Ref<game::Player> Player;
  bool sprayPressed = false;

  void MoveLeft();
  void MoveRight();
  void StopMove();
  void FallDown();
  void Jump();
  void JumpOff();
  void MoveUp();
  void MoveDown();
  void StopMoveUPDown();
  void MeleeAttack();
  void RangeAttack();
  void Spray();
  void StopSpray();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  // The buttons act only while the game is played and there is a hero.
  bool Active() const;
  bool HeroFacesRight() const;
  bool OnFarmStair() const;
};

}  // namespace fen::game
