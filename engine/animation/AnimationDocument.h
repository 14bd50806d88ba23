// Reads the text of an animation file and parses it, refusing oversized, over-nested or
// malformed files with one error line that names the file and the line and column.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fen {

class AnimationDocument {
 public:
  static constexpr size_t kMaxBytes = 1 << 20;
  static constexpr int kMaxDepth = 64;

  static std::optional<std::string> ReadFile(const std::string& path);
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view name);

 private:
  struct Place {
    size_t line = 1;
    size_t column = 1;
  };
  static Place PlaceOf(std::string_view text, size_t offset);
  // Offset of the first bracket that opens level kMaxDepth + 1, or npos. Checked before parsing
  // so a hostile file cannot drive the parser's recursion deep.
  static size_t FindTooDeep(std::string_view text);
  static std::string ReasonOf(const char* parserMessage);
};

}  // namespace fen
