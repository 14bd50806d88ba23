/*
 * Rewrites the level's counters on every update from the game and level managers, and hides them
 * in the story scene. No values are cached here, so a change in either manager shows at the next
 * update without any notification.
 */
#include "game/screens/Menu_GUI.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SceneRules.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(Menu_GUI) {
  t.Field("scoreText", &Menu_GUI::scoreText);
  t.Field("liveText", &Menu_GUI::liveText);
  t.Field("bulletText", &Menu_GUI::bulletText);
  t.Field("coinText", &Menu_GUI::coinText);
  t.Field("timerText", &Menu_GUI::timerText);
  t.Field("plasticBag", &Menu_GUI::plasticBag);
  t.Field("trashCountText", &Menu_GUI::trashCountText);
}

namespace {
using S = ScreenSupport;
}

void Menu_GUI::Update() {
  if (SceneRules::InBunnySceneByName()) {
    // The story scene has no counters of its own.
    for (const Ref<ui::Text>& label :
         {scoreText, coinText, timerText, bulletText, liveText, trashCountText})
      S::ShowLabel(label, false);
    // Leaves before the counters are written, so the hidden labels keep their last text.
    return;
  }
  ShowCounters();
}

// Each manager is tested on its own: without a level manager the timer text stays as it was while
// the score, coins and other counters go on updating.
void Menu_GUI::ShowCounters() {
  const GameManager* game = GameManager::Instance.Get();
  if (game) {
    S::SetText(scoreText, S::Digits(game->Point, 7));
    S::SetText(coinText, S::Digits(game->Coin, 2));
    S::SetText(bulletText, std::to_string(game->Bullet));
    S::SetText(liveText, "x" + std::to_string(game->SavedLives()));
    // With trashCount 3 and trashToCollect 10 the label reads "3 / 10".
    S::SetText(trashCountText,
               std::to_string(game->trashCount) + " / " + std::to_string(game->trashToCollect));
  }
  if (const LevelManager* level = LevelManager::Instance.Get())
    S::SetText(timerText, S::Digits(level->currentTimer, 3));
}

}  // namespace fen::game
