// Templates: read through the template loader, as a scene's "template" key reaches them.
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  static fen::Engine engine;
  const std::string& path = fuzz::WriteScratch(fuzz::Bytes(data, size), "template.json");
  fen::Assets::Clear();
  std::string error;
  fen::Assets::Load<fen::Template>(path, error);
  return 0;
}
