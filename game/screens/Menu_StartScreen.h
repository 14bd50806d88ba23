// The start screen's lives line.
#pragma once

#include "engine/components/Text.h"
#include "engine/core/Component.h"

namespace fen::game {

class Menu_StartScreen final : public Component {
 public:
  Ref<ui::Text> levelName;  // filled in the scene
  Ref<ui::Text> lives;

  void Start() override;
};

}  // namespace fen::game
