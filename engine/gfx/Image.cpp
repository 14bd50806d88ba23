/*
 * Keeps pixels in one packed vector, zeroed at creation, which At and Set index alike and SavePng
 * lends to SDL for encoding.
 */
#include "engine/gfx/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace fen {

Image::Image(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      bytes_(size_t(width_) * size_t(height_) * 4, 0) {}

Rgba8 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // The row offset is computed in size_t, so large images do not overflow int. In an image 100
  // wide, (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
  const uint8_t* p = &bytes_[(size_t(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &bytes_[(size_t(y) * width_ + x) * 4];
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
}

bool Image::SavePng(const std::string& path) const {
  if (Empty()) {
    Log::Error("screenshot " + path + ": there is no frame to save");
    return false;
  }
  // RGBA32 names the byte order R, G, B, A whatever the machine, which is how we store pixels.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(bytes_.data()), width_, height_, 32, Pitch(), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("screenshot " + path + ": " + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Error("screenshot " + path + ": cannot write PNG: " + IMG_GetError());
  // The surface only borrows bytes_, so this frees SDL's wrapper and leaves the pixels alone.
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace fen
