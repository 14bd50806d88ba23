// The project's 32 named layers, read from content/layers.json:
//   { "layers": { "0": "Default", "8": "Player", ... } }
// The table belongs to the scene graph: scene files name layers, with or without physics. Each
// engine has its own, read from that file on first use; if it cannot be read, only the five
// built-in layers (Default, TransparentFX, Ignore Raycast, Water, UI) have names.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fen {

class LayerTable {
 public:
  static constexpr int kCount = 32;
  // 32 names are a few hundred bytes; anything much larger is not a layer table.
  static constexpr size_t kMaxFileBytes = 64u << 10;
  // Every layer but "Ignore Raycast" (2).
  static constexpr uint32_t kDefaultRaycastMask = ~(1u << 2);

  // The current engine's table; outside any engine, one table for the process.
  static LayerTable& Current();

  // Replace the table from a file. A file that cannot be read or parsed, or holds a bad entry,
  // is refused with an error naming the file and the entry; the current table then stays.
  bool Load(const std::string& path);
  // Same, from text already in memory; `sourceName` names it in errors.
  bool LoadFromText(std::string_view text, std::string_view sourceName);
  // Back to the five built-in names (tests use this to start clean).
  void ResetToBuiltIn();

  // Layer index of `name`, or -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // Name of layer `layer`; empty for unnamed layers and indices outside 0..31.
  std::string_view LayerToName(int layer) const;
  // Mask with the bit of every named layer set; unknown names add nothing.
  uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  using Names = std::array<std::string, kCount>;
  static Names BuiltInNames();
  const Names& Loaded() const;
  // Read lazily: a table nobody asks about costs no file read.
  mutable Names names_ = BuiltInNames();
  mutable bool loaded_ = false;
};

}  // namespace fen
