// What losing the last life does to the stored progress.
#pragma once

#include "engine/core/FieldCodec.h"

namespace fen::game {

enum class ZeroLivesAction { ResetHighestWorlds = 0, ResetAllWorlds = 1 };

}  // namespace fen::game

FEN_ENUM_NAMES(fen::game::ZeroLivesAction, "ResetHighestWorlds", "ResetAllWorlds")
