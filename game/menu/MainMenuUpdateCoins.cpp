#include "game/menu/MainMenuUpdateCoins.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/flow/GlobalValue.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(MainMenuUpdateCoins) {
  t.Field("coins", &MainMenuUpdateCoins::coins);
}

// Read through GlobalValue, so a first run finds (and keeps) its 25 starting coins.
void MainMenuUpdateCoins::Update() {
  ScreenSupport::SetText(coins, std::to_string(GlobalValue::SavedCoins()));
}

}  // namespace fen::game
