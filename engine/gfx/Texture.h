// One GPU (or software) texture and the size of the art it was made from. SVG art is
// rasterised at a scale, so a texture's pixels and its art pixels differ; sprite rectangles are
// kept in art pixels and mapped through the scale, which survives re-rasterising.
#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace fen {

class Texture {
 public:
  Texture(float artWidth, float artHeight) : artWidth_(artWidth), artHeight_(artHeight) {}
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Replaces the pixels with a copy of `surface`. On failure the old pixels stay and `error`
  // says why. `keepPixels` also keeps an ARGB8888 copy in memory, for the software blitter.
  bool Upload(SDL_Renderer* renderer, SDL_Surface* surface, std::string& error,
              bool keepPixels = false);
  // The same for an ARGB8888 surface whose opacity is known, which the texture takes: kept as
  // the in-memory copy with `keepPixels`, freed otherwise (also on failure). One copy of the
  // pixels, into the renderer's texture, and no pass over them to find their opacity. With
  // `handBack`, a successful upload hands the pixels back to the caller (for the raster cache's
  // writer) rather than freeing them: the surface itself, or a copy when the texture keeps it.
  bool Adopt(SDL_Renderer* renderer, SDL_Surface* argb, bool opaque, std::string& error,
             bool keepPixels, SDL_Surface** handBack = nullptr);
  // The size the pixels will have, for art whose pixels are still being painted: Width and
  // Height answer it until the first upload.
  void Reserve(int width, int height) {
    if (!texture_) width_ = width, height_ = height;
  }

  // Frees the pixels (the renderer's texture and the kept copy) and keeps the sizes, so a
  // sprite drawn from it is skipped until new pixels come.
  void Drop();

  SDL_Texture* Sdl() const { return texture_; }
  // The kept copy of the pixels, or null.
  const SDL_Surface* Pixels() const { return pixels_; }
  // Every pixel fully opaque: drawn without blending (a plain copy in software) unless the
  // draw itself fades it.
  bool Opaque() const { return opaque_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  float ArtWidth() const { return artWidth_; }
  float ArtHeight() const { return artHeight_; }
  // Texture pixels per art pixel.
  float ScaleX() const { return artWidth_ > 0 ? float(width_) / artWidth_ : 1.0f; }
  float ScaleY() const { return artHeight_ > 0 ? float(height_) / artHeight_ : 1.0f; }

 private:
  // Takes `fresh` (and `pixels`, the software blitter's copy, or null) in place of what it had.
  void Install(SDL_Texture* fresh, bool opaque, SDL_Surface* pixels);
  SDL_Texture* texture_ = nullptr;
  SDL_Surface* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool opaque_ = false;
  float artWidth_;
  float artHeight_;
};

}  // namespace fen
