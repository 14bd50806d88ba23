// A marker on the bin's effect object; the pieces of litter find the effect by its tag.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class BinParticles final : public Component {};

}  // namespace fen::game
