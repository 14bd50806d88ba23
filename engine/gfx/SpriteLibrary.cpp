#include "engine/gfx/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/gfx/PngFile.h"
#include "engine/gfx/RasterCache.h"
#include "engine/gfx/SvgDocument.h"
#include "engine/gfx/Texture.h"

namespace fen {

struct SpriteLibrary::ImageRecord {
  std::unique_ptr<Texture> texture;
  std::string svgPath;  // set for SVG art
  // Opened once the art must be painted (art found in the raster cache never is), then kept
  // for re-rasterising.
  std::unique_ptr<SvgDocument> svg;
  std::optional<RasterCache::Digest> content;  // the SVG file's digest, with a raster cache
  float pixelsPerUnit = 100.0f;                // the sidecar's, which sets the raster scale
};

namespace {

constexpr int kCheckerSize = 64;
constexpr int kCheckerCell = 8;

SDL_Surface* MakeChecker() {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, kCheckerSize, kCheckerSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < kCheckerSize; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kCheckerSize; ++x) {
      bool magenta = ((x / kCheckerCell) + (y / kCheckerCell)) % 2 == 0;
      row[x] = magenta ? 0xffff00ffu : 0xff000000u;
    }
  }
  return s;
}

struct RasterSize {
  int width = 1, height = 1;
};

// Painting and the raster cache's check of an entry share this rule.
RasterSize RasterSizeFor(Vec2 art, float scale) {
  float longest = std::max(art.x, art.y) * scale;
  if (longest > SpriteLibrary::kMaxTextureSize) scale *= SpriteLibrary::kMaxTextureSize / longest;
  return {std::max(1, int(std::lround(art.x * scale))),
          std::max(1, int(std::lround(art.y * scale)))};
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::string root)
    : renderer_(renderer),
      sheets_(std::move(root), true,
              [this](const std::string& path, const SheetMeta& sheet, Vec2& art,
                     std::string& error) { return LoadImage(path, sheet, art, error); }) {}

SpriteLibrary::~SpriteLibrary() = default;

const Sprite* SpriteLibrary::Get(std::string_view name) {
  auto found = sprites_.find(std::string(name));
  if (found != sprites_.end()) return found->second.get();
  return Load(std::string(name));
}

const Sprite* SpriteLibrary::Load(const std::string& name) {
  std::string error;
  std::optional<SpriteGeometry> geometry = sheets_.Measure(name, error);
  auto image = geometry ? images_.find(geometry->path) : images_.end();
  if (image == images_.end()) {
    if (!error.empty()) Log::Error("sprite '" + name + "': " + error);
    return AddPlaceholder(name);
  }
  Sprite sprite;
  sprite.texture = image->second->texture.get();
  sprite.rect = geometry->rect;
  sprite.pivot = geometry->pivot;
  sprite.pixelsPerUnit = geometry->pixelsPerUnit;
  return Add(name, sprite);
}

bool SpriteLibrary::LoadImage(const std::string& path, const SheetMeta& sheet, Vec2& art,
                              std::string& error) {
  auto record = std::make_unique<ImageRecord>();
  record->pixelsPerUnit = sheet.pixelsPerUnit;
  bool ok =
      HasExtension(path, ".svg") ? LoadSvg(*record, path, error) : LoadPng(*record, path, error);
  if (!ok) return false;
  art = {record->texture->ArtWidth(), record->texture->ArtHeight()};
  images_[path] = std::move(record);
  return true;
}

bool SpriteLibrary::LoadSvg(ImageRecord& record, const std::string& path, std::string& error) {
  record.svgPath = path;
  return Rasterize(record, error);
}

bool SpriteLibrary::LoadPng(ImageRecord& record, const std::string& path, std::string& error) {
  SDL_Surface* loaded = PngFile::Load(path, error);
  if (!loaded) return false;
  // One pixel format for all art keeps the software renderer on its fast copy paths.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    error = SDL_GetError();
    return false;
  }
  record.texture = std::make_unique<Texture>(float(argb->w), float(argb->h));
  bool ok = record.texture->Upload(renderer_, argb, error, keepPixels_);
  SDL_FreeSurface(argb);
  return ok;
}

bool SpriteLibrary::Rasterize(ImageRecord& record, std::string& error) {
  const float scale = pixelsPerWorldUnit_ / record.pixelsPerUnit;
  bool digestedNow = false;
  if (cache_ && cache_->Enabled() && !record.content && !record.svg) {
    // An unreadable file is the SVG reader's to report, below.
    std::string unread;
    record.content = RasterCache::FileDigest(record.svgPath, unread);
    digestedNow = true;
  }
  if (RasterizeFromCache(record, scale)) return true;
  if (!record.svg) {
    // A digest taken at an earlier load is taken again, in case the file changed since.
    std::string unread;
    if (record.content && !digestedNow)
      record.content = RasterCache::FileDigest(record.svgPath, unread);
    record.svg = SvgDocument::Open(record.svgPath, error);
    if (!record.svg) return false;
  }
  Vec2 art = record.svg->ArtSize();
  if (!record.texture) record.texture = std::make_unique<Texture>(art.x, art.y);
  RasterSize size = RasterSizeFor(art, scale);
  SDL_Surface* surface = record.svg->Render(size.width, size.height, error);
  if (!surface) return false;
  bool ok = record.texture->Upload(renderer_, surface, error, keepPixels_);
  ++rasterCount_;
  if (ok && cache_ && record.content)  // the cache takes the surface
    cache_->Store(RasterCache::KeyOf(*record.content, scale, kMaxTextureSize), art, surface);
  else
    SDL_FreeSurface(surface);
  return ok;
}

bool SpriteLibrary::RasterizeFromCache(ImageRecord& record, float scale) {
  if (!cache_ || !record.content) return false;
  RasterCache::Digest key = RasterCache::KeyOf(*record.content, scale, kMaxTextureSize);
  std::optional<RasterCache::Raster> raster = cache_->Find(key);
  if (!raster) return false;
  // The key stands for the art and the scale, so the entry must have the size painting gives.
  RasterSize size = RasterSizeFor(raster->artSize, scale);
  bool fits = raster->pixels->w == size.width && raster->pixels->h == size.height;
  if (fits && record.texture)
    fits = record.texture->ArtWidth() == raster->artSize.x &&
           record.texture->ArtHeight() == raster->artSize.y;
  std::string error;
  bool ok = false;
  if (!fits) {
    cache_->Discard(key, "its size does not match its art");
  } else {
    if (!record.texture)
      record.texture = std::make_unique<Texture>(raster->artSize.x, raster->artSize.y);
    ok = record.texture->Upload(renderer_, raster->pixels, error, keepPixels_);
  }
  return ok;
}

const Sprite* SpriteLibrary::AtDrawnSize(const Sprite& sprite, int width, int height, int frame) {
  if (width <= 0 || height <= 0 || width > kMaxTextureSize || height > kMaxTextureSize)
    return nullptr;
  if (sprite.placeholder || !sprite.texture) return nullptr;
  // Only a whole image: a frame of a sheet would need the whole sheet at that scale.
  const Texture& texture = *sprite.texture;
  if (sprite.rect.x != 0 || sprite.rect.y != 0 || sprite.rect.w != texture.ArtWidth() ||
      sprite.rect.h != texture.ArtHeight())
    return nullptr;
  // Drawn at the size it already has: nothing to gain.
  if (std::abs(int(std::lround(sprite.rect.w * texture.ScaleX())) - width) <= 1 &&
      std::abs(int(std::lround(sprite.rect.h * texture.ScaleY())) - height) <= 1)
    return nullptr;
  DrawnSize& entry = drawn_[{&sprite, width, height}];
  if (entry.texture) {
    entry.lastFrame = frame;
    return entry.sprite.get();
  }
  if (entry.failed) return nullptr;
  if (!entry.seen || frame > entry.lastFrame + 1) entry.firstFrame = frame;
  entry.seen = true;
  entry.lastFrame = frame;
  if (frame - entry.firstFrame < kDrawnSizeFrames) {
    // Sizes tried once (a growing panel) are forgotten once they are stale.
    if (drawn_.size() > 256)
      std::erase_if(drawn_, [&](const auto& e) {
        return !e.second.texture && e.second.lastFrame < frame - kDrawnSizeFrames;
      });
    return nullptr;
  }
  if (!RasterizeDrawnSize(sprite, width, height, entry)) {
    entry.failed = true;
    return nullptr;
  }
  return entry.sprite.get();
}

bool SpriteLibrary::RasterizeDrawnSize(const Sprite& sprite, int width, int height,
                                       DrawnSize& entry) {
  const Texture& texture = *sprite.texture;
  ImageRecord* record = nullptr;
  for (auto& [path, r] : images_)
    if (r->texture.get() == &texture) record = r.get();
  if (!record || record->svgPath.empty()) return false;
  std::string error;
  if (!record->svg) record->svg = SvgDocument::Open(record->svgPath, error);
  if (!record->svg) return false;
  SDL_Surface* surface = record->svg->Render(width, height, error);
  if (!surface) return false;
  KeepDrawnSizesUnder(kDrawnSizePixels - std::min(kDrawnSizePixels, size_t(width) * height));
  entry.texture = std::make_unique<Texture>(texture.ArtWidth(), texture.ArtHeight());
  bool ok = entry.texture->Upload(renderer_, surface, error, keepPixels_);
  SDL_FreeSurface(surface);
  ++rasterCount_;
  if (!ok) {
    entry.texture.reset();
    return false;
  }
  entry.sprite = std::make_unique<Sprite>(sprite);
  entry.sprite->texture = entry.texture.get();
  drawnPixels_ += size_t(width) * height;
  return true;
}

void SpriteLibrary::KeepDrawnSizesUnder(size_t pixels) {
  while (drawnPixels_ > pixels) {
    auto oldest = drawn_.end();
    for (auto it = drawn_.begin(); it != drawn_.end(); ++it)
      if (it->second.texture &&
          (oldest == drawn_.end() || it->second.lastFrame < oldest->second.lastFrame))
        oldest = it;
    if (oldest == drawn_.end()) return;
    drawnPixels_ -= size_t(std::get<1>(oldest->first)) * std::get<2>(oldest->first);
    drawn_.erase(oldest);
  }
}

void SpriteLibrary::SetRasterCache(std::unique_ptr<RasterCache> cache) {
  cache_ = std::move(cache);
}

void SpriteLibrary::SetPixelsPerWorldUnit(float pixels) {
  if (!std::isfinite(pixels) || pixels <= 0) return;
  pixelsPerWorldUnit_ = pixels;
  for (auto& [path, record] : images_) {
    if (record->svgPath.empty() || !record->texture) continue;
    float wanted = pixels / record->pixelsPerUnit;
    float now = record->texture->ScaleX();
    if (std::fabs(wanted / now - 1.0f) <= kRasterTolerance) continue;
    std::string error;
    if (!Rasterize(*record, error)) Log::Error(path + ": cannot rasterise again: " + error);
  }
}

const Sprite* SpriteLibrary::Placeholder() {
  auto found = sprites_.find("#placeholder");
  return found != sprites_.end() ? found->second.get() : AddPlaceholder("#placeholder");
}

const Sprite* SpriteLibrary::Add(const std::string& name, Sprite sprite) {
  sprite.name = name;
  auto& slot = sprites_[name];
  slot = std::make_unique<Sprite>(std::move(sprite));
  return slot.get();
}

const Sprite* SpriteLibrary::AddPlaceholder(const std::string& name) {
  if (!checker_) {
    checker_ = std::make_unique<Texture>(float(kCheckerSize), float(kCheckerSize));
    SDL_Surface* s = MakeChecker();
    std::string error;
    if (!s || !checker_->Upload(renderer_, s, error, keepPixels_))
      Log::Error("placeholder sprite: " + error);
    if (s) SDL_FreeSurface(s);
  }
  Sprite sprite;
  sprite.texture = checker_.get();
  sprite.rect = {0, 0, float(kCheckerSize), float(kCheckerSize)};
  sprite.placeholder = true;
  return Add(name, sprite);
}

}  // namespace fen
