// A marker that names an object as a path in the scene data; it has no data and does nothing.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class PathDefinition final : public Component {};

}  // namespace fen::game
