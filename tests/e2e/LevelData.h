// The levels the level tests run over: every scene of the build list with a description in
// tests/levels/<scene name>.json (its layout and its playthroughs), and the small matching
// language those descriptions use.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace fen::e2e {

struct DescribedLevel {
  std::string name;     // the scene's name in the build list
  std::string file;     // its description
  nlohmann::json data;  // discarded when the description does not parse
};

// gtest names a failing case's parameter with this.
inline void PrintTo(const DescribedLevel& level, std::ostream* os) {
  *os << level.name;
}

// In build-list order; a missing or unreadable build list gives none.
std::vector<DescribedLevel> DescribedLevels();
// Every description file, whether or not the build list names it.
std::vector<std::string> DescriptionFiles();
std::vector<std::string> BuildListNames();

// "World 1-1" -> "World_1_1": a name gtest accepts.
std::string TestName(const std::string& text);

// Runs the program with `args` (after the program name) and `--dump-state`; the dump, or a
// discarded value when the run wrote none.
nlohmann::json RunAndDump(const std::vector<std::string>& args);

const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path);
const nlohmann::json* Component(const nlohmann::json& object, const std::string& type);
// "path:Type" -> that component's fields.
const nlohmann::json* FindFields(const nlohmann::json& dump, const std::string& pathAndType);

// Empty when `actual` is what `expected` asks for, else what differs. `expected` is a value
// (numbers compared to 1e-4), an object of expected members, or one of the forms
// {"atLeast": n}, {"atMost": n}, {"unsetOr": v} (also met by a missing `actual`).
std::string Mismatch(const nlohmann::json& expected, const nlohmann::json* actual);

}  // namespace fen::e2e
