// The state of play in a level. Only Playing lets the world act.
#pragma once

#include "engine/core/FieldCodec.h"

namespace fen::game {

enum class GameState { Menu = 0, Playing = 1, Dead = 2, Finish = 3, Effect = 4 };

}  // namespace fen::game

FEN_ENUM_NAMES(fen::game::GameState, "Menu", "Playing", "Dead", "Finish", "Effect")
