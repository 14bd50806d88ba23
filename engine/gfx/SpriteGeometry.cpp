/*
 * Turns a sprite name into a source rectangle, pivot and scale by reading image sizes and JSON
 * metadata, without decoding PNG pixels. Measure splits the name and sends it down the atlas path
 * or the image path, and both end in ImageOf, which reads an image and its sidecar once and keeps
 * the result. Failures are kept as well, as an error string in the cached entry, so callers must
 * test that string before using the size or frames. With report_ set, problems go to the log as
 * they are found; otherwise they travel back in the caller's error.
 */
#include "engine/gfx/SpriteGeometry.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/TextFile.h"
#include "engine/gfx/PngFile.h"
#include "engine/gfx/SvgDocument.h"

namespace fen {

namespace {

bool ReadText(const std::string& path, std::string& out, std::string& error) {
  std::optional<std::string> text = ReadTextFile(path, SpriteMetadata::kMaxFileBytes, error);
  if (!text) return false;
  out = std::move(*text);
  return true;
}

// Only a dot after the last slash starts an extension: "art/hero.svg" gives "art/hero", while
// "art.v2/hero" comes back whole.
std::string StemOf(const std::string& file) {
  size_t slash = file.find_last_of('/');
  size_t dot = file.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file;
  return file.substr(0, dot);
}

// The slash is kept so that a file name can be appended directly; a file with no folder gives an
// empty string.
std::string FolderOf(const std::string& file) {
  size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// At most eight digits pass, so the largest value is 99999999 and std::stoul in FindFrame can
// neither throw nor overflow.
bool IsIndex(const std::string& s) {
  return !s.empty() && s.size() < 9 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The slack absorbs float rounding, so a cell ending at 100.005 still fits an image 100 wide.
bool RectInside(const Rect& r, Vec2 size) {
  constexpr float kSlack = 0.01f;
  return r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= size.x + kSlack &&
         r.y + r.h <= size.y + kSlack;
}

std::string Describe(const Rect& r) {
  std::ostringstream s;
  s << "[" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "]";
  return s.str();
}

// A frame by name first, so a frame named "3" wins over the fourth frame.
const FrameMeta* FindFrame(const std::vector<FrameMeta>& frames, const std::string& frame) {
  // The search runs to the end, so of several frames with the same name the last one wins. The
  // result points into `frames` and lives only as long as that vector is unchanged.
  const FrameMeta* meta = nullptr;
  for (const FrameMeta& f : frames)
    if (f.name == frame) meta = &f;
  // Indices count from zero over the frames that were kept: if the second of three was dropped,
  // "1" finds the third and "2" finds nothing.
  if (!meta && IsIndex(frame) && std::stoul(frame) < frames.size())
    meta = &frames[std::stoul(frame)];
  return meta;
}

}  // namespace

bool HasExtension(std::string_view file, std::string_view ext) {
  if (file.size() < ext.size()) return false;
  for (size_t i = 0; i < ext.size(); ++i) {
    char c = file[file.size() - ext.size() + i];
    // Only the file's side is lowered, so an `ext` with capitals would never match. The cast
    // matters because std::tolower is undefined for negative char values, which bytes above 127
    // can be.
    if (std::tolower(static_cast<unsigned char>(c)) != ext[i]) return false;
  }
  return true;
}

bool SpriteSheets::ReadArtSize(const std::string& path, const SheetMeta&, Vec2& art,
                               std::string& error) {
  if (HasExtension(path, ".svg")) {
    // Measuring needs only the root element; the drawing is parsed when it is painted.
    if (std::optional<Vec2> size = SvgDocument::RootSizeOfFile(path)) {
      art = *size;
      return true;
    }
    // The root element alone gave no size, so the whole document is opened; this either yields a
    // size or fills in the error.
    auto svg = SvgDocument::Open(path, error);
    if (!svg) return false;
    art = svg->ArtSize();
    return true;
  }
  // The header tells the size; decoding the pixels only to measure them would cost their memory.
  std::optional<PngFile::Size> size = PngFile::ReadSize(path, error);
  if (!size) return false;
  art = {float(size->width), float(size->height)};
  return true;
}

SpriteSheets::SpriteSheets(std::string root, bool report, ArtReader read)
    : root_(std::move(root)), report_(report), read_(std::move(read)) {}

std::optional<SpriteGeometry> SpriteSheets::Measure(const std::string& name, std::string& error) {
  size_t hash = name.find('#');
  // Without a '#', `hash` is npos and substr takes the whole name. "art/hero.svg#" has an empty
  // part and so means the same as "art/hero.svg".
  std::string file = name.substr(0, hash);
  std::string part = hash == std::string::npos ? std::string() : name.substr(hash + 1);
  if (file.empty()) {
    error = "the name has no file";
    return std::nullopt;
  }
  if (HasExtension(file, ".atlas.json")) return FromAtlas(file, part, error);
  return FromImage(file, part, error);
}

std::optional<SpriteGeometry> SpriteSheets::FromImage(const std::string& file,
                                                      const std::string& frame,
                                                      std::string& error) {
  std::string resolved = ResolveImage(file);
  const Image& image = ImageOf(resolved);
  if (!image.error.empty()) {
    // An empty error tells the caller that the cause is already in the log.
    error = report_ ? std::string() : PathOf(resolved) + ": " + image.error;
    return std::nullopt;
  }
  SpriteGeometry geometry{resolved,
                          PathOf(resolved),
                          {0, 0, image.art.x, image.art.y},
                          image.sheet.pivot,
                          image.sheet.pixelsPerUnit};
  // No frame asked for means the whole image, even when the sidecar defines frames or a grid.
  if (frame.empty()) return geometry;
  const FrameMeta* meta = FindFrame(image.frames, frame);
  if (!meta) {
    error = PathOf(file) + " has no frame '" + frame + "'";
    return std::nullopt;
  }
  // The rect is read unchecked here, as in ReadImage: a sidecar frame must have one, unlike an
  // atlas entry.
  geometry.rect = *meta->rect;
  geometry.pivot = meta->pivot.value_or(geometry.pivot);
  geometry.pixelsPerUnit = meta->pixelsPerUnit.value_or(geometry.pixelsPerUnit);
  return geometry;
}

std::optional<SpriteGeometry> SpriteSheets::FromAtlas(const std::string& file,
                                                      const std::string& entry,
                                                      std::string& error) {
  if (entry.empty()) {
    error = "an atlas holds many sprites; name one after '#'";
    return std::nullopt;
  }
  const Atlas& atlas = AtlasOf(file);
  if (!atlas.error.empty()) {
    error = report_ ? std::string() : PathOf(file) + ": " + atlas.error;
    return std::nullopt;
  }
  // Set in advance for every failing exit below, and cleared only once the entry has proved
  // usable.
  error = PathOf(file) + " has no usable sprite '" + entry + "'";
  for (const FrameMeta& f : atlas.sheet.frames) {
    if (f.name != entry) continue;
    // Entry images are named relative to the atlas's folder: "crate" in "art/props.atlas.json"
    // becomes "art/crate" before its extension is looked up.
    std::string resolved = ResolveImage(FolderOf(file) + f.image);
    const Image& image = ImageOf(resolved);
    if (!image.error.empty()) {
      if (!report_) error += ": " + PathOf(resolved) + ": " + image.error;
      return std::nullopt;
    }
    // An entry without a rect takes the whole image. Pivot and scale fall back to the atlas's
    // values, not to those of the image's own sidecar.
    Rect rect = f.rect.value_or(Rect{0, 0, image.art.x, image.art.y});
    if (!RectInside(rect, image.art)) return std::nullopt;
    error.clear();
    return SpriteGeometry{resolved, PathOf(resolved), rect, f.pivot.value_or(atlas.sheet.pivot),
                          f.pixelsPerUnit.value_or(atlas.sheet.pixelsPerUnit)};
  }
  return std::nullopt;
}

const SpriteSheets::Image& SpriteSheets::ImageOf(const std::string& file) {
  std::string path = PathOf(file);
  auto found = images_.find(path);
  if (found != images_.end()) return found->second;
  // References handed out stay valid as more images are added, because unordered_map does not move
  // its elements when it grows.
  return images_.emplace(path, ReadImage(file)).first->second;
}

SpriteSheets::Image SpriteSheets::ReadImage(const std::string& file) {
  Image image;
  // "hero.svg" and "hero.png" share one sidecar, "hero.sprite.json". It is read before the image
  // because the reader takes the sheet as input.
  std::string sidecar = PathOf(StemOf(file) + ".sprite.json");
  std::string text;
  if (!std::filesystem::exists(sidecar)) {
    // Art without metadata is one sprite with the default pivot and scale.
  } else if (std::string why; !ReadText(sidecar, text, why)) {
    // A bad sidecar does not make the image unusable; it is measured with the default sheet.
    if (report_) Log::Error(sidecar + ": cannot read sprite metadata (" + why + ")");
  } else if (auto sheet = SpriteMetadata::ParseSheet(text, sidecar)) {
    image.sheet = std::move(*sheet);
    image.frames = image.sheet.frames;
  }

  std::string path = PathOf(file);
  if (!std::filesystem::is_regular_file(path)) {
    image.error = "no such file";
  } else if (!read_(path, image.sheet, image.art, image.error) && image.error.empty()) {
    // An empty error means a good image, so a reader that fails without a message must be given
    // one.
    image.error = "unreadable image";
  }
  if (!image.error.empty()) {
    if (report_) Log::Error(path + ": cannot load sprite image: " + image.error);
    return image;
  }

  if (image.sheet.gridColumns > 0) {
    if (!SpriteMetadata::GridFits(image.sheet, image.art) && report_)
      Log::Error(sidecar + ": grid: " + std::to_string(image.sheet.gridColumns) + " x " +
                 std::to_string(image.sheet.gridRows) + " cells do not fit the " +
                 Describe({0, 0, image.art.x, image.art.y}) + " image");
    // Grid cells replace any frames the sidecar listed by name.
    image.frames = SpriteMetadata::GridFrames(image.sheet, image.art);
  }
  // Frames that do not fit the image are dropped here, so that indices skip them and a request
  // for one names the problem.
  std::erase_if(image.frames, [&](const FrameMeta& f) {
    if (RectInside(*f.rect, image.art)) return false;
    if (report_)
      Log::Error(sidecar + ": " + f.place + ": rect " + Describe(*f.rect) + " lies outside the " +
                 Describe({0, 0, image.art.x, image.art.y}) + " image");
    return true;
  });
  return image;
}

const SpriteSheets::Atlas& SpriteSheets::AtlasOf(const std::string& file) {
  std::string path = PathOf(file);
  auto found = atlases_.find(path);
  if (found != atlases_.end()) return found->second;
  Atlas atlas;
  std::string text;
  if (std::string why; !ReadText(path, text, why)) {
    atlas.error = "cannot read sprite atlas (" + why + ")";
    if (report_) Log::Error(path + ": " + atlas.error);
  } else if (auto sheet = SpriteMetadata::ParseAtlas(text, path)) {
    atlas.sheet = std::move(*sheet);
  } else {
    atlas.error = "not a sprite atlas";  // the parser has logged why
  }
  // Stored even when it failed, so a broken atlas is read and logged once.
  const Atlas& kept = atlases_.emplace(path, std::move(atlas)).first->second;
  if (report_ && kept.error.empty()) CheckAtlas(file, kept);
  return kept;
}

// The whole atlas is checked when it is first opened, so one bad entry is reported even if
// nothing asks for it yet.
void SpriteSheets::CheckAtlas(const std::string& file, const Atlas& atlas) {
  for (const FrameMeta& entry : atlas.sheet.frames) {
    const Image& image = ImageOf(ResolveImage(FolderOf(file) + entry.image));
    if (!image.error.empty()) continue;  // reported when the image was read
    // The same fallback and test as in FromAtlas; keep them in step, or the log and the lookup
    // will disagree.
    Rect rect = entry.rect.value_or(Rect{0, 0, image.art.x, image.art.y});
    if (RectInside(rect, image.art)) continue;
    Log::Error(PathOf(file) + ": " + entry.place + ": rect " + Describe(rect) +
               " lies outside the " + Describe({0, 0, image.art.x, image.art.y}) + " image " +
               entry.image);
  }
}

std::string SpriteSheets::PathOf(const std::string& file) const {
  // Absolute names bypass the root.
  if (!file.empty() && file[0] == '/') return file;
  if (root_.empty()) return file;
  return root_.back() == '/' ? root_ + file : root_ + "/" + file;
}

std::string SpriteSheets::ResolveImage(const std::string& file) const {
  if (HasExtension(file, ".svg") || HasExtension(file, ".png")) return file;
  for (const char* ext : {".svg", ".png"}) {
    if (std::filesystem::exists(PathOf(file + ext))) return file + ext;
  }
  // Neither file exists, so the name goes back unchanged and ReadImage reports it as missing.
  return file;
}

}  // namespace fen
