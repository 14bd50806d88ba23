// PNG art: the header read for the size, then a decode.
#include <SDL.h>

#include "engine/gfx/PngFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::string_view bytes = fuzz::Bytes(data, size);
  std::string error;
  fen::PngFile::HeaderSize(bytes, error);
  if (SDL_Surface* s = fen::PngFile::Decode(bytes, error)) SDL_FreeSurface(s);
  return 0;
}
