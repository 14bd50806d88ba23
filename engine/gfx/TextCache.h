// Text rasterised with SDL_ttf (DejaVu Sans) into textures, kept by what was asked for so a
// label that does not change costs one copy a frame. Text is rendered white and tinted when it
// is drawn, so fading or recolouring a label does not rasterise it again. The least recently
// used textures go first once the cache holds too many or too many bytes.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/gfx/TextStyle.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace fen {

class Texture;

class TextCache {
 public:
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kMaxPixelSize = 512;

  explicit TextCache(SDL_Renderer* renderer, std::string regularFont = kRegularFont,
                     std::string boldFont = kBoldFont);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text set at `pixelSize` pixels; lines wrap at `wrapWidth` pixels when it is above 0 and
  // break at newlines always. Null for empty text, a size outside 1..kMaxPixelSize, or a font or
  // text that cannot be rendered (logged once).
  const Texture* Get(std::string_view text, int pixelSize, bool bold, int wrapWidth, HAlign align);

  void SetCapacity(size_t maxEntries, size_t maxBytes);
  size_t Count() const { return entries_.size(); }
  size_t Bytes() const { return bytes_; }
  // How many textures have been rendered, for tests of the cache.
  int RenderCount() const { return renderCount_; }

 private:
  struct Entry;

  TTF_Font* Font(int pixelSize, bool bold);
  std::unique_ptr<Texture> Render(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                  HAlign align);
  void Evict();

  SDL_Renderer* renderer_;
  std::string fontPaths_[2];
  bool fontFailed_[2] = {false, false};
  bool ready_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  size_t maxEntries_ = 512;
  size_t maxBytes_ = 64u << 20;
  size_t bytes_ = 0;
  int renderCount_ = 0;
};

}  // namespace fen
