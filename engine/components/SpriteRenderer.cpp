#include "engine/components/SpriteRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/components/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteMetadata.h"
#include "engine/gfx/SvgDocument.h"

namespace fen {

void LinkSpriteRenderer() {}

FEN_REGISTER(SpriteRenderer) {
  t.Field("sprite", &SpriteRenderer::sprite);
  t.Field("color", &SpriteRenderer::color);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
  t.Field("sortingOrder", &SpriteRenderer::sortingOrder);
  t.Field("size", &SpriteRenderer::size);
}

// What a sprite measures in the world, read from the art and its metadata alone. The sprite
// library reads the same files when it draws; this reading needs no renderer.
struct SpriteFacts {
  bool known = false;
  Vec2 size;  // world units at scale 1
  Vec2 pivot{0.5f, 0.5f};
};

namespace {

struct ImageFacts {
  std::string error;  // empty when the image could be read
  Vec2 art;
  SheetMeta sheet;
  std::vector<FrameMeta> frames;
};

bool EndsWith(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i])
      return false;
  return true;
}

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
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

// "art/coin" names art/coin.svg, else art/coin.png, as the sprite library resolves it.
std::string ResolveImage(const std::string& file) {
  if (EndsWith(file, ".svg") || EndsWith(file, ".png")) return file;
  for (const char* ext : {".svg", ".png"})
    if (std::filesystem::exists(Assets::Resolve(file + ext))) return file + ext;
  return file;
}

bool ReadArtSize(const std::string& file, Vec2& art, std::string& error) {
  std::string path = Assets::Resolve(file);
  if (!std::filesystem::is_regular_file(path)) {
    error = path + ": no such file";
    return false;
  }
  if (EndsWith(file, ".svg")) {
    auto svg = SvgDocument::Open(path, error);
    if (!svg) return false;
    art = svg->ArtSize();
    return true;
  }
  SDL_Surface* png = IMG_Load(path.c_str());
  if (!png) {
    error = path + ": " + IMG_GetError();
    return false;
  }
  art = {float(png->w), float(png->h)};
  SDL_FreeSurface(png);
  return true;
}

ImageFacts ReadImage(const std::string& file) {
  ImageFacts facts;
  if (auto text = ReadText(Assets::Resolve(StemOf(file) + ".sprite.json"))) {
    if (auto sheet =
            SpriteMetadata::ParseSheet(*text, Assets::Resolve(StemOf(file) + ".sprite.json"))) {
      facts.sheet = std::move(*sheet);
      facts.frames = facts.sheet.frames;
    }
  }
  if (!ReadArtSize(file, facts.art, facts.error)) return facts;
  if (facts.sheet.gridColumns > 0)
    facts.frames = SpriteMetadata::GridFrames(facts.sheet, facts.art);
  // Frames outside the image are dropped, as the library drops them, so indices agree.
  std::erase_if(facts.frames,
                [&](const FrameMeta& f) { return !f.rect || !RectInside(*f.rect, facts.art); });
  return facts;
}

const ImageFacts& ImageOf(const std::string& file) {
  static std::unordered_map<std::string, ImageFacts> cache;
  std::string key = Assets::Resolve(file);
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  return cache.emplace(key, ReadImage(file)).first->second;
}

const std::optional<SheetMeta>& AtlasOf(const std::string& file) {
  static std::unordered_map<std::string, std::optional<SheetMeta>> cache;
  std::string path = Assets::Resolve(file);
  auto found = cache.find(path);
  if (found != cache.end()) return found->second;
  std::optional<SheetMeta> atlas;
  if (auto text = ReadText(path)) atlas = SpriteMetadata::ParseAtlas(*text, path);
  return cache.emplace(path, std::move(atlas)).first->second;
}

SpriteFacts Facts(Vec2 rectSize, Vec2 pivot, float pixelsPerUnit) {
  return {true, rectSize / pixelsPerUnit, pivot};
}

std::optional<SpriteFacts> MeasureFromAtlas(const std::string& file, const std::string& entry,
                                            std::string& error) {
  const std::optional<SheetMeta>& atlas = AtlasOf(file);
  if (!atlas) return error = Assets::Resolve(file) + ": unreadable atlas", std::nullopt;
  for (const FrameMeta& f : atlas->frames) {
    if (f.name != entry) continue;
    const ImageFacts& image = ImageOf(FolderOf(file) + f.image);
    if (!image.error.empty()) return error = image.error, std::nullopt;
    Rect rect = f.rect.value_or(Rect{0, 0, image.art.x, image.art.y});
    if (!RectInside(rect, image.art)) break;
    return Facts({rect.w, rect.h}, f.pivot.value_or(atlas->pivot),
                 f.pixelsPerUnit.value_or(atlas->pixelsPerUnit));
  }
  error = Assets::Resolve(file) + " has no usable sprite '" + entry + "'";
  return std::nullopt;
}

std::optional<SpriteFacts> MeasureFromImage(const std::string& file, const std::string& frame,
                                            std::string& error) {
  const ImageFacts& image = ImageOf(ResolveImage(file));
  if (!image.error.empty()) return error = image.error, std::nullopt;
  if (frame.empty()) return Facts(image.art, image.sheet.pivot, image.sheet.pixelsPerUnit);
  const FrameMeta* meta = nullptr;
  for (const FrameMeta& f : image.frames)
    if (f.name == frame) meta = &f;
  if (!meta && IsIndex(frame) && std::stoul(frame) < image.frames.size())
    meta = &image.frames[std::stoul(frame)];
  if (!meta) return error = Assets::Resolve(file) + " has no frame '" + frame + "'", std::nullopt;
  return Facts({meta->rect->w, meta->rect->h}, meta->pivot.value_or(image.sheet.pivot),
               meta->pixelsPerUnit.value_or(image.sheet.pixelsPerUnit));
}

SpriteFacts MeasureUncached(const std::string& name) {
  size_t hash = name.find('#');
  std::string file = name.substr(0, hash);
  std::string part = hash == std::string::npos ? std::string() : name.substr(hash + 1);
  std::string error = "the name has no file";
  std::optional<SpriteFacts> facts;
  if (!file.empty())
    facts = EndsWith(file, ".atlas.json") ? MeasureFromAtlas(file, part, error)
                                          : MeasureFromImage(file, part, error);
  if (facts) return *facts;
  Log::Error("sprite '" + name + "': " + error + "; its bounds use the renderer's size");
  return {};
}

// One measurement per sprite name and content folder for the whole run.
const SpriteFacts& MeasureSprite(const std::string& name) {
  static std::unordered_map<std::string, SpriteFacts> cache;
  std::string key = Assets::ContentDir() + '\n' + name;
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  return cache.emplace(key, MeasureUncached(name)).first->second;
}

}  // namespace

Animator* SpriteRenderer::FindAnimator() const {
  size_t count = Object()->Components().size();
  if (count != animatorCheckedAt_) {
    animator_ = Object()->GetComponent<Animator>();
    animatorCheckedAt_ = count;
  }
  return animator_.Get();
}

const std::string& SpriteRenderer::ShownSprite() const {
  if (Object()) {
    if (Animator* a = FindAnimator(); a && !a->CurrentSprite().empty()) return a->CurrentSprite();
  }
  return sprite;
}

const SpriteFacts* SpriteRenderer::Measure() const {
  const std::string& name = ShownSprite();
  if (name.empty()) return nullptr;
  if (!measured_ || name != measuredName_) {
    measuredName_ = name;
    measured_ = &MeasureSprite(name);
  }
  return measured_->known ? measured_ : nullptr;
}

Bounds SpriteRenderer::LocalBounds() const {
  if (const SpriteFacts* facts = Measure()) {
    Vec2 s = facts->size;
    return {{(0.5f - facts->pivot.x) * s.x, (0.5f - facts->pivot.y) * s.y}, s * 0.5f};
  }
  return {{0, 0}, size * 0.5f};
}

Bounds SpriteRenderer::GetBounds() const {
  Bounds local = LocalBounds();
  if (!Object()) return local;
  const Transform& t = transform();
  Vec3 scale = t.LossyScale();
  Vec2 s{flipX ? -scale.x : scale.x, flipY ? -scale.y : scale.y};
  float radians = t.Rotation() * kDeg2Rad;
  float c = std::cos(radians), sn = std::sin(radians);
  Vec2 at = t.Position();
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (Vec2 corner : {local.Min(), local.Max(), Vec2{local.Min().x, local.Max().y},
                      Vec2{local.Max().x, local.Min().y}}) {
    Vec2 p{corner.x * s.x, corner.y * s.y};
    Vec2 w{at.x + p.x * c - p.y * sn, at.y + p.x * sn + p.y * c};
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void SpriteRenderer::DrawWorld(Renderer& renderer) {
  const std::string& name = ShownSprite();
  if (name.empty()) return;
  const Transform& t = transform();
  Vec3 scale = t.LossyScale();
  Vec2 s{flipX ? -scale.x : scale.x, flipY ? -scale.y : scale.y};
  renderer.DrawSprite(renderer.Sprites().Get(name), t.Position(), t.Rotation(), s, color);
}

}  // namespace fen
