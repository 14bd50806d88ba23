/*
 * Registers the empty marker type so that scene data can name it.
 */
#include "game/platforms/PathDefinition.h"

#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(PathDefinition) {}

}  // namespace fen::game
