// Loads sprites by name and keeps them: SVG art rasterised with librsvg, PNG art via SDL_image,
// each with optional metadata (docs/art-format.md). Names are paths under the content root, cut
// into sprites as SpriteGeometry.h says.
// A name that cannot be loaded logs one error and yields a magenta and black checker, so a
// missing asset is plain to see and never a crash.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteGeometry.h"

struct SDL_Renderer;

namespace fen {

class PaintQueue;
class RasterCache;
class SvgDocument;
class Texture;

class SpriteLibrary {
 public:
  // Textures larger than this on a side are rasterised smaller, whatever the zoom.
  static constexpr int kMaxTextureSize = 4096;
  // SVG art is painted again once its raster scale is off by more than this fraction.
  static constexpr float kRasterTolerance = 0.01f;

  SpriteLibrary(SDL_Renderer* renderer, std::string root);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // Never null; the pointer stays valid for the library's lifetime.
  const Sprite* Get(std::string_view name);
  const Sprite* Placeholder();

  const std::string& Root() const { return sheets_.Root(); }
  void SetRoot(std::string root) { sheets_.SetRoot(std::move(root)); }

  // The screen pixels one world unit covers. SVG art is rasterised so that one texture pixel
  // lands on one screen pixel at scale 1, which keeps it crisp and lets the software renderer
  // copy rather than stretch.
  void SetPixelsPerWorldUnit(float pixels);
  float PixelsPerWorldUnit() const { return pixelsPerWorldUnit_; }

  // Keep a copy of every texture's pixels in memory (for the offscreen software blitter).
  // Applies to art loaded afterwards.
  void SetKeepPixels(bool keep) { keepPixels_ = keep; }

  // Rasterised SVG art is looked up here before it is painted, and kept here once painted.
  // Null (the default) paints every time. Applies to art rasterised afterwards.
  void SetRasterCache(std::unique_ptr<RasterCache> cache);
  RasterCache* GetRasterCache() const { return cache_.get(); }

  // SVG art painted (or read from the raster cache) on worker threads, one for each processor
  // but the one this thread draws on, instead of when it is first asked for. A sprite is
  // measured at once from its file's root element; its pixels are uploaded as they come, and
  // Ready waits for them (or paints them on this thread if no worker has begun) when a frame
  // must draw it, so what a frame shows never depends on the threads' timing. Off (the
  // default): art is painted when it is first asked for, as tests and screenshots want. Art
  // whose root element does not say its size is painted at once either way.
  void SetPaintInBackground(bool background);
  bool PaintsInBackground() const { return queue_ != nullptr; }
  // Starts loading the art of `name` when painting in the background, so that it is ready by
  // the time a frame draws it; does nothing otherwise. Art the next frame shows (`shownFirst`)
  // is painted before the rest, and also by this thread while it waits for a worker.
  void PaintAhead(std::string_view name, bool shownFirst = false);
  // The sprite's pixels are on its texture: false only when the texture has none (a failed
  // upload). A background paint that failed is reported as a failed load is, and leaves the
  // checker on the texture, its sprites marked as placeholders.
  bool Ready(const Sprite& sprite);
  // Uploads what the workers have finished, up to about `pixels` of it: for the start of a
  // frame, so that art comes in steadily rather than all at the frame that needs it.
  void UploadFinished(size_t pixels = kUploadPixelsPerFrame);
  static constexpr size_t kUploadPixelsPerFrame = size_t(1) << 19;
  // Art still painting or waiting for its upload.
  size_t PendingCount() const { return pending_.size(); }

  // A scene keeps only its own art in memory when painting in the background: BeginScene
  // starts the art a scene asks for with PaintAhead (everything it can show, at its load), and
  // DropUnusedArt then frees the pixels of painted SVG art that scene did not ask for. Its
  // sprites stay valid; art asked for again is painted again (read from the raster cache, as a
  // rule), and a frame that draws it first waits for it, as for any art still painting. Does
  // nothing when painting at once, where art is painted only when first drawn.
  void BeginScene() { ++scene_; }
  void DropUnusedArt();
  // SVG art whose pixels are in memory or being painted.
  size_t HeldArtCount() const;

  // Interface art drawn stretched: once a whole SVG image has been drawn at the same size in
  // pixels for kDrawnSizeFrames frames running, it gets a raster of its own at that size, so
  // it is copied rather than stretched, and stays sharp. Null until then, and for art that is
  // not a whole SVG image; an animated size never settles and is never rasterised. `frame` is
  // the renderer's frame count. At most kDrawnSizePixels are kept, the least recent go first.
  const Sprite* AtDrawnSize(const Sprite& sprite, int width, int height, int frame);
  static constexpr int kDrawnSizeFrames = 10;
  static constexpr size_t kDrawnSizePixels = size_t(8) << 20;  // 32 MiB of ARGB

  size_t SpriteCount() const { return sprites_.size(); }
  // How many times SVG art has been painted, for tests of re-rasterising; art taken from the
  // raster cache is not painted.
  int RasterCount() const { return rasterCount_; }

 private:
  struct ImageRecord;
  struct PaintJob;
  struct DrawnSize {
    int firstFrame = 0, lastFrame = 0;
    bool seen = false, failed = false;
    std::unique_ptr<Texture> texture;
    std::unique_ptr<Sprite> sprite;
  };
  bool RasterizeDrawnSize(const Sprite& sprite, int width, int height, DrawnSize& entry);
  void KeepDrawnSizesUnder(size_t pixels);

  const Sprite* Load(const std::string& name);
  // The sprite sheets' art reader: loads the image's texture, so each file is read once.
  bool LoadImage(const std::string& path, const SheetMeta& sheet, Vec2& art, std::string& error);
  bool LoadSvg(ImageRecord& record, const std::string& path, std::string& error);
  bool LoadPng(ImageRecord& record, const std::string& path, std::string& error);
  bool Rasterize(ImageRecord& record, std::string& error);
  bool RasterizeFromCache(ImageRecord& record, float scale);
  void StartPainting(ImageRecord& record, Vec2 art);
  void Complete(ImageRecord& record);  // waits for the record's job and uploads its pixels
  void Collect(ImageRecord& record);   // uploads the pixels of a finished job
  void CompleteAll();
  const Sprite* Add(const std::string& name, Sprite sprite);
  const Sprite* AddPlaceholder(const std::string& name);

  SDL_Renderer* renderer_;
  SpriteSheets sheets_;
  float pixelsPerWorldUnit_ = 100.0f;
  int rasterCount_ = 0;
  bool keepPixels_ = false;
  std::unique_ptr<RasterCache> cache_;
  std::unique_ptr<Texture> checker_;
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
  std::unordered_map<std::string, std::unique_ptr<ImageRecord>> images_;  // by path on disk
  std::map<std::tuple<const Sprite*, int, int>, DrawnSize> drawn_;
  size_t drawnPixels_ = 0;
  std::unordered_map<const Texture*, ImageRecord*> pending_;  // records with a job
  bool loadingFirst_ = false;                                 // art being asked for is shown first
  std::unordered_map<const Texture*, ImageRecord*> byTexture_;
  unsigned scene_ = 0;  // BeginScene's count
  ImageRecord* RecordOf(const Sprite& sprite) const;
  void PaintAgain(ImageRecord& record);      // dropped art asked for again
  void CancelPainting(ImageRecord& record);  // its job's result is not wanted any more
  // Last, so it goes first: its workers stop before anything above does.
  std::unique_ptr<PaintQueue> queue_;
};

}  // namespace fen
