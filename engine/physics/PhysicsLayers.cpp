/*
 * Turns JSON text into one process-wide array of layer names and answers lookups from it. Lookups
 * read through Names(), which loads the default file first unless a load or reset was already
 * made. Load hands its text to LoadFromText, which fills a separate array and puts it in place
 * only once every entry has passed.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/base/Log.h"

namespace fen {
namespace {

using LayerNames = std::array<std::string, PhysicsLayers::kCount>;

LayerNames BuiltInNames() {
  LayerNames names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

struct LayerTable {
  LayerNames names = BuiltInNames();
  // Means a load or reset was tried, not that it succeeded: after a failure the names stay and
  // lookups do not read the file again.
  bool loaded = false;
};

// Built on first use, so it is ready even for a lookup made during static initialisation.
LayerTable& Table() {
  static LayerTable table;
  return table;
}

// The first lookup reads the project table, so code that never loads one still sees it.
const LayerNames& Names() {
  LayerTable& table = Table();
  if (!table.loaded) {
    table.loaded = true;
    PhysicsLayers::Load(std::string(FEN_CONTENT_DIR) + "/layers.json");
  }
  return table.names;
}

void ReportError(std::string_view source, const std::string& what) {
  Log::Error(std::string(source) + ": " + what);
}

// Two digits at most keep the value under 100, so it cannot overflow. "07" reads as 7; "32" and
// "-1" are refused.
std::optional<int> ParseIndex(const std::string& key) {
  if (key.empty() || key.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value >= PhysicsLayers::kCount) return std::nullopt;
  return value;
}

// Fills `names` from the "layers" object, or returns the error text naming the bad entry.
std::optional<std::string> ReadLayers(const nlohmann::json& doc, LayerNames& names) {
  if (!doc.is_object() || !doc.contains("layers")) return "expected an object with \"layers\"";
  const nlohmann::json& layers = doc["layers"];
  if (!layers.is_object()) return "\"layers\" must be an object of index -> name";
  for (const auto& [key, value] : layers.items()) {
    std::string place = "layers.\"" + key + "\"";
    std::optional<int> index = ParseIndex(key);
    if (!index) return place + ": index must be a whole number 0..31";
    if (!value.is_string() || value.get<std::string>().empty())
      return place + ": name must be a non-empty string";
    std::string name = value.get<std::string>();
    // Unnamed slots are empty and `name` is not, so only entries read earlier can match.
    for (int other = 0; other < PhysicsLayers::kCount; ++other)
      if (names[other] == name)
        return place + ": name \"" + name + "\" is already layer " + std::to_string(other);
    names[*index] = name;
  }
  return std::nullopt;
}

}  // namespace

bool PhysicsLayers::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    ReportError(path, "cannot open the layer table");
    Table().loaded = true;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadFromText(text.str(), path);
}

bool PhysicsLayers::LoadFromText(std::string_view text, std::string_view sourceName) {
  LayerTable& table = Table();
  table.loaded = true;
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    ReportError(sourceName, e.what());  // names the line and column
    return false;
  }
  // Starts empty, not from the built-in names: a table that omits "0" leaves layer 0 unnamed.
  LayerNames names;
  if (std::optional<std::string> error = ReadLayers(doc, names)) {
    ReportError(sourceName, *error);
    return false;
  }
  table.names = std::move(names);
  return true;
}

void PhysicsLayers::ResetToBuiltIn() {
  Table().names = BuiltInNames();
  // Without this the next lookup could replace the built-in names with the project file's.
  Table().loaded = true;
}

int PhysicsLayers::NameToLayer(std::string_view name) {
  const LayerNames& names = Names();
  // An empty name would otherwise match the first unnamed slot, 3 in the built-in table.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string_view PhysicsLayers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  // The view points into the table, so it holds only until the next successful load or reset.
  return Names()[layer];
}

uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // With the built-in names, "Default" and "Water" give bits 0 and 4, a mask of 17.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace fen
