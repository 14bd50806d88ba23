// A marker component of the story scenes; it has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class WalkUptoWolf final : public Component {};

}  // namespace fen::game
