/*
 * Loads animation JSON in two steps: ReadFile fetches the text under a size limit, and Parse
 * checks size and nesting before handing it to the JSON parser. Unreadable, oversized, too deep or
 * malformed input is logged and comes back as nullopt. Where a fault has an offset in the text, it
 * is turned into a line and column for the message.
 */
#include "engine/animation/AnimationDocument.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/TextFile.h"

namespace fen {
namespace {
// Gives a prefix such as "hero.json:3:14: ".
std::string At(std::string_view name, size_t line, size_t column) {
  return std::string(name) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}
}  // namespace

std::optional<std::string> AnimationDocument::ReadFile(const std::string& path) {
  // With an error_code, a missing file is reported through ec instead of an exception.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    Log::Error(path + ": cannot read: " + ec.message());
    return std::nullopt;
  }
  if (size > kMaxBytes) {
    Log::Error(path + ": file too large (" + std::to_string(size) + " bytes, limit " +
               std::to_string(kMaxBytes) + ")");
    return std::nullopt;
  }
  // The shared capped reader: bounded even if the file grows after it was measured.
  std::string error;
  std::optional<std::string> text = ReadTextFile(path, kMaxBytes, error);
  if (!text) Log::Error(path + ": " + error);
  return text;
}

std::optional<nlohmann::json> AnimationDocument::Parse(std::string_view text,
                                                       std::string_view name) {
  // Text can reach Parse without passing through ReadFile, so the limit is applied here as well.
  if (text.size() > kMaxBytes) {
    Log::Error(std::string(name) + ": text too large (" + std::to_string(text.size()) +
               " bytes, limit " + std::to_string(kMaxBytes) + ")");
    return std::nullopt;
  }
  // Depth is measured on the raw text, before the parser builds any values.
  if (const size_t deep = FindTooDeep(text); deep != std::string_view::npos) {
    const Place p = PlaceOf(text, deep);
    Log::Error(At(name, p.line, p.column) + "nested deeper than " + std::to_string(kMaxDepth) +
               " levels");
    return std::nullopt;
  }
  // parse_error derives from json::exception, so its handler must come first or the position would
  // be lost.
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    // `byte` counts from 1 and points at the last character read.
    const Place p = PlaceOf(text, e.byte > 0 ? e.byte - 1 : 0);
    Log::Error(At(name, p.line, p.column) + "invalid JSON: " + ReasonOf(e.what()));
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double (1e400) is thrown as out_of_range, not as parse_error.
    Log::Error(std::string(name) + ": invalid JSON: " + ReasonOf(e.what()));
    return std::nullopt;
  }
}

// Counts the bytes before the offset, so a multi-byte character advances the column by more than
// one. In "ab\ncd", offset 4 is column 2 of the second line. An offset past the end stops at the
// end.
AnimationDocument::Place AnimationDocument::PlaceOf(std::string_view text, size_t offset) {
  Place p;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++p.line;
      p.column = 1;
    } else {
      ++p.column;
    }
  }
  return p;
}

size_t AnimationDocument::FindTooDeep(std::string_view text) {
  // The qualifier is needed: unqualified, the name would find this one-argument member instead of
  // the shared function.
  return fen::FindTooDeep(text, kMaxDepth);
}

// nlohmann's message repeats its own position; keep only the explanation after it.
std::string AnimationDocument::ReasonOf(const char* parserMessage) {
  const std::string_view message(parserMessage);
  const size_t column = message.find("column ");
  const size_t colon = column == std::string_view::npos ? column : message.find(": ", column);
  if (colon == std::string_view::npos) return std::string(message);
  return std::string(message.substr(colon + 2));
}

}  // namespace fen
