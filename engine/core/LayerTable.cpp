/*
 * Keeps the table of layer names, read from JSON, and translates between names, indexes and bit
 * masks. The first lookup that needs the names loads layers.json through Loaded, unless a load or
 * reset has already happened. Load reads the file and hands its text to LoadFromText, which
 * replaces the names only when the whole document is valid. LayerNames gives the same lookups on
 * the current table.
 */
#include "engine/core/LayerTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/TextFile.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"

namespace fen {
namespace {

void ReportError(std::string_view source, const std::string& what) {
  Log::Error(std::string(source) + ": " + what);
}

// Accepts one or two digits, so the value can't overflow: "7" and "07" give 7, "31" gives 31,
// while "32", "-1" and an empty key give nullopt.
std::optional<int> ParseIndex(const std::string& key) {
  if (key.empty() || key.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value >= LayerTable::kCount) return std::nullopt;
  return value;
}

// Fills `names` from the "layers" object, or returns the error text naming the bad entry.
std::optional<std::string> ReadLayers(const nlohmann::json& doc,
                                      std::array<std::string, LayerTable::kCount>& names) {
  // The key is checked first because operator[] on a const document requires it to exist.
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
    // Names must be unique, since NameToLayer returns a single index. Slots not filled yet are
    // empty and can't match, as the name is known to be non-empty here.
    for (int other = 0; other < LayerTable::kCount; ++other)
      if (names[other] == name)
        return place + ": name \"" + name + "\" is already layer " + std::to_string(other);
    names[*index] = name;
  }
  return std::nullopt;
}

}  // namespace

LayerTable& LayerTable::Current() {
  if (Engine* e = Engine::Current()) return e->GetLayers();
  static LayerTable detached;
  return detached;
}

// Index 3 and those from 6 up stay empty, which marks a layer without a name.
LayerTable::Names LayerTable::BuiltInNames() {
  Names names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

// Loading on demand changes the table behind a const lookup, hence the const_cast; a LayerTable
// must therefore not itself be declared const.
const LayerTable::Names& LayerTable::Loaded() const {
  if (!loaded_) const_cast<LayerTable*>(this)->Load(Assets::Resolve("layers.json"));
  return names_;
}

bool LayerTable::Load(const std::string& path) {
  std::string error;
  std::optional<std::string> text = ReadTextFile(path, kMaxFileBytes, error);
  if (!text) {
    ReportError(path, "cannot open the layer table (" + error + ")");
    // Set on failure too, so a missing file is reported once and not again at each lookup. The
    // names stay as they were.
    loaded_ = true;
    return false;
  }
  return LoadFromText(*text, path);
}

bool LayerTable::LoadFromText(std::string_view text, std::string_view sourceName) {
  // Set before the checks, so a rejected text also counts as loaded and later lookups do not try
  // the file again.
  loaded_ = true;
  // Checked here as well as in Load, because text may be passed in directly.
  if (text.size() > kMaxFileBytes) {
    ReportError(sourceName, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    return false;
  }
  if (FindTooDeep(text, kMaxJsonNesting) != std::string_view::npos) {
    ReportError(sourceName, "nesting deeper than " + std::to_string(kMaxJsonNesting) + " levels");
    return false;
  }
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    ReportError(sourceName, e.what());  // names the line and column
    return false;
  } catch (const nlohmann::json::exception& e) {
    ReportError(sourceName, e.what());  // a number too large for a double (1e400)
    return false;
  }
  // Filled apart from names_, so an error halfway leaves the old table whole. On success the new
  // table replaces the old one entirely: a layer the document omits ends up unnamed, even if it
  // had a built-in name.
  Names names;
  if (std::optional<std::string> error = ReadLayers(doc, names)) {
    ReportError(sourceName, *error);
    return false;
  }
  names_ = std::move(names);
  return true;
}

// Marks the table as loaded, which keeps the next lookup from replacing the built-in names with
// those of the file.
void LayerTable::ResetToBuiltIn() {
  names_ = BuiltInNames();
  loaded_ = true;
}

int LayerTable::NameToLayer(std::string_view name) const {
  const Names& names = Loaded();
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

// The view points into the table, so it must not be kept across a load or reset. An index out of
// range gives an empty view, as an unnamed layer does.
std::string_view LayerTable::LayerToName(int layer) const {
  if (layer < 0 || layer >= kCount) return {};
  return Loaded()[layer];
}

uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // Unknown names add no bit. With the built-in names, "Water" (4) and "UI" (5) give 16 + 32 =
    // 48. The unsigned 1u keeps the shift valid for layer 31.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

int LayerNames::ToLayer(std::string_view name) {
  return LayerTable::Current().NameToLayer(name);
}
// Returns a copy of the name, which stays valid when the table changes.
std::string LayerNames::ToName(int layer) {
  return std::string(LayerTable::Current().LayerToName(layer));
}

}  // namespace fen
