// Where a sprite lies in its art and how big it is in the world, worked out from the image files
// and their metadata alone (docs/art-format.md). The sprite library cuts its textures by these
// rules and scenes measure sprites with them when there is no renderer, so the two always agree.
// Names are paths below a root folder:
//   "art/hero_run.svg"             the whole image ("art/hero_run" finds .svg, then .png);
//   "art/hero_run.svg#2"           a frame of its sidecar, by name or by index;
//   "art/props.atlas.json#crate"   a named sprite of an atlas.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/SpriteMetadata.h"

namespace fen {

struct SpriteGeometry {
  std::string image;  // the image file as named, extension found ("art/x" -> "art/x.svg")
  std::string path;   // where that file is on disk
  Rect rect;          // art pixels, top-left origin
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;

  Vec2 WorldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
};

// `ext` in lower case; art names are matched whatever the case of the file's extension.
bool HasExtension(std::string_view file, std::string_view ext);

// The images and atlases below one root folder, each read once.
class SpriteSheets {
 public:
  // Reads the art size of the image at `path`; `sheet` is its sidecar, already read. False, with
  // `error` set, when the image is unusable.
  using ArtReader = std::function<bool(const std::string& path, const SheetMeta& sheet, Vec2& art,
                                       std::string& error)>;
  // The default reader: the SVG's size through librsvg, other art through SDL_image. Needs no
  // renderer and no video.
  static bool ReadArtSize(const std::string& path, const SheetMeta& sheet, Vec2& art,
                          std::string& error);

  // `report`: log each problem in the files once, as it is found (the sprite library does).
  // Without it only the metadata parser's own errors are logged, and Measure's error says the
  // rest; measuring for bounds stays quiet so the library's report is the only one.
  explicit SpriteSheets(std::string root, bool report = false, ArtReader read = ReadArtSize);

  // Null when the name gives no sprite. `error` then says why, or is left empty when `report`
  // has already logged the cause.
  std::optional<SpriteGeometry> Measure(const std::string& name, std::string& error);

  const std::string& Root() const { return root_; }
  void SetRoot(std::string root) { root_ = std::move(root); }

 private:
  struct Image {
    std::string error;  // why the image is unusable; empty when it is fine
    Vec2 art;
    SheetMeta sheet;
    std::vector<FrameMeta> frames;  // the sidecar's frames or grid cells that fit the image
  };
  struct Atlas {
    std::string error;
    SheetMeta sheet;
  };

  std::optional<SpriteGeometry> FromImage(const std::string& file, const std::string& frame,
                                          std::string& error);
  std::optional<SpriteGeometry> FromAtlas(const std::string& file, const std::string& entry,
                                          std::string& error);
  const Image& ImageOf(const std::string& file);  // `file` with its extension found
  Image ReadImage(const std::string& file);
  const Atlas& AtlasOf(const std::string& file);
  void CheckAtlas(const std::string& file, const Atlas& atlas);
  std::string PathOf(const std::string& file) const;
  std::string ResolveImage(const std::string& file) const;

  std::string root_;
  bool report_;
  ArtReader read_;
  // Keyed by path on disk, so a new root reads its own files.
  std::unordered_map<std::string, Image> images_;
  std::unordered_map<std::string, Atlas> atlases_;
};

}  // namespace fen
