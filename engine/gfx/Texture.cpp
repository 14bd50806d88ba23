#include "engine/gfx/Texture.h"

#include <SDL.h>

namespace fen {

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool Texture::Upload(SDL_Renderer* renderer, SDL_Surface* surface, std::string& error) {
  SDL_Texture* fresh = SDL_CreateTextureFromSurface(renderer, surface);
  if (!fresh) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(fresh, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(fresh, SDL_ScaleModeLinear);
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = fresh;
  width_ = surface->w;
  height_ = surface->h;
  return true;
}

}  // namespace fen
