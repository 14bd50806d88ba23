// Reading the JSON that says how an image is cut into sprites. Two kinds of file:
//   <image stem>.sprite.json  beside one image: pixels per unit, pivot, and frames (listed or
//                             as a grid);
//   <name>.atlas.json         a catalogue of named sprites over one or more images.
// docs/art-format.md describes both. A bad entry logs an error naming the file and the place
// in it and is skipped; the rest of the file still counts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace fen {

struct FrameMeta {
  std::string name;
  std::string place;         // where in the file it was declared, for later messages
  std::optional<Rect> rect;  // art pixels, top-left origin; unset: the whole image
  std::optional<Vec2> pivot;
  std::optional<float> pixelsPerUnit;
  std::string image;  // atlas entries only: image path relative to the atlas file
};

struct SheetMeta {
  float pixelsPerUnit = 100.0f;
  Vec2 pivot{0.5f, 0.5f};
  std::vector<FrameMeta> frames;
  // A grid cuts the image into equal cells, numbered left to right, then top to bottom.
  int gridColumns = 0;
  int gridRows = 0;
  int gridCount = 0;
  std::string image;  // atlas default image
};

class SpriteMetadata {
 public:
  // `file` names the source in error lines. Returns nullopt when the text is not a JSON object.
  static std::optional<SheetMeta> ParseSheet(std::string_view text, const std::string& file);
  static std::optional<SheetMeta> ParseAtlas(std::string_view text, const std::string& file);
  static constexpr int kMaxGridFrames = 4096;
  // A sidecar or atlas is a few kilobytes; parsing megabytes of one costs far more memory.
  static constexpr size_t kMaxFileBytes = 1u << 20;
  // False when the grid's cells would be smaller than one pixel of the image, or too many.
  static bool GridFits(const SheetMeta& sheet, Vec2 artSize);
  // The grid's cells as frames named "0", "1", ... for an image of the given art size; none
  // when the grid does not fit.
  static std::vector<FrameMeta> GridFrames(const SheetMeta& sheet, Vec2 artSize);
};

}  // namespace fen
