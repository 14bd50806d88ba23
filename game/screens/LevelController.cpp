/*
 * Registers the level list as a field; there is no other logic.
 */
#include "game/screens/LevelController.h"

#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(LevelController) {
  t.Field("Levels", &LevelController::Levels);
}

}  // namespace fen::game
