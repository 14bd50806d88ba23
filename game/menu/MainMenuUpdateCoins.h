// The home scene's coin label.
#pragma once

#include "engine/components/Text.h"
#include "engine/core/Component.h"

namespace fen::game {

class MainMenuUpdateCoins final : public Component {
 public:
  Ref<ui::Text> coins;

  void Update() override;
};

}  // namespace fen::game
