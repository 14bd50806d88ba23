#include "engine/gfx/Texture.h"

#include <SDL.h>

namespace fen {
namespace {
bool AllOpaque(SDL_Surface* surface) {
  if (!surface->format || !surface->format->Amask) return true;
  if (surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
  const Uint32 mask = surface->format->Amask;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      ptrdiff_t(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & mask) != mask) return false;
  }
  return true;
}
}  // namespace

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (pixels_) SDL_FreeSurface(pixels_);
}

bool Texture::Upload(SDL_Renderer* renderer, SDL_Surface* surface, std::string& error,
                     bool keepPixels) {
  bool opaque = AllOpaque(surface);
  // Without an alpha channel the texture takes the window's own layout, so that an opaque copy
  // in software is a straight memory copy rather than a per-pixel conversion.
  SDL_Surface* solid = opaque && surface->format->Amask
                           ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0)
                           : nullptr;
  SDL_Texture* fresh = SDL_CreateTextureFromSurface(renderer, solid ? solid : surface);
  if (solid) SDL_FreeSurface(solid);
  if (!fresh) {
    error = SDL_GetError();
    return false;
  }
  opaque_ = opaque;
  SDL_SetTextureBlendMode(fresh, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(fresh, SDL_ScaleModeLinear);
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = fresh;
  if (pixels_) SDL_FreeSurface(pixels_);
  pixels_ = keepPixels ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  width_ = surface->w;
  height_ = surface->h;
  return true;
}

}  // namespace fen
