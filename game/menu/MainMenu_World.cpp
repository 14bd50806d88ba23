#include "game/menu/MainMenu_World.h"

#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(MainMenu_World) {
  t.Field("worldNumber", &MainMenu_World::worldNumber);
  t.Field("Locked", &MainMenu_World::Locked);
}

}  // namespace fen::game
