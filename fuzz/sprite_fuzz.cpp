// Art sidecars and atlases, and a sidecar's grid cut against an image size.
#include "engine/gfx/SpriteMetadata.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::string_view text = fuzz::Bytes(data, size);
  if (auto sheet = fen::SpriteMetadata::ParseSheet(text, "fuzz.sprite.json"))
    fen::SpriteMetadata::GridFrames(*sheet, {512, 256});
  fen::SpriteMetadata::ParseAtlas(text, "fuzz.atlas.json");
  return 0;
}
