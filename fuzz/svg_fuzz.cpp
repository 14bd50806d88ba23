// SVG art: opened from a file as the sprite library opens it, then drawn small.
#include <SDL.h>

#include "engine/gfx/SvgDocument.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::string& path = fuzz::WriteScratch(fuzz::Bytes(data, size), "art.svg");
  std::string error;
  auto svg = fen::SvgDocument::Open(path, error);
  if (!svg) return 0;
  if (SDL_Surface* s = svg->Render(16, 16, error)) SDL_FreeSurface(s);
  return 0;
}
