// The heads-up display: score, coins, time, bullets, lives and the task counter, refreshed
// every frame from the game manager and the level manager.
#pragma once

#include "engine/components/Text.h"
#include "engine/core/Component.h"

namespace fen::game {

class Menu_GUI final : public Component {
 public:
  Ref<ui::Text> scoreText;
  Ref<ui::Text> liveText;
  Ref<ui::Text> bulletText;
  Ref<ui::Text> coinText;
  Ref<ui::Text> timerText;
  Ref<ui::Text> plasticBag;  // a picture's caption; the code leaves it alone
  Ref<ui::Text> trashCountText;

  void Update() override;

 private:
  void ShowCounters();
};

}  // namespace fen::game
