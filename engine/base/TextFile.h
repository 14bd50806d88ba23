// The one reader of whole text files from content or from outside: a size cap checked before
// reading, and the nesting measure every JSON reader applies before parsing (deep nesting would
// exhaust the stack when parsed, copied or printed).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fen {

inline constexpr size_t kMaxTextFileBytes = 16u << 20;
inline constexpr int kMaxJsonNesting = 64;

// The file's bytes, or nullopt with `error` saying why ("file not found", "file is larger
// than N bytes", ...). Only regular files are read.
std::optional<std::string> ReadTextFile(const std::string& path, size_t maxBytes,
                                        std::string& error);

// Offset of the first [ or { (outside strings) nested deeper than `maxDepth`; npos if none.
size_t FindTooDeep(std::string_view text, int maxDepth);

}  // namespace fen
