#include "engine/core/JsonFile.h"

#include <sys/stat.h>
#include <fstream>
#include <sstream>

namespace fen {
namespace {
// Depth of [ and { outside strings; stops early once past the cap.
int NestingDepth(const std::string& text) {
  int depth = 0, maxDepth = 0;
  bool inString = false, escape = false;
  for (char ch : text) {
    if (inString) {
      if (escape)
        escape = false;
      else if (ch == '\\')
        escape = true;
      else if (ch == '"')
        inString = false;
      continue;
    }
    if (ch == '"')
      inString = true;
    else if (ch == '[' || ch == '{') {
      if (++depth > maxDepth) maxDepth = depth;
      if (maxDepth > kMaxJsonDepth) return maxDepth;
    } else if (ch == ']' || ch == '}')
      --depth;
  }
  return maxDepth;
}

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
  if (NestingDepth(text) > kMaxJsonDepth) {
    error = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // nlohmann says "[json.exception...] parse error at line L, column C: detail".
    std::string what = e.what();
    size_t at = what.find(" at line ");
    error = at != std::string::npos ? what.substr(at + 4) : LineColumn(text, e.byte) + ": " + what;
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double (1e400) is thrown as out_of_range, not as parse_error.
    error = std::string("cannot be read: ") + e.what();
    return std::nullopt;
  }
}

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string& error) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    error = "file not found";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return std::nullopt;
  }
  if (size_t(st.st_size) > kMaxJsonFileBytes) {
    error = "file is larger than " + std::to_string(kMaxJsonFileBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ParseJsonText(ss.str(), error);
}

}  // namespace fen
