/*
 * Registers a marker component that has no fields to expose.
 */
#include "game/story/litter/BinParticles.h"

#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(BinParticles) {}

}  // namespace fen::game
