#include "engine/gfx/Texture.h"

#include <SDL.h>

namespace fen {

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (pixels_) SDL_FreeSurface(pixels_);
}

bool Texture::Upload(SDL_Renderer* renderer, SDL_Surface* surface, std::string& error,
                     bool keepPixels) {
  SDL_Texture* fresh = SDL_CreateTextureFromSurface(renderer, surface);
  if (!fresh) {
    error = SDL_GetError();
    return false;
  }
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
