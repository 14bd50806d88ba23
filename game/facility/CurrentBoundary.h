// Which area lies before (left of) a boundary line of the facility.
#pragma once

#include <cstdint>

#include "engine/core/FieldCodec.h"

namespace fen::game {

enum class CurrentBoundary : int32_t {
  start = 0,
  ManufacturingPlant = 1,
  Arial = 2,
  EvilLair = 3,
  PysantoOffice = 4,
};

}  // namespace fen::game

FEN_ENUM_NAMES(fen::game::CurrentBoundary, "start", "ManufacturingPlant", "Arial", "EvilLair",
               "PysantoOffice")
