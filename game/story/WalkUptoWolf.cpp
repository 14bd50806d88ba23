/*
 * Registers the component type with no fields or operations.
 */
#include "game/story/WalkUptoWolf.h"

#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(WalkUptoWolf) {}

}  // namespace fen::game
