// The game-over panel: it shows the life count from before the death, and a second later the
// count left, with the continue buttons, or the start-over object when no life is left.
#pragma once

#include "engine/components/Text.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace fen::game {

class Menu_Gameover final : public Component {
 public:
  Ref<ui::Text> liveText;  // carries an animation controller with the trigger "live"
  Ref<GameObject> Next;
  Ref<GameObject> StartOver;
  Ref<GameObject> Buttons;
  int lives = 0;

  void Awake() override;
  void OnEnable() override;

 private:
  Routine CountDown(float time);
};

}  // namespace fen::game
