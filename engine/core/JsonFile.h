// Reading JSON files from content or from outside, bounded before parsing: a size cap and a
// nesting cap (deep nesting would otherwise exhaust the stack when copied or printed).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/TextFile.h"

namespace fen {

inline constexpr size_t kMaxJsonFileBytes = kMaxTextFileBytes;
inline constexpr int kMaxJsonDepth = kMaxJsonNesting;

// On failure: nullopt and `error` says what is wrong ("line 3, column 7: ..." for syntax).
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& error);
std::optional<nlohmann::json> ParseJsonText(const std::string& text, std::string& error);

}  // namespace fen
