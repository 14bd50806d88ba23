/*
 * Wraps an SDL texture, optionally with an ARGB8888 copy of its pixels. Upload copies from a
 * surface the caller keeps, while Adopt takes over the surface it is given, even on failure. Both
 * build the new texture first and pass it to Install, which replaces the old one, so a failed load
 * leaves the previous texture in place.
 */
#include "engine/gfx/Texture.h"

#include <SDL.h>

namespace fen {
namespace {
// Answers false for layouts it does not scan, which merely keeps the alpha channel. The scan stops
// at the first pixel whose alpha bits are not all set.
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

// Clearing the pointers keeps the destructor or a later Install from freeing them twice. The
// recorded size and opacity stay as they were.
void Texture::Drop() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (pixels_) SDL_FreeSurface(pixels_);
  texture_ = nullptr;
  pixels_ = nullptr;
}

bool Texture::Upload(SDL_Renderer* renderer, SDL_Surface* surface, std::string& error,
                     bool keepPixels) {
  bool opaque = AllOpaque(surface);
  // Without an alpha channel the texture takes the window's own layout, so that an opaque copy
  // in software is a straight memory copy rather than a per-pixel conversion.
  SDL_Surface* solid = opaque && surface->format->Amask
                           ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0)
                           : nullptr;
  // If the conversion gave nothing, the original surface is used instead.
  SDL_Texture* fresh = SDL_CreateTextureFromSurface(renderer, solid ? solid : surface);
  if (solid) SDL_FreeSurface(solid);
  if (!fresh) {
    error = SDL_GetError();
    return false;
  }
  Install(fresh, opaque,
          keepPixels ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  return true;
}

// Takes ownership of both arguments; a null `pixels` discards any copy held before. The size is
// read back from the texture, in pixels.
void Texture::Install(SDL_Texture* fresh, bool opaque, SDL_Surface* pixels) {
  opaque_ = opaque;
  SDL_SetTextureBlendMode(fresh, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(fresh, SDL_ScaleModeLinear);
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = fresh;
  if (pixels_) SDL_FreeSurface(pixels_);
  pixels_ = pixels;
  SDL_QueryTexture(fresh, nullptr, nullptr, &width_, &height_);
}

bool Texture::Adopt(SDL_Renderer* renderer, SDL_Surface* argb, bool opaque, std::string& error,
                    bool keepPixels, SDL_Surface** handBack) {
  if (handBack) *handBack = nullptr;
  // The pixels are read directly below, so a surface that needs locking is refused.
  if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(argb)) {
    if (argb) SDL_FreeSurface(argb);
    error = "not a plain ARGB8888 surface";
    return false;
  }
  // Opaque art takes the window's layout without alpha, as Upload gives it: the same bytes, the
  // alpha byte unread.
  SDL_Texture* fresh =
      SDL_CreateTexture(renderer, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                        SDL_TEXTUREACCESS_STATIC, argb->w, argb->h);
  if (fresh && SDL_UpdateTexture(fresh, nullptr, argb->pixels, argb->pitch) != 0) {
    SDL_DestroyTexture(fresh);
    fresh = nullptr;
  }
  if (!fresh) {
    error = SDL_GetError();
    SDL_FreeSurface(argb);
    return false;
  }
  // When the pixels are kept, the caller gets a duplicate, since this object holds the original.
  // Otherwise the original itself goes back, or is freed if nobody asked for it. A surface handed
  // back is the caller's to free.
  if (handBack) *handBack = keepPixels ? SDL_DuplicateSurface(argb) : argb;
  if (!keepPixels) {
    if (!handBack) SDL_FreeSurface(argb);
    argb = nullptr;
  }
  Install(fresh, opaque, argb);
  return true;
}

}  // namespace fen
