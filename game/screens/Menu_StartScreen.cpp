/*
 * Fills the start screen once, in Start, from the game manager's saved lives and litter count.
 * TasksLine builds the sentence without touching any label, and Start writes it to both task
 * labels. Without a game manager every label keeps its scene text.
 */
#include "game/screens/Menu_StartScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(Menu_StartScreen) {
  t.Field("levelName", &Menu_StartScreen::levelName);
  t.Field("lives", &Menu_StartScreen::lives);
  t.Field("tasks", &Menu_StartScreen::tasks);
  t.Field("helpTasks", &Menu_StartScreen::helpTasks);
  t.Field("tasksText", &Menu_StartScreen::tasksText);
}

std::string Menu_StartScreen::TasksLine(int litter, const std::string& own) {
  if (!own.empty()) {
    std::string line = own;
    // Every "{n}" is replaced, so "{n} cages, {n} birds" with 3 gives "3 cages, 3 birds"; a
    // negative count is written as 0.
    for (size_t at = line.find("{n}"); at != std::string::npos; at = line.find("{n}", at))
      line.replace(at, 3, std::to_string(std::max(litter, 0)));
    return line;
  }
  if (litter <= 0) return "";
  std::string pieces = litter == 1 ? "the 1 piece" : "all " + std::to_string(litter) + " pieces";
  return "Pick up " + pieces + " of litter, then reach the flag!";
}

void Menu_StartScreen::Start() {
  const GameManager* game = GameManager::Instance.Get();
  if (!game) return;
  ScreenSupport::SetText(lives, "x" + std::to_string(game->SavedLives()));
  // An empty line means no tasks, and the labels are then left alone.
  if (std::string line = TasksLine(game->trashToCollect, tasksText); !line.empty()) {
    ScreenSupport::SetText(tasks, line);
    ScreenSupport::SetText(helpTasks, line);
  }
}

}  // namespace fen::game
