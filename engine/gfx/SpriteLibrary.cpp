#include "engine/gfx/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/gfx/SvgDocument.h"
#include "engine/gfx/Texture.h"

namespace fen {

struct SpriteLibrary::ImageRecord {
  std::string file;
  std::unique_ptr<Texture> texture;  // null when the image could not be loaded
  std::unique_ptr<SvgDocument> svg;  // set for SVG art, kept for re-rasterising
  SheetMeta sheet;
  std::vector<FrameMeta> frames;
};

namespace {

constexpr int kCheckerSize = 64;
constexpr int kCheckerCell = 8;

bool EndsWith(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    char c = s[s.size() - suffix.size() + i];
    if (std::tolower(static_cast<unsigned char>(c)) != suffix[i]) return false;
  }
  return true;
}

bool ReadText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

std::string StemOf(const std::string& file) {
  size_t slash = file.find_last_of('/');
  size_t dot = file.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file;
  return file.substr(0, dot);
}

std::string FolderOf(const std::string& file) {
  size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

bool IsIndex(const std::string& s) {
  return !s.empty() && s.size() < 9 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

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

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::string root)
    : renderer_(renderer), root_(std::move(root)) {}

SpriteLibrary::~SpriteLibrary() = default;

const Sprite* SpriteLibrary::Get(std::string_view name) {
  auto found = sprites_.find(std::string(name));
  if (found != sprites_.end()) return found->second.get();
  return Load(std::string(name));
}

const Sprite* SpriteLibrary::Load(const std::string& name) {
  size_t hash = name.find('#');
  std::string file = name.substr(0, hash);
  std::string part = hash == std::string::npos ? std::string() : name.substr(hash + 1);
  if (file.empty()) {
    Log::Error("sprite '" + name + "': the name has no file");
    return AddPlaceholder(name);
  }
  if (EndsWith(file, ".atlas.json")) return LoadFromAtlas(name, file, part);
  return LoadFromImage(name, file, part);
}

const Sprite* SpriteLibrary::LoadFromAtlas(const std::string& name, const std::string& file,
                                           const std::string& entry) {
  if (entry.empty()) {
    Log::Error("sprite '" + name + "': an atlas holds many sprites; name one after '#'");
    return AddPlaceholder(name);
  }
  if (!atlases_.count(file)) atlases_[file] = LoadAtlasFile(file);
  auto found = sprites_.find(name);
  if (found != sprites_.end()) return found->second.get();
  if (!atlases_[file]) return AddPlaceholder(name);  // the unreadable file is already reported
  Log::Error("sprite '" + name + "': " + PathOf(file) + " has no usable sprite '" + entry + "'");
  return AddPlaceholder(name);
}

const Sprite* SpriteLibrary::LoadFromImage(const std::string& name, const std::string& file,
                                           const std::string& frame) {
  ImageRecord* image = Image(file);
  if (!image->texture) return AddPlaceholder(name);  // the image's own error is already logged
  Sprite sprite;
  sprite.texture = image->texture.get();
  sprite.pixelsPerUnit = image->sheet.pixelsPerUnit;
  sprite.pivot = image->sheet.pivot;
  sprite.rect = {0, 0, image->texture->ArtWidth(), image->texture->ArtHeight()};
  if (frame.empty()) return Add(name, sprite);

  const FrameMeta* meta = nullptr;
  for (const FrameMeta& f : image->frames)
    if (f.name == frame) meta = &f;
  if (!meta && IsIndex(frame) && std::stoul(frame) < image->frames.size()) {
    meta = &image->frames[std::stoul(frame)];
  }
  if (!meta) {
    Log::Error("sprite '" + name + "': " + PathOf(file) + " has no frame '" + frame + "'");
    return AddPlaceholder(name);
  }
  sprite.rect = *meta->rect;
  if (meta->pivot) sprite.pivot = *meta->pivot;
  if (meta->pixelsPerUnit) sprite.pixelsPerUnit = *meta->pixelsPerUnit;
  return Add(name, sprite);
}

SpriteLibrary::ImageRecord* SpriteLibrary::Image(const std::string& file) {
  std::string resolved = ResolveImage(file);
  auto found = images_.find(resolved);
  if (found != images_.end()) return found->second.get();
  auto record = OpenImage(resolved);
  ImageRecord* raw = record.get();
  images_[resolved] = std::move(record);
  return raw;
}

std::unique_ptr<SpriteLibrary::ImageRecord> SpriteLibrary::OpenImage(const std::string& file) {
  auto record = std::make_unique<ImageRecord>();
  record->file = file;
  ReadSidecar(*record, file);
  std::string path = PathOf(file);
  std::string error = "no such file";
  bool ok = false;
  if (std::filesystem::is_regular_file(path)) {
    ok = EndsWith(file, ".svg") ? LoadSvg(*record, path, error) : LoadPng(*record, path, error);
  }
  if (!ok) {
    Log::Error(path + ": cannot load sprite image: " + error);
    record->texture.reset();
    return record;
  }
  Vec2 art{record->texture->ArtWidth(), record->texture->ArtHeight()};
  if (record->sheet.gridColumns > 0)
    record->frames = SpriteMetadata::GridFrames(record->sheet, art);
  // Frames that do not fit the image are dropped here, so a request for one names the problem.
  std::erase_if(record->frames, [&](const FrameMeta& f) {
    if (RectInside(*f.rect, art)) return false;
    Log::Error(PathOf(StemOf(file) + ".sprite.json") + ": " + f.place + ": rect " +
               Describe(*f.rect) + " lies outside the " + Describe({0, 0, art.x, art.y}) +
               " image");
    return true;
  });
  return record;
}

bool SpriteLibrary::LoadSvg(ImageRecord& record, const std::string& path, std::string& error) {
  record.svg = SvgDocument::Open(path, error);
  if (!record.svg) return false;
  record.texture = std::make_unique<Texture>(record.svg->ArtSize().x, record.svg->ArtSize().y);
  return Rasterize(record, error);
}

bool SpriteLibrary::LoadPng(ImageRecord& record, const std::string& path, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = IMG_GetError();
    return false;
  }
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
  Vec2 art = record.svg->ArtSize();
  float scale = pixelsPerWorldUnit_ / record.sheet.pixelsPerUnit;
  float longest = std::max(art.x, art.y) * scale;
  if (longest > kMaxTextureSize) scale *= kMaxTextureSize / longest;
  int w = std::max(1, int(std::lround(art.x * scale)));
  int h = std::max(1, int(std::lround(art.y * scale)));
  SDL_Surface* surface = record.svg->Render(w, h, error);
  if (!surface) return false;
  bool ok = record.texture->Upload(renderer_, surface, error, keepPixels_);
  SDL_FreeSurface(surface);
  ++rasterCount_;
  return ok;
}

void SpriteLibrary::ReadSidecar(ImageRecord& record, const std::string& file) {
  std::string sidecar = StemOf(file) + ".sprite.json";
  std::string path = PathOf(sidecar);
  if (!std::filesystem::exists(path)) return;
  std::string text;
  if (!ReadText(path, text)) {
    Log::Error(path + ": cannot read sprite metadata");
    return;
  }
  if (auto sheet = SpriteMetadata::ParseSheet(text, path)) {
    record.sheet = std::move(*sheet);
    record.frames = record.sheet.frames;
  }
}

bool SpriteLibrary::LoadAtlasFile(const std::string& file) {
  std::string path = PathOf(file);
  std::string text;
  if (!ReadText(path, text)) {
    Log::Error(path + ": cannot read sprite atlas");
    return false;
  }
  std::optional<SheetMeta> atlas = SpriteMetadata::ParseAtlas(text, path);
  if (!atlas) return false;
  for (const FrameMeta& entry : atlas->frames) {
    std::string name = file + "#" + entry.name;
    ImageRecord* image = Image(FolderOf(file) + entry.image);
    if (!image->texture) continue;  // reported when the image failed; Get gives a placeholder
    Vec2 art{image->texture->ArtWidth(), image->texture->ArtHeight()};
    Rect rect = entry.rect.value_or(Rect{0, 0, art.x, art.y});
    if (!RectInside(rect, art)) {
      Log::Error(path + ": " + entry.place + ": rect " + Describe(rect) + " lies outside the " +
                 Describe({0, 0, art.x, art.y}) + " image " + entry.image);
      continue;
    }
    Sprite sprite;
    sprite.texture = image->texture.get();
    sprite.rect = rect;
    sprite.pivot = entry.pivot.value_or(atlas->pivot);
    sprite.pixelsPerUnit = entry.pixelsPerUnit.value_or(atlas->pixelsPerUnit);
    Add(name, sprite);
  }
  return true;
}

void SpriteLibrary::SetPixelsPerWorldUnit(float pixels) {
  if (!std::isfinite(pixels) || pixels <= 0) return;
  pixelsPerWorldUnit_ = pixels;
  for (auto& [file, record] : images_) {
    if (!record->svg || !record->texture) continue;
    float wanted = pixels / record->sheet.pixelsPerUnit;
    float now = record->texture->ScaleX();
    if (std::fabs(wanted / now - 1.0f) <= kRasterTolerance) continue;
    std::string error;
    if (!Rasterize(*record, error)) Log::Error(PathOf(file) + ": cannot rasterise again: " + error);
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

std::string SpriteLibrary::PathOf(const std::string& file) const {
  if (!file.empty() && file[0] == '/') return file;
  if (root_.empty()) return file;
  return root_.back() == '/' ? root_ + file : root_ + "/" + file;
}

std::string SpriteLibrary::ResolveImage(const std::string& file) const {
  if (EndsWith(file, ".svg") || EndsWith(file, ".png")) return file;
  for (const char* ext : {".svg", ".png"}) {
    if (std::filesystem::exists(PathOf(file + ext))) return file + ext;
  }
  return file;
}

}  // namespace fen
