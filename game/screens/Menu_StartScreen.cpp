#include "game/screens/Menu_StartScreen.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(Menu_StartScreen) {
  t.Field("levelName", &Menu_StartScreen::levelName);
  t.Field("lives", &Menu_StartScreen::lives);
}

void Menu_StartScreen::Start() {
  if (GameManager::Instance)
    ScreenSupport::SetText(lives, "x" + std::to_string(GameManager::Instance->SavedLives()));
}

}  // namespace fen::game
