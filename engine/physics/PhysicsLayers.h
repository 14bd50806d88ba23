// The project's 32 named layers, read from content/layers.json:
//   { "layers": { "0": "Default", "8": "Player", ... } }
// Until a table is loaded the first use reads that file; if it cannot be read, only the five
// built-in layers (Default, TransparentFX, Ignore Raycast, Water, UI) have names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fen {

class PhysicsLayers final {
 public:
  static constexpr int kCount = 32;
  // Every layer but "Ignore Raycast" (2): what casts see when the caller names no mask.
  static constexpr uint32_t kDefaultRaycastMask = ~(1u << 2);

  // Replace the table from a file. A file that cannot be read or parsed, or holds a bad entry,
  // is refused with an error naming the file and the entry; the current table then stays.
  static bool Load(const std::string& path);
  // Same, from text already in memory; `sourceName` names it in errors.
  static bool LoadFromText(std::string_view text, std::string_view sourceName);
  // Back to the five built-in names (tests use this to start clean).
  static void ResetToBuiltIn();

  // Layer index of `name`, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Name of layer `layer`; empty for unnamed layers and indices outside 0..31.
  static std::string_view LayerToName(int layer);
  // Mask with the bit of every named layer set; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace fen
