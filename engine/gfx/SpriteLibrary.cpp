#include "engine/gfx/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/gfx/PaintQueue.h"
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
  // Set while a worker paints the art (or reads it from the cache).
  std::shared_ptr<PaintJob> job;
  std::shared_ptr<PaintQueue::Ticket> ticket;
  bool failed = false;   // its background paint failed: the checker stands in for it
  unsigned scene = 0;    // the last scene that asked for it
  bool dropped = false;  // its pixels were freed for a scene that does not show it
};

namespace {

constexpr int kCheckerSize = 64;
constexpr int kCheckerCell = 8;

SDL_Surface* MakeChecker(int width = kCheckerSize, int height = kCheckerSize) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < width; ++x) {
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

// The key stands for the art and the scale, so an entry must have the size painting gives it,
// and the art's own size where that is known.
constexpr const char* kMisfit = "its size does not match its art";
bool EntryFits(const RasterCache::Raster& r, float scale, std::optional<Vec2> art) {
  RasterSize size = RasterSizeFor(r.artSize, scale);
  if (r.pixels->w != size.width || r.pixels->h != size.height) return false;
  return !art || (art->x == r.artSize.x && art->y == r.artSize.y);
}

}  // namespace

// What a worker needs and what it leaves: only data of its own, so the library may go while it
// runs. Read on the library's thread only once the job is done.
struct SpriteLibrary::PaintJob {
  std::string path, cacheFolder;  // no folder: no cache
  Vec2 art;
  float scale = 1;
  int width = 1, height = 1;  // of the raster
  bool shownFirst = false;

  std::optional<RasterCache::Digest> content;
  RasterCache::Digest key{};
  RasterCache::Lookup lookup;  // the cache's answer, for its owner to settle
  SDL_Surface* painted = nullptr;
  bool opaque = false;
  std::string error;

  PaintJob() = default;
  PaintJob(const PaintJob&) = delete;
  PaintJob& operator=(const PaintJob&) = delete;
  ~PaintJob() {
    if (painted) SDL_FreeSurface(painted);
  }

  void Run() {
    if (!cacheFolder.empty()) {
      std::string unread;  // the SVG reader's to report, below
      content = RasterCache::FileDigest(path, unread);
    }
    if (content) {
      key = RasterCache::KeyOf(*content, scale, kMaxTextureSize);
      lookup = RasterCache::Read(cacheFolder, key);
      if (lookup.raster) {
        if (EntryFits(*lookup.raster, scale, art)) return;
        lookup.raster.reset();
        lookup.problem = kMisfit;
      }
    }
    std::unique_ptr<SvgDocument> svg = SvgDocument::Open(path, error);
    if (!svg) return;
    painted = svg->Render(width, height, error, &opaque);
  }
};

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
  sprite.placeholder = image->second->failed;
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
  record->scene = scene_;
  byTexture_[record->texture.get()] = record.get();
  images_[path] = std::move(record);
  return true;
}

bool SpriteLibrary::LoadSvg(ImageRecord& record, const std::string& path, std::string& error) {
  record.svgPath = path;
  if (queue_) {
    if (std::optional<Vec2> art = SvgDocument::RootSizeOfFile(path)) {
      StartPainting(record, *art);
      return true;
    }
  }
  return Rasterize(record, error);
}

void SpriteLibrary::StartPainting(ImageRecord& record, Vec2 art) {
  auto job = std::make_shared<PaintJob>();
  job->path = record.svgPath;
  if (cache_ && cache_->Enabled()) job->cacheFolder = cache_->Folder();
  job->art = art;
  job->scale = pixelsPerWorldUnit_ / record.pixelsPerUnit;
  job->shownFirst = loadingFirst_;
  RasterSize size = RasterSizeFor(art, job->scale);
  job->width = size.width;
  job->height = size.height;
  if (!record.texture) record.texture = std::make_unique<Texture>(art.x, art.y);
  record.texture->Reserve(size.width, size.height);
  record.job = job;
  record.ticket = queue_->Submit([job] { job->Run(); }, loadingFirst_);
  pending_[record.texture.get()] = &record;
}

void SpriteLibrary::Complete(ImageRecord& record) {
  if (!record.job) return;
  queue_->Finish(*record.ticket);
  Collect(record);
}

void SpriteLibrary::Collect(ImageRecord& record) {
  std::shared_ptr<PaintJob> job = std::move(record.job);
  record.ticket.reset();
  pending_.erase(record.texture.get());
  std::optional<RasterCache::Raster> raster;
  if (job->content) {
    record.content = job->content;
    // A cache taken away meanwhile has nothing to count.
    raster =
        cache_ ? cache_->Settle(job->key, std::move(job->lookup)) : std::move(job->lookup.raster);
  }
  std::string error = job->error;
  bool ok = false;
  if (raster) {
    ok = record.texture->Adopt(renderer_, raster->Take(), raster->opaque, error, keepPixels_);
  } else if (job->painted) {
    ++rasterCount_;
    // Once uploaded, the painted pixels go on to the cache's writer: no copy of them is made.
    SDL_Surface* forCache = nullptr;
    ok = record.texture->Adopt(renderer_, std::exchange(job->painted, nullptr), job->opaque, error,
                               keepPixels_, cache_ && job->content ? &forCache : nullptr);
    if (forCache) cache_->Store(job->key, job->art, forCache, job->opaque);  // which frees it
  }
  if (ok) return;
  // Reported as a file that cannot be loaded is; its sprites are already measured, so the
  // checker takes the art's place at the art's size.
  Log::Error(record.svgPath + ": cannot load sprite image: " + error);
  record.failed = true;
  for (auto& [name, sprite] : sprites_)
    if (sprite->texture == record.texture.get()) sprite->placeholder = true;
  std::string unused;
  SDL_Surface* checker = MakeChecker(record.texture->Width(), record.texture->Height());
  if (checker) record.texture->Adopt(renderer_, checker, true, unused, keepPixels_);
}

void SpriteLibrary::CompleteAll() {
  while (!pending_.empty()) Complete(*pending_.begin()->second);
}

void SpriteLibrary::SetPaintInBackground(bool background) {
  if (background == PaintsInBackground()) return;
  if (background) {
    queue_ = std::make_unique<PaintQueue>(PaintQueue::Cores() - 1);
    return;
  }
  CompleteAll();
  queue_.reset();
}

void SpriteLibrary::PaintAhead(std::string_view name, bool shownFirst) {
  if (!queue_ || name.empty()) return;
  loadingFirst_ = shownFirst;
  const Sprite* sprite = Get(name);
  if (ImageRecord* record = RecordOf(*sprite)) {
    record->scene = scene_;
    if (record->dropped) PaintAgain(*record);
  }
  loadingFirst_ = false;
}

SpriteLibrary::ImageRecord* SpriteLibrary::RecordOf(const Sprite& sprite) const {
  auto found = sprite.texture ? byTexture_.find(sprite.texture) : byTexture_.end();
  return found != byTexture_.end() ? found->second : nullptr;
}

void SpriteLibrary::CancelPainting(ImageRecord& record) {
  queue_->Cancel(*record.ticket);
  pending_.erase(record.texture.get());
  record.job.reset();
  record.ticket.reset();
}

void SpriteLibrary::PaintAgain(ImageRecord& record) {
  record.dropped = false;
  if (queue_) {
    StartPainting(record, {record.texture->ArtWidth(), record.texture->ArtHeight()});
    return;
  }
  std::string error;
  if (!Rasterize(record, error))
    Log::Error(record.svgPath + ": cannot load sprite image: " + error);
}

void SpriteLibrary::DropUnusedArt() {
  if (!queue_) return;
  for (auto& [path, record] : images_) {
    if (record->scene == scene_ || record->svgPath.empty() || record->failed || record->dropped ||
        !record->texture)
      continue;
    if (record->job) CancelPainting(*record);  // still painting for the scene before
    record->texture->Drop();
    record->svg.reset();
    record->dropped = true;
  }
  // Interface rasters of a dropped picture would keep what was just freed.
  std::erase_if(drawn_, [&](const auto& e) {
    const ImageRecord* record = RecordOf(*std::get<0>(e.first));
    if (!record || !record->dropped || !e.second.texture) return false;
    drawnPixels_ -= size_t(std::get<1>(e.first)) * std::get<2>(e.first);
    return true;
  });
}

size_t SpriteLibrary::HeldArtCount() const {
  size_t held = 0;
  for (const auto& [path, record] : images_)
    held += !record->svgPath.empty() && !record->dropped &&
            (record->job || (record->texture && record->texture->Sdl()));
  return held;
}

bool SpriteLibrary::Ready(const Sprite& sprite) {
  if (!sprite.texture) return false;
  if (!sprite.texture->Sdl()) {
    // Dropped with the scene before and drawn again: painted now, as the frame needs it.
    if (ImageRecord* record = RecordOf(sprite); record && record->dropped) {
      record->scene = scene_;
      loadingFirst_ = true;
      PaintAgain(*record);
      loadingFirst_ = false;
    }
  }
  if (!pending_.empty()) {
    auto found = pending_.find(sprite.texture);
    if (found != pending_.end()) Complete(*found->second);
  }
  return sprite.texture->Sdl() != nullptr;
}

void SpriteLibrary::UploadFinished(size_t pixels) {
  size_t uploaded = 0;
  std::vector<ImageRecord*> done;
  for (auto& [texture, record] : pending_) {
    if (uploaded >= pixels) break;
    if (!queue_->Done(*record->ticket)) continue;
    done.push_back(record);
    uploaded += size_t(texture->Width()) * size_t(texture->Height());
  }
  for (ImageRecord* record : done) Collect(*record);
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
  bool opaque = false;
  SDL_Surface* surface = record.svg->Render(size.width, size.height, error, &opaque);
  if (!surface) return false;
  SDL_Surface* forCache = nullptr;
  bool ok = record.texture->Adopt(renderer_, surface, opaque, error, keepPixels_,
                                  cache_ && record.content ? &forCache : nullptr);
  ++rasterCount_;
  if (forCache)  // the cache frees it
    cache_->Store(RasterCache::KeyOf(*record.content, scale, kMaxTextureSize), art, forCache,
                  opaque);
  return ok;
}

bool SpriteLibrary::RasterizeFromCache(ImageRecord& record, float scale) {
  if (!cache_ || !record.content) return false;
  RasterCache::Digest key = RasterCache::KeyOf(*record.content, scale, kMaxTextureSize);
  std::optional<RasterCache::Raster> raster = cache_->Find(key);
  if (!raster) return false;
  std::optional<Vec2> art;
  if (record.texture) art = Vec2{record.texture->ArtWidth(), record.texture->ArtHeight()};
  std::string error;
  bool ok = false;
  if (!EntryFits(*raster, scale, art)) {
    cache_->Discard(key, kMisfit);
  } else {
    if (!record.texture)
      record.texture = std::make_unique<Texture>(raster->artSize.x, raster->artSize.y);
    ok = record.texture->Adopt(renderer_, raster->Take(), raster->opaque, error, keepPixels_);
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
  ImageRecord* record = RecordOf(sprite);
  if (!record || record->svgPath.empty() || record->failed) return false;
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
    if (record->svgPath.empty() || !record->texture || record->failed || record->dropped) continue;
    if (record->job) {
      // Not painted yet: painted at the new scale instead (the first frame's camera sets it,
      // after the scene's art was asked for at load).
      if (std::fabs(pixels / record->pixelsPerUnit / record->job->scale - 1.0f) <= kRasterTolerance)
        continue;
      loadingFirst_ = record->job->shownFirst;
      CancelPainting(*record);
      StartPainting(*record, {record->texture->ArtWidth(), record->texture->ArtHeight()});
      loadingFirst_ = false;
      continue;
    }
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
