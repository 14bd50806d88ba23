/*
 * Turns the level descriptions and the program's own state dump into JSON the level tests can
 * query and compare. Data flows from the build list to the described levels, and from a run of the
 * program to its dump, where the lookups find an object, then a component's fields, for the
 * matcher to judge. A file that can't be read or parsed becomes a discarded value, and a failed
 * lookup a null pointer, so callers test for these before going on. Found pointers refer into the
 * dump, which must outlive them.
 */
#include "tests/e2e/LevelData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/app/Program.h"

namespace fen::e2e {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::string kSource = FEN_SOURCE_DIR;

json ReadJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) return json(json::value_t::discarded);
  // With exceptions turned off, malformed text gives the same discarded value as a file that can't
  // be opened.
  return json::parse(in, nullptr, false);
}

}  // namespace

std::vector<std::string> BuildListNames() {
  std::vector<std::string> names;
  json list = ReadJson(kSource + "/content/scenes/build.json");
  if (list.is_discarded() || !list.contains("scenes")) return names;
  for (const json& s : list["scenes"])
    if (s.contains("name") && s["name"].is_string()) names.push_back(s["name"]);
  return names;
}

std::vector<std::string> DescriptionFiles() {
  std::vector<std::string> files;
  std::string dir = kSource + "/tests/levels";
  if (!fs::exists(dir)) return files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Directory iteration has no set order; sorting keeps runs comparable.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<DescribedLevel> DescribedLevels() {
  std::vector<DescribedLevel> out;
  for (const std::string& name : BuildListNames()) {
    std::string file = kSource + "/tests/levels/" + name + ".json";
    // A scene without a file is skipped, but one whose file doesn't parse is kept, so a test can
    // fail under its name.
    if (fs::exists(file)) out.push_back({name, file, ReadJson(file)});
  }
  return out;
}

std::string TestName(const std::string& text) {
  std::string s = text;
  // Distinct texts can collide ("A-1" and "A 1" both give "A_1"), and gtest needs unique names
  // within a suite. The cast matters because isalnum is undefined for negative chars.
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

json RunAndDump(const std::vector<std::string>& args) {
  char tmpl[] = "/tmp/fen-levelXXXXXX";
  // mkdtemp fills in the X's in place, hence a writable array; each run gets its own directory.
  if (!mkdtemp(tmpl)) return json(json::value_t::discarded);
  std::string dir = tmpl;
  std::string out = dir + "/dump.json";
  std::vector<std::string> all{"fennick"};
  all.insert(all.end(), args.begin(), args.end());
  all.insert(all.end(), {"--dump-state", out});
  std::vector<const char*> argv;
  // These pointers refer into the strings of `all`, which must not change until the run returns.
  for (auto& a : all) argv.push_back(a.c_str());
  json dump(json::value_t::discarded);
  if (fen::RunProgram(int(argv.size()), argv.data()) == 0) dump = ReadJson(out);
  fs::remove_all(dir);
  return dump;
}

const json* FindObject(const json& dump, const std::string& path) {
  if (!dump.contains("objects")) return nullptr;
  for (const json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

const json* Component(const json& object, const std::string& type) {
  if (!object.contains("components")) return nullptr;
  for (const json& c : object["components"])
    if (c["type"] == type) return &c["fields"];
  return nullptr;
}

const json* FindFields(const json& dump, const std::string& pathAndType) {
  // Splits at the last colon, so "/A:B:Block" means object "/A:B", component "Block".
  size_t colon = pathAndType.rfind(':');
  if (colon == std::string::npos) return nullptr;
  const json* o = FindObject(dump, pathAndType.substr(0, colon));
  return o ? Component(*o, pathAndType.substr(colon + 1)) : nullptr;
}

std::string Mismatch(const json& expected, const json* actual) {
  auto shown = [](const json* v) { return v ? v->dump() : std::string("nothing"); };
  // A one-member object whose key is no known form, such as {"levelNo": 1}, falls through to the
  // member comparison.
  if (expected.is_object() && expected.size() == 1) {
    auto only = expected.begin();
    const std::string& form = only.key();
    const json& value = only.value();
    if (form == "unsetOr") return actual ? Mismatch(value, actual) : "";
    if (form == "atLeast" || form == "atMost") {
      if (!actual || !actual->is_number() || !value.is_number())
        return "expected a number " + form + " " + value.dump() + ", got " + shown(actual);
      double a = actual->get<double>(), v = value.get<double>();
      bool ok = form == "atLeast" ? a >= v : a <= v;
      return ok ? "" : "expected " + form + " " + value.dump() + ", got " + shown(actual);
    }
  }
  if (!actual) return "expected " + expected.dump() + ", got nothing";
  if (expected.is_object()) {
    if (!actual->is_object()) return "expected " + expected.dump() + ", got " + actual->dump();
    std::string out;
    for (const auto& [key, value] : expected.items()) {
      // A missing member goes on as null so that "unsetOr" can accept it; members only `actual`
      // has are ignored.
      const json* member = actual->contains(key) ? &(*actual)[key] : nullptr;
      std::string m = Mismatch(value, member);
      if (!m.empty()) out += (out.empty() ? "" : "; ") + key + ": " + m;
    }
    return out;
  }
  if (expected.is_number() && actual->is_number()) {
    double e = expected.get<double>(), a = actual->get<double>();
    // The tolerance is absolute up to 1 and relative above: 0.4 allows 0.0001, 120 allows 0.012.
    return std::fabs(e - a) <= 1e-4 * std::max(1.0, std::fabs(e))
               ? ""
               : "expected " + expected.dump() + ", got " + actual->dump();
  }
  if (expected.is_array() && actual->is_array()) {
    if (expected.size() != actual->size())
      return "expected " + expected.dump() + ", got " + actual->dump();
    // Elements are matched recursively, so forms and the tolerance work inside arrays too.
    for (size_t i = 0; i < expected.size(); ++i)
      if (!Mismatch(expected[i], &(*actual)[i]).empty())
        return "expected " + expected.dump() + ", got " + actual->dump();
    return "";
  }
  return expected == *actual ? "" : "expected " + expected.dump() + ", got " + actual->dump();
}

}  // namespace fen::e2e
