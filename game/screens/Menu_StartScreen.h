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
  // The level's own line, for tasks that are more than litter (cures, cages, stalls); "{n}"
  // in it stands for the number of tasks. Empty: the litter line.
  std::string tasksText;

  // The tasks line for a level with `count` tasks; `own` as `tasksText`. Empty when there are
  // no tasks and no line of the level's own.
  static std::string TasksLine(int count, const std::string& own = "");

  void Start() override;
};

}  // namespace fen::game
