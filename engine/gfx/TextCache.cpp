/*
 * Turns a text request into a texture, rasterising it only on the first request. Get builds a key
 * from the request and looks it up in index_, which points into entries_, a list ordered by last
 * use. On a miss, Render draws the text with a font from Font and uploads it, and Evict then trims
 * the tail. Failed renders are stored too, as null textures, so repeating the request neither
 * retries nor logs while the entry lasts.
 */
#include "engine/gfx/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/gfx/Texture.h"

namespace fen {

// The key is kept here as well as in index_ so that Evict can erase the index entry from the
// list's tail.
struct TextCache::Entry {
  std::string key;
  std::unique_ptr<Texture> texture;  // null when the text could not be rendered
  size_t bytes = 0;
};

namespace {

constexpr size_t kMaxFonts = 24;

// The text goes last, after '|', so its content cannot blur the fields before it: "Hi" at 24,
// bold, wrap 0, Left gives "24b00|Hi".
std::string KeyOf(std::string_view text, int pixelSize, bool bold, int wrapWidth, HAlign align) {
  std::string key;
  key.reserve(text.size() + 24);
  key += std::to_string(pixelSize);
  key += bold ? 'b' : 'r';
  key += std::to_string(wrapWidth);
  key += char('0' + int(align));
  key += '|';
  key += text;
  return key;
}

int WrappedAlign(HAlign align) {
  switch (align) {
    case HAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case HAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_LEFT;
  }
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string regularFont, std::string boldFont)
    : renderer_(renderer), fontPaths_{std::move(regularFont), std::move(boldFont)} {
  ready_ = TTF_Init() == 0;
  if (!ready_) Log::Error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
}

// Fonts must be closed before TTF_Quit shuts the library down.
TextCache::~TextCache() {
  entries_.clear();
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

const Texture* TextCache::Get(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                              HAlign align) {
  if (text.empty() || pixelSize < 1 || pixelSize > kMaxPixelSize || !ready_) return nullptr;
  std::string key = KeyOf(text, pixelSize, bold, wrapWidth, align);
  auto found = index_.find(key);
  if (found != index_.end()) {
    // Splicing moves the node without invalidating iterators, so index_ needs no update.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->texture.get();
  }
  Entry entry;
  entry.key = key;
  entry.texture = Render(text, pixelSize, bold, wrapWidth, align);
  // Four bytes a pixel: a 300x40 label counts as 48000. A failed render counts as 0.
  if (entry.texture) entry.bytes = size_t(entry.texture->Width()) * entry.texture->Height() * 4;
  bytes_ += entry.bytes;
  entries_.push_front(std::move(entry));
  index_[key] = entries_.begin();
  const Texture* result = entries_.front().texture.get();
  Evict();
  return result;
}

void TextCache::SetCapacity(size_t maxEntries, size_t maxBytes) {
  maxEntries_ = std::max<size_t>(1, maxEntries);
  maxBytes_ = maxBytes;
  Evict();
}

void TextCache::Evict() {
  // The newest entry always stays, so the texture just handed out survives this frame.
  while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
    Entry& last = entries_.back();
    bytes_ -= last.bytes;
    index_.erase(last.key);
    entries_.pop_back();
  }
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  auto key = std::make_pair(pixelSize, bold);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  // One failed open bars new sizes of that weight, while sizes already open are still found above.
  if (fontFailed_[bold]) return nullptr;
  // At the limit every font is closed and reopened on demand; finished textures do not need them.
  if (fonts_.size() >= kMaxFonts) {
    for (auto& [k, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
  }
  TTF_Font* font = TTF_OpenFont(fontPaths_[bold].c_str(), pixelSize);
  if (!font) {
    fontFailed_[bold] = true;
    Log::Error(fontPaths_[bold] + ": cannot open font: " + TTF_GetError());
    return nullptr;
  }
  fonts_[key] = font;
  return font;
}

std::unique_ptr<Texture> TextCache::Render(std::string_view text, int pixelSize, bool bold,
                                           int wrapWidth, HAlign align) {
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  // Alignment is state on the shared font, so it is set before each render.
  TTF_SetFontWrappedAlign(font, WrappedAlign(align));
  std::string owned(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
      font, owned.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(std::max(0, wrapWidth)));
  ++renderCount_;
  if (!surface) {
    Log::Error("text '" + owned.substr(0, 40) + "': cannot render: " + TTF_GetError());
    return nullptr;
  }
  auto texture = std::make_unique<Texture>(float(surface->w), float(surface->h));
  std::string error;
  bool ok = texture->Upload(renderer_, surface, error);
  SDL_FreeSurface(surface);
  if (!ok) {
    Log::Error("text '" + owned.substr(0, 40) + "': " + error);
    return nullptr;
  }
  return texture;
}

}  // namespace fen
