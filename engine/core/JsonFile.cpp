/*
 * Parses JSON text into a document, or returns nullopt with a readable error. ReadJsonFile loads
 * the text and passes it to ParseJsonText, which checks size and nesting before the parser runs.
 */
#include "engine/core/JsonFile.h"

#include "engine/base/TextFile.h"

namespace fen {
namespace {
std::string LineColumn(const std::string& text, size_t byte) {
  size_t line = 1, col = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n')
      ++line, col = 1;
    else
      ++col;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}
}  // namespace

std::optional<nlohmann::json> ParseJsonText(const std::string& text, std::string& error) {
  if (text.size() > kMaxJsonFileBytes) {
    error = "file is larger than " + std::to_string(kMaxJsonFileBytes) + " bytes";
    return std::nullopt;
  }
  if (FindTooDeep(text, kMaxJsonDepth) != std::string_view::npos) {
    error = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // nlohmann says "[json.exception...] parse error at line L, column C: detail".
    std::string what = e.what();
    size_t at = what.find(" at line ");
    // Skipping 4 characters drops " at " and keeps the text from "line" on. If the library's
    // wording lacks that part, the place is worked out from the byte position.
    error = at != std::string::npos ? what.substr(at + 4) : LineColumn(text, e.byte) + ": " + what;
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double (1e400) is thrown as out_of_range, not as parse_error.
    error = std::string("cannot be read: ") + e.what();
    return std::nullopt;
  }
}

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& error) {
  std::optional<std::string> text = ReadTextFile(path, kMaxJsonFileBytes, error);
  if (!text) return std::nullopt;
  return ParseJsonText(*text, error);
}

}  // namespace fen
