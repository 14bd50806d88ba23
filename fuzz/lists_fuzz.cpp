// The layer list and the build list.
#include "engine/core/Engine.h"
#include "engine/core/LayerTable.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::string_view text = fuzz::Bytes(data, size);
  fen::LayerTable table;
  table.LoadFromText(text, "layers.json");
  // One engine takes every input in turn, while the layer table above starts new each time.
  static fen::Engine engine;
  engine.LoadBuildList(fuzz::WriteScratch(text, "build.json"));
  return 0;
}
