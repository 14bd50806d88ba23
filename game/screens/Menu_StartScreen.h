// The start screen's lives line and the level's tasks: the litter to pick up (when the level
// has any) before the flag, said on the start card and in the level's help.
#pragma once

#include <string>

#include "engine/components/Text.h"
#include "engine/core/Component.h"

namespace fen::game {

class Menu_StartScreen final : public Component {
 public:
  Ref<ui::Text> levelName;  // filled in the scene
  Ref<ui::Text> lives;
  Ref<ui::Text> tasks;      // left as the scene wrote it when the level has no litter
  Ref<ui::Text> helpTasks;  // the same line on the help card

  // The tasks line for a level with `litter` pieces to pick up; empty for none.
  static std::string TasksLine(int litter);

  void Start() override;
};

}  // namespace fen::game
