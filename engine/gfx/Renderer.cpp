#include "engine/gfx/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/gfx/Geometry.h"
#include "engine/gfx/RasterCache.h"
#include "engine/gfx/SoftwareBlitter.h"
#include "engine/gfx/Texture.h"

#ifndef FEN_CONTENT_DIR
#define FEN_CONTENT_DIR "content"
#endif

namespace fen {
namespace {

using geometry::Vertex;

// Geometry further than this outside the view is cut before SDL sees it, so huge or far-off
// shapes never reach its integer rasterisers.
constexpr float kSafeMargin = 8192.0f;

// The pixel corners that the source rect's top-left, top-right, bottom-right and bottom-left
// land on, mirrored for negative scales.
std::array<Vec2, 4> FlippedCorners(const Rect& r, Vec2 scale) {
  float l = r.x, t = r.y, rr = r.x + r.w, b = r.y + r.h;
  if (scale.x < 0) std::swap(l, rr);
  if (scale.y < 0) std::swap(t, b);
  return {Vec2{l, t}, Vec2{rr, t}, Vec2{rr, b}, Vec2{l, b}};
}

Uint8 ToByte(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return Uint8(std::lround(v * 255.0f));
}

SDL_Color ToSdl(Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

bool Finite(float v) {
  return std::isfinite(v);
}
bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(const Rect& r) {
  return Finite(r.x) && Finite(r.y) && Finite(r.w) && Finite(r.h);
}

// Anything with no visible alpha, or alpha that is not a number, is skipped outright.
bool Invisible(Color c) {
  return !(c.a > 0.5f / 255.0f);
}

Rect Bounding(std::span<const Vec2> points) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vec2 p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

SDL_Rect ToSdlRect(const Rect& r) {
  return {int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.w)),
          int(std::lround(r.h))};
}

bool IsWhite(Color c) {
  SDL_Color b = ToSdl(c);
  return b.r == 255 && b.g == 255 && b.b == 255 && b.a == 255;
}

void SetTint(SDL_Texture* texture, Color tint) {
  SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

// A range of texels [texel0, texel1] shown on pixels [pixel0, pixel1] along one axis. Copies
// take whole texels, so a range that starts or ends inside one is widened to whole texels and
// its pixels with it; the clip rectangle hides the overhang. This keeps magnified art exact.
struct TexelRange {
  float texel0, texel1, pixel0, pixel1;

  bool SnapOutward() {
    if (!(texel1 - texel0 > 1e-6f)) return false;
    float pixelsPerTexel = (pixel1 - pixel0) / (texel1 - texel0);
    float whole0 = std::floor(texel0 + 1e-3f), whole1 = std::ceil(texel1 - 1e-3f);
    if (whole1 <= whole0) whole1 = whole0 + 1;
    pixel0 -= (texel0 - whole0) * pixelsPerTexel;
    pixel1 += (whole1 - texel1) * pixelsPerTexel;
    texel0 = whole0;
    texel1 = whole1;
    return true;
  }
};

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateWindowed(const WindowOptions& options) {
  auto device = GraphicsDevice::CreateWindowed(options);
  if (!device) return nullptr;
  auto renderer = std::unique_ptr<Renderer>(new Renderer(std::move(device)));
  // A window keeps its art between runs; offscreen frames (tests, screenshots) paint afresh
  // and leave nothing behind.
  renderer->Sprites().SetRasterCache(std::make_unique<RasterCache>(RasterCache::DefaultFolder()));
  // A player waits for a scene's first frame: its art is painted on every core. Offscreen
  // frames stay on one thread.
  renderer->Sprites().SetPaintInBackground(true);
  return renderer;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
  auto device = GraphicsDevice::CreateOffscreen(width, height);
  if (!device) return nullptr;
  return std::unique_ptr<Renderer>(new Renderer(std::move(device)));
}

Renderer::Renderer(std::unique_ptr<GraphicsDevice> device)
    : device_(std::move(device)),
      sprites_(std::make_unique<SpriteLibrary>(device_->Sdl(), FEN_CONTENT_DIR)),
      texts_(std::make_unique<TextCache>(device_->Sdl())) {
  UpdateOutput();
  sprites_->SetPixelsPerWorldUnit(view_.PixelsPerWorldUnit());
  sprites_->SetKeepPixels(device_->SoftwareTarget() != nullptr);
}

// Textures belong to the SDL renderer, so they go before the device.
Renderer::~Renderer() {
  texts_.reset();
  sprites_.reset();
}

void Renderer::UpdateOutput() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  device_->PixelSize(pw, ph);
  device_->WindowSize(ww, wh);
  view_.SetOutput(pw, ph, ww, wh);
}

void Renderer::BeginFrame(Color clear) {
  UpdateOutput();
  // Art painted ahead comes in a little each frame; not before the first, whose camera may still
  // change the scale it is wanted at.
  if (frameCount_ > 0 && sprites_->PendingCount() > 0) sprites_->UploadFinished();
  SDL_Renderer* r = device_->Sdl();
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);  // the letterbox bars
  clear.a = 1;
  FillPixelRect(view_.ViewportPixels(), clear);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  ApplyClip();
}

void Renderer::ApplyClip() {
  SDL_Rect clip = ToSdlRect(view_.ViewportPixels());
  SDL_RenderSetClipRect(device_->Sdl(), &clip);
}

void Renderer::SetCamera(Vec2 center, float halfHeight) {
  if (!view_.SetCamera(center, halfHeight)) {
    if (!cameraWarned_) {
      Log::Error("camera: ignoring centre (" + std::to_string(center.x) + ", " +
                 std::to_string(center.y) + ") half-height " + std::to_string(halfHeight) +
                 "; keeping the previous camera");
      cameraWarned_ = true;
    }
    return;
  }
  // Before the first frame there is nothing on screen to keep steady.
  if (frameCount_ == 0) sprites_->SetPixelsPerWorldUnit(view_.PixelsPerWorldUnit());
}

void Renderer::EndFrame() {
  SDL_RenderFlush(device_->Sdl());
  ++frameCount_;
  UpdateRasterScale();
}

void Renderer::UpdateRasterScale() {
  float wanted = view_.PixelsPerWorldUnit();
  auto near = [](float a, float b) {
    return std::fabs(a / b - 1.0f) <= SpriteLibrary::kRasterTolerance;
  };
  if (near(wanted, sprites_->PixelsPerWorldUnit())) {
    settledFrames_ = 0;
    return;
  }
  if (settledFrames_ > 0 && near(wanted, settlingScale_)) {
    ++settledFrames_;
  } else {
    settlingScale_ = wanted;
    settledFrames_ = 1;
  }
  if (settledFrames_ >= kRasterSettleFrames) {
    sprites_->SetPixelsPerWorldUnit(wanted);
    settledFrames_ = 0;
  }
}

void Renderer::Present() {
  device_->Present();
}

Image Renderer::Capture() {
  return device_->ReadPixels();
}

bool Renderer::SavePng(const std::string& path) {
  return Capture().SavePng(path);
}

bool Renderer::Visible(const Rect& pixels) const {
  Rect v = view_.ViewportPixels();
  return pixels.x < v.x + v.w && pixels.x + pixels.w > v.x && pixels.y < v.y + v.h &&
         pixels.y + pixels.h > v.y;
}

bool Renderer::Safe(const Rect& pixels) const {
  Rect v = view_.ViewportPixels();
  return pixels.x > v.x - kSafeMargin && pixels.y > v.y - kSafeMargin &&
         pixels.x + pixels.w < v.x + v.w + kSafeMargin &&
         pixels.y + pixels.h < v.y + v.h + kSafeMargin;
}

Rect Renderer::SourceRect(const Sprite& sprite) const {
  const Texture& t = *sprite.texture;
  float sx = t.ScaleX(), sy = t.ScaleY();
  float x0 = std::round(sprite.rect.x * sx), y0 = std::round(sprite.rect.y * sy);
  float x1 = std::round((sprite.rect.x + sprite.rect.w) * sx);
  float y1 = std::round((sprite.rect.y + sprite.rect.h) * sy);
  x1 = std::min(std::max(x1, x0 + 1), float(t.Width()));
  y1 = std::min(std::max(y1, y0 + 1), float(t.Height()));
  return {x0, y0, x1 - x0, y1 - y0};
}

void Renderer::DrawSprite(const Sprite* sprite, Vec2 position, float rotation, Vec2 scale,
                          Color tint) {
  // Art still being painted has its size already; it is waited for only once it shows.
  if (!sprite || !sprite->texture || Invisible(tint)) return;
  if (!Finite(position) || !Finite(rotation) || !Finite(scale) || scale.x == 0 || scale.y == 0)
    return;
  float turn = std::fmod(rotation, 360.0f);
  if (turn == 0) {
    DrawAxisAligned(*sprite, position, scale, tint);
    return;
  }
  auto corners =
      geometry::SpriteCorners(position, rotation, scale, sprite->WorldSize(), sprite->pivot);
  for (Vec2& c : corners) c = view_.WorldToPixel(c);
  if (!geometry::AllFinite(corners) || !Visible(Bounding(corners))) return;
  if (!sprites_->Ready(*sprite)) return;
  const Texture& t = *sprite->texture;
  Rect src = SourceRect(*sprite);
  if (Blit(*sprite, corners, src, tint)) return;
  Rect uv{src.x / t.Width(), src.y / t.Height(), src.w / t.Width(), src.h / t.Height()};
  DrawQuad(t.Sdl(), corners, uv, tint);
}

bool Renderer::Blit(const Sprite& sprite, const std::array<Vec2, 4>& corners, const Rect& source,
                    Color tint) {
  SDL_Surface* target = device_->SoftwareTarget();
  const SDL_Surface* pixels = sprite.texture->Pixels();
  if (!target || !pixels || !Safe(Bounding(corners))) return false;
  SDL_RenderFlush(device_->Sdl());  // whatever SDL still holds was drawn first
  SoftwareBlitter::DrawQuad(target, ToSdlRect(view_.ViewportPixels()), pixels, source, corners,
                            tint);
  return true;
}

void Renderer::DrawAxisAligned(const Sprite& sprite, Vec2 position, Vec2 scale, Color tint) {
  float ppu = view_.PixelsPerWorldUnit();
  Vec2 size = sprite.WorldSize();
  float w = size.x * std::fabs(scale.x) * ppu, h = size.y * std::fabs(scale.y) * ppu;
  Vec2 at = view_.WorldToPixel(position);
  float left = at.x - (scale.x > 0 ? sprite.pivot.x : 1 - sprite.pivot.x) * w;
  float top = at.y - (scale.y > 0 ? 1 - sprite.pivot.y : sprite.pivot.y) * h;
  Rect src = SourceRect(sprite);
  // Art rasterised for this zoom lands texel on pixel: snap it there so it stays sharp and the
  // software renderer can copy instead of stretching.
  bool exact = std::fabs(w - src.w) < 0.5f && std::fabs(h - src.h) < 0.5f;
  if (exact) {
    // A tile-sized sprite (whole world units) has both edges on their nearest pixels, as tiled
    // areas' edges do, so it meets the tiled run beside it; its width may then differ from the
    // art's by a pixel. Any other sprite keeps its art's size and is copied texel for texel:
    // snapped at both edges it would be squeezed a pixel, filtered, at every other position,
    // and shimmer as it moves.
    auto whole = [](float units) { return std::fabs(units - std::round(units)) < 1e-3f; };
    if (whole(size.x * std::fabs(scale.x)) && whole(size.y * std::fabs(scale.y))) {
      float right = std::round(left + w), bottom = std::round(top + h);
      left = std::round(left);
      top = std::round(top);
      w = right - left;
      h = bottom - top;
      exact = w == src.w && h == src.h;
    } else {
      left = std::round(left);
      top = std::round(top);
      w = src.w;
      h = src.h;
    }
  }
  Rect dest{left, top, w, h};
  if (!Finite(dest) || !Visible(dest) || !sprites_->Ready(sprite)) return;
  if (exact && !IsWhite(tint) && Blit(sprite, FlippedCorners(dest, scale), src, tint)) return;
  if (Safe(dest)) {
    CopyTexture(sprite, src, dest, scale.x < 0, scale.y < 0, tint);
    return;
  }
  auto corners = geometry::SpriteCorners(position, 0, scale, size, sprite.pivot);
  for (Vec2& c : corners) c = view_.WorldToPixel(c);
  const Texture& t = *sprite.texture;
  Rect uv{src.x / t.Width(), src.y / t.Height(), src.w / t.Width(), src.h / t.Height()};
  DrawQuad(t.Sdl(), corners, uv, tint);
}

void Renderer::CopyTexture(const Sprite& sprite, const Rect& source, const Rect& dest, bool flipX,
                           bool flipY, Color tint) {
  SDL_Texture* texture = sprite.texture->Sdl();
  SetTint(texture, tint);
  // An opaque sprite at full alpha is a plain copy, several times cheaper in software. SDL
  // takes the mode when the draw is queued, so it goes back to blending right after.
  bool copy = sprite.texture->Opaque() && ToSdl(tint).a == 255;
  if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_Rect src = ToSdlRect(source);
  SDL_FRect dst{dest.x, dest.y, dest.w, dest.h};
  // Within half a pixel of texel for pixel, land on whole pixels: the software renderer then
  // copies instead of stretching (it truncates a fractional size, 721.8 for 722 texels, and
  // takes the slow filtered path), and the art stays sharp.
  if (std::fabs(dst.w - float(src.w)) < 0.5f && std::fabs(dst.h - float(src.h)) < 0.5f) {
    dst = {std::round(dst.x), std::round(dst.y), float(src.w), float(src.h)};
  }
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (flip == 0) {
    SDL_RenderCopyF(device_->Sdl(), texture, &src, &dst);
  } else {
    SDL_RenderCopyExF(device_->Sdl(), texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
  }
  if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                        Color tint) {
  std::vector<Vertex> polygon{{corners[0], {uv.x, uv.y}},
                              {corners[1], {uv.x + uv.w, uv.y}},
                              {corners[2], {uv.x + uv.w, uv.y + uv.h}},
                              {corners[3], {uv.x, uv.y + uv.h}}};
  DrawPolygon(texture, std::move(polygon), tint);
}

void Renderer::DrawPolygon(SDL_Texture* texture, std::vector<Vertex> polygon, Color tint) {
  std::vector<Vec2> positions;
  for (const Vertex& v : polygon) positions.push_back(v.position);
  if (!geometry::AllFinite(positions)) return;
  if (!Safe(Bounding(positions))) {
    Rect v = view_.ViewportPixels();
    polygon = geometry::ClipPolygon(polygon, {v.x - 1, v.y - 1, v.w + 2, v.h + 2});
  }
  if (polygon.size() < 3) return;
  SDL_Color c = ToSdl(tint);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(polygon.size());
  for (const Vertex& v : polygon)
    vertices.push_back({{v.position.x, v.position.y}, c, {v.uv.x, v.uv.y}});
  std::vector<int> indices;
  for (size_t i = 1; i + 1 < polygon.size(); ++i)
    indices.insert(indices.end(), {0, int(i), int(i + 1)});
  if (texture) SetTint(texture, Color::White());  // the vertex colour carries the tint
  SDL_RenderGeometry(device_->Sdl(), texture, vertices.data(), int(vertices.size()), indices.data(),
                     int(indices.size()));
}

void Renderer::FillTriangles(const std::vector<Vec2>& triangles, Color colour) {
  if (triangles.empty() || !geometry::AllFinite(triangles)) return;
  if (!Safe(Bounding(triangles))) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      DrawPolygon(nullptr, {{triangles[i], {}}, {triangles[i + 1], {}}, {triangles[i + 2], {}}},
                  colour);
    }
    return;
  }
  SDL_Color c = ToSdl(colour);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.size());
  for (Vec2 p : triangles) vertices.push_back({{p.x, p.y}, c, {0, 0}});
  SDL_RenderGeometry(device_->Sdl(), nullptr, vertices.data(), int(vertices.size()), nullptr, 0);
}

void Renderer::FillPixelRect(const Rect& pixels, Color colour) {
  if (!Finite(pixels) || Invisible(colour)) return;
  Rect visible = Intersect(pixels, view_.ViewportPixels());
  if (visible.w <= 0 || visible.h <= 0) return;
  SDL_Color c = ToSdl(colour);
  SDL_SetRenderDrawColor(device_->Sdl(), c.r, c.g, c.b, c.a);
  SDL_FRect r{visible.x, visible.y, visible.w, visible.h};
  SDL_RenderFillRectF(device_->Sdl(), &r);
}

void Renderer::DrawSpriteTiled(const Sprite* sprite, const Rect& area, Vec2 uvOffset, Vec2 tiling,
                               Color tint) {
  if (!sprite || !sprite->texture || Invisible(tint)) return;
  if (!Finite(area) || area.w <= 0 || area.h <= 0 || !Finite(uvOffset) || !Finite(tiling)) return;
  Vec2 topLeft = view_.WorldToPixel({area.x, area.y + area.h});
  float ppu = view_.PixelsPerWorldUnit();
  Rect pixels{topLeft.x, topLeft.y, area.w * ppu, area.h * ppu};
  if (!Finite(pixels) || !Visible(pixels) || !sprites_->Ready(*sprite)) return;
  DrawTiles(*sprite, pixels, uvOffset, tiling, tint);
}

void Renderer::DrawTiles(const Sprite& sprite, const Rect& pixels, Vec2 offset, Vec2 tiling,
                         Color tint) {
  // Only the visible part is tiled: its texture range is the matching slice of the whole.
  Rect shown = Intersect(pixels, view_.ViewportPixels());
  if (shown.w <= 0 || shown.h <= 0) return;
  float fx0 = (shown.x - pixels.x) / pixels.w, fx1 = (shown.x + shown.w - pixels.x) / pixels.w;
  float fy0 = (pixels.y + pixels.h - shown.y - shown.h) / pixels.h;  // measured from the bottom
  float fy1 = (pixels.y + pixels.h - shown.y) / pixels.h;
  auto across =
      geometry::TileSpans(offset.x + fx0 * tiling.x, (fx1 - fx0) * tiling.x, kMaxTilesPerAxis);
  auto up =
      geometry::TileSpans(offset.y + fy0 * tiling.y, (fy1 - fy0) * tiling.y, kMaxTilesPerAxis);
  Rect src = SourceRect(sprite);
  SetClip(shown);
  for (const auto& v : up) {
    TexelRange rows{src.y + (1 - v.texture1) * src.h, src.y + (1 - v.texture0) * src.h,
                    shown.y + (1 - v.quad1) * shown.h, shown.y + (1 - v.quad0) * shown.h};
    if (!rows.SnapOutward()) continue;
    for (const auto& u : across) {
      TexelRange columns{src.x + u.texture0 * src.w, src.x + u.texture1 * src.w,
                         shown.x + u.quad0 * shown.w, shown.x + u.quad1 * shown.w};
      if (!columns.SnapOutward()) continue;
      // Each edge goes to the nearest whole pixel. Neighbouring tiles (and neighbouring tiled
      // areas) compute a shared edge from the same value, so they round it alike and meet;
      // left fractional, each quad's own coverage rounding opened one-pixel seams.
      float left = std::round(columns.pixel0), right = std::round(columns.pixel1);
      float top = std::round(rows.pixel0), bottom = std::round(rows.pixel1);
      if (right <= left || bottom <= top) continue;
      Rect dest{left, top, right - left, bottom - top};
      if (!Safe(dest)) continue;
      Rect texels{columns.texel0, rows.texel0, columns.texel1 - columns.texel0,
                  rows.texel1 - rows.texel0};
      // Within half a pixel of texel for pixel, the tile is copied at its texel size and fitted
      // to its rounded edges: one texel column or row cut off, or the last one copied once
      // more. Sharp, plain copies in software, and still meeting its neighbours.
      bool nearX = std::fabs(columns.pixel1 - columns.pixel0 - texels.w) < 0.5f;
      bool nearY = std::fabs(rows.pixel1 - rows.pixel0 - texels.h) < 0.5f;
      if (nearX && nearY) {
        bool cut = dest.w < texels.w || dest.h < texels.h;
        if (cut) SetClip(Intersect(dest, shown));
        CopyTexture(sprite, texels, {left, top, texels.w, texels.h}, false, false, tint);
        bool wider = dest.w > texels.w, taller = dest.h > texels.h;
        float lastX = texels.x + texels.w - 1, lastY = texels.y + texels.h - 1;
        if (wider)
          CopyTexture(sprite, {lastX, texels.y, 1, texels.h}, {left + texels.w, top, 1, texels.h},
                      false, false, tint);
        if (taller)
          CopyTexture(sprite, {texels.x, lastY, texels.w, 1}, {left, top + texels.h, texels.w, 1},
                      false, false, tint);
        if (wider && taller)
          CopyTexture(sprite, {lastX, lastY, 1, 1}, {left + texels.w, top + texels.h, 1, 1}, false,
                      false, tint);
        if (cut) SetClip(shown);
        continue;
      }
      CopyTexture(sprite, texels, dest, false, false, tint);
    }
  }
  ApplyClip();
}

void Renderer::SetClip(const Rect& pixels) {
  Rect r = Intersect(pixels, view_.ViewportPixels());
  int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
  SDL_Rect clip{x0, y0, int(std::lround(r.x + r.w)) - x0, int(std::lround(r.y + r.h)) - y0};
  SDL_RenderSetClipRect(device_->Sdl(), &clip);
}

void Renderer::DrawLine(Vec2 from, Vec2 to, float width, Color colour) {
  Vec2 points[2] = {from, to};
  DrawPolyline(points, width, colour, false);
}

void Renderer::DrawPolyline(std::span<const Vec2> points, float width, Color colour, bool closed) {
  if (points.size() < 2 || Invisible(colour) || !Finite(width)) return;
  std::vector<Vec2> pixels;
  pixels.reserve(points.size());
  for (Vec2 p : points) pixels.push_back(view_.WorldToPixel(p));
  if (!geometry::AllFinite(pixels)) return;
  float halfWidth = std::max(0.5f, width * view_.PixelsPerWorldUnit() * 0.5f);
  FillTriangles(geometry::StrokePolyline(pixels, halfWidth, closed), colour);
}

void Renderer::DrawRect(const Rect& area, Color colour, bool filled, float outlineWidth) {
  if (!Finite(area)) return;
  Vec2 corners[4] = {{area.x, area.y},
                     {area.x + area.w, area.y},
                     {area.x + area.w, area.y + area.h},
                     {area.x, area.y + area.h}};
  if (!filled) {
    DrawPolyline(corners, outlineWidth, colour, true);
    return;
  }
  Vec2 a = view_.WorldToPixel(corners[3]), b = view_.WorldToPixel(corners[1]);
  FillPixelRect(
      {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, colour);
}

Rect Renderer::ToPixels(const Rect& logical) const {
  Vec2 topLeft = view_.LogicalToPixel({logical.x, logical.y});
  float s = view_.PixelsPerLogicalUnit();
  return {topLeft.x, topLeft.y, logical.w * s, logical.h * s};
}

void Renderer::DrawImage(const Sprite* sprite, const Rect& rect, Color colour, ImageFill fill) {
  if (!Finite(rect) || rect.w <= 0 || rect.h <= 0 || Invisible(colour)) return;
  if (sprite && !sprite->texture) return;
  float amount = fill.method == FillMethod::None ? 1.0f : fill.amount;
  if (!(amount > 0)) return;
  amount = std::min(amount, 1.0f);
  Rect pixels = ToPixels(rect);
  if (!Visible(pixels) || (sprite && !sprites_->Ready(*sprite))) return;
  if (fill.method == FillMethod::Radial && amount < 1) {
    DrawRadial(sprite, pixels, amount, colour);
    return;
  }
  Rect shown{pixels.x, pixels.y, pixels.w * amount, pixels.h};
  if (!sprite) {
    FillPixelRect(shown, colour);
    return;
  }
  if (!Safe(pixels)) return;
  // The whole image is copied and the clip keeps the filled part, so a stretched image fills
  // smoothly rather than a texel at a time.
  if (amount < 1) SetClip(shown);
  // Stretched art that keeps its size gets a raster of that size, copied rather than scaled.
  if (const Sprite* sized = sprites_->AtDrawnSize(*sprite, int(std::lround(pixels.w)),
                                                  int(std::lround(pixels.h)), frameCount_))
    sprite = sized;
  CopyTexture(*sprite, SourceRect(*sprite), pixels, false, false, colour);
  if (amount < 1) ApplyClip();
}

void Renderer::DrawRadial(const Sprite* sprite, const Rect& pixels, float amount, Color colour) {
  std::vector<Vec2> fan = geometry::RadialFan(pixels, amount);
  Rect uvRect{0, 0, 1, 1};
  SDL_Texture* texture = nullptr;
  if (sprite) {
    const Texture& t = *sprite->texture;
    Rect src = SourceRect(*sprite);
    uvRect = {src.x / t.Width(), src.y / t.Height(), src.w / t.Width(), src.h / t.Height()};
    texture = t.Sdl();
  }
  std::vector<Vertex> polygon;
  for (Vec2 p : fan) {
    Vec2 f{(p.x - pixels.x) / pixels.w, (p.y - pixels.y) / pixels.h};
    polygon.push_back({p, {uvRect.x + f.x * uvRect.w, uvRect.y + f.y * uvRect.h}});
  }
  DrawPolygon(texture, std::move(polygon), colour);
}

void Renderer::DrawText(std::string_view text, const Rect& rect, const TextStyle& style) {
  if (text.empty() || !Finite(rect) || !Finite(style.size) || Invisible(style.colour)) return;
  Rect pixels = ToPixels(rect);
  float pixelSize = style.size * view_.PixelsPerLogicalUnit();
  if (!(pixelSize >= 1 && pixelSize <= TextCache::kMaxPixelSize)) return;
  int wrap = style.wrap ? std::max(1, int(std::lround(std::min(pixels.w, 1e5f)))) : 0;
  const Texture* texture =
      texts_->Get(text, int(std::lround(pixelSize)), style.bold, wrap, style.horizontal);
  if (!texture || !texture->Sdl()) return;
  float w = float(texture->Width()), h = float(texture->Height());
  float x = pixels.x, y = pixels.y;
  if (style.horizontal == HAlign::Center) x += (pixels.w - w) * 0.5f;
  if (style.horizontal == HAlign::Right) x += pixels.w - w;
  if (style.vertical == VAlign::Middle) y += (pixels.h - h) * 0.5f;
  if (style.vertical == VAlign::Bottom) y += pixels.h - h;
  Rect dest{std::round(x), std::round(y), w, h};
  if (!Visible(dest) || !Safe(dest)) return;
  SetTint(texture->Sdl(), style.colour);
  SDL_FRect dst{dest.x, dest.y, dest.w, dest.h};
  SDL_RenderCopyF(device_->Sdl(), texture->Sdl(), nullptr, &dst);
}

Vec2 Renderer::MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
  float s = view_.PixelsPerLogicalUnit();
  float pixelSize = style.size * s;
  if (text.empty() || !(pixelSize >= 1 && pixelSize <= TextCache::kMaxPixelSize)) return {};
  int wrap = wrapWidth > 0 && Finite(wrapWidth)
                 ? std::max(1, int(std::lround(std::min(wrapWidth * s, 1e5f))))
                 : 0;
  const Texture* texture =
      texts_->Get(text, int(std::lround(pixelSize)), style.bold, wrap, style.horizontal);
  if (!texture) return {};
  return {float(texture->Width()) / s, float(texture->Height()) / s};
}

void Renderer::DrawOverlay(Color colour) {
  FillPixelRect(view_.ViewportPixels(), colour);
}

}  // namespace fen
