/*
 * Loads a whole regular file under a byte cap, and measures bracket nesting in text without
 * parsing it. Failures come back as nullopt with a reason in error, which is left untouched on
 * success.
 */
#include "engine/base/TextFile.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace fen {

std::optional<std::string> ReadTextFile(const std::string& path, size_t maxBytes,
                                        std::string& error) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    error = "file not found";
    return std::nullopt;
  }
  // Checked before opening, since opening a FIFO would wait for a writer.
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return std::nullopt;
  }
  if (size_t(st.st_size) > maxBytes) {
    error = "file is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  // One byte past the measured size shows whether the file grew since; never past the cap.
  std::string text(size_t(st.st_size) + 1, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  // Asking for one byte too many normally ends in eof and fail, so only bad() marks a real read
  // error.
  if (in.bad()) {
    error = "cannot be read";
    return std::nullopt;
  }
  // A file that shrank meanwhile is accepted with the bytes actually read.
  text.resize(size_t(in.gcount()));
  if (text.size() > size_t(st.st_size)) {
    error = "file grew while being read";
    return std::nullopt;
  }
  return text;
}

size_t FindTooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so \" does not end the string.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // With maxDepth 2, "[[[" returns offset 2.
      if (++depth > maxDepth) return i;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace fen
