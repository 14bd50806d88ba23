// The game's immediate-mode drawing API. A frame is
//   BeginFrame(clear) -> SetCamera -> world draws (sprites, tiles, lines, rects)
//   -> interface draws (images, text) -> DrawOverlay (the fade) -> EndFrame -> Present.
// Draws land in call order; sorting is the caller's. World calls take world units (y up) seen
// through the orthographic camera; interface calls take logical units of the 1280x720 view
// (origin top-left). Everything is clipped to the letterboxed view. Bad values (NaN, zero
// scale, empty text, a null sprite) draw nothing rather than fail.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/TextCache.h"
#include "engine/gfx/TextStyle.h"
#include "engine/gfx/ViewTransform.h"

struct SDL_Texture;

namespace fen {

namespace geometry {
struct Vertex;
}

// How much of an interface image shows: all of it, a part from the left edge, or a part swept
// clockwise from twelve o'clock (cooldown dials).
enum class FillMethod { None, Horizontal, Radial };

struct ImageFill {
  FillMethod method = FillMethod::None;
  float amount = 1.0f;  // 0..1
};

class Renderer {
 public:
  // SVG art is rasterised for a new zoom or window size only once it has held this many
  // frames, so a zoom animation does not rasterise every frame.
  static constexpr int kRasterSettleFrames = 10;
  static constexpr int kMaxTilesPerAxis = 64;

  // Null, with one error line starting "no display:", when there is no display.
  static std::unique_ptr<Renderer> CreateWindowed(const WindowOptions& options = {});
  // Software rendering into memory: no display or video driver needed.
  static std::unique_ptr<Renderer> CreateOffscreen(int width = 1280, int height = 720);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void BeginFrame(Color clear);
  // Centre in world units and half the view's height; the width follows from 16:9.
  void SetCamera(Vec2 center, float halfHeight);
  void EndFrame();
  void Present();

  // World pass. Rotation in degrees anticlockwise; a negative scale flips on that axis.
  void DrawSprite(const Sprite* sprite, Vec2 position, float rotation = 0, Vec2 scale = {1, 1},
                  Color tint = Color::White());
  // The sprite repeated over `area` (lower-left corner and size in world units): texture
  // coordinates run from uvOffset to uvOffset + tiling across it and wrap, as a scrolling
  // material does for parallax layers and water.
  void DrawSpriteTiled(const Sprite* sprite, const Rect& area, Vec2 uvOffset, Vec2 tiling = {1, 1},
                       Color tint = Color::White());
  // Widths in world units; lines never get thinner than one pixel.
  void DrawLine(Vec2 from, Vec2 to, float width, Color colour);
  void DrawPolyline(std::span<const Vec2> points, float width, Color colour, bool closed = false);
  void DrawRect(const Rect& area, Color colour, bool filled = true, float outlineWidth = 0.02f);

  // Interface pass; `rect` is x, y top-left and size in logical units. A null sprite fills
  // the rect with the colour.
  void DrawImage(const Sprite* sprite, const Rect& rect, Color colour = Color::White(),
                 ImageFill fill = {});
  void DrawText(std::string_view text, const Rect& rect, const TextStyle& style);
  // Size in logical units the text takes; wrapWidth above 0 wraps lines at that width.
  Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0);

  // Overlay pass: the whole view tinted, after the interface.
  void DrawOverlay(Color colour);

  // The frame as drawn so far. In a window, call between EndFrame and Present.
  Image Capture();
  bool SavePng(const std::string& path);

  bool ToggleFullscreen() { return device_->ToggleFullscreen(); }
  bool IsFullscreen() const { return device_->IsFullscreen(); }
  bool IsOffscreen() const { return device_->IsOffscreen(); }
  bool IsSoftware() const { return device_->IsSoftware(); }
  std::string RendererName() const { return device_->RendererName(); }

  const ViewTransform& View() const { return view_; }
  SpriteLibrary& Sprites() { return *sprites_; }
  TextCache& Texts() { return *texts_; }
  int FrameCount() const { return frameCount_; }

 private:
  explicit Renderer(std::unique_ptr<GraphicsDevice> device);

  void UpdateOutput();
  void UpdateRasterScale();
  void ApplyClip();
  void SetClip(const Rect& pixels);
  bool Visible(const Rect& pixels) const;
  bool Safe(const Rect& pixels) const;
  void CopyTexture(const Sprite& sprite, const Rect& source, const Rect& dest, bool flipX,
                   bool flipY, Color tint);
  bool Blit(const Sprite& sprite, const std::array<Vec2, 4>& corners, const Rect& source,
            Color tint);
  void DrawQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                Color tint);
  void DrawPolygon(SDL_Texture* texture, std::vector<geometry::Vertex> polygon, Color tint);
  void FillTriangles(const std::vector<Vec2>& triangles, Color colour);
  void FillPixelRect(const Rect& pixels, Color colour);
  void DrawAxisAligned(const Sprite& sprite, Vec2 position, Vec2 scale, Color tint);
  void DrawTiles(const Sprite& sprite, const Rect& pixels, Vec2 offset, Vec2 tiling, Color tint);
  void DrawRadial(const Sprite* sprite, const Rect& pixels, float amount, Color colour);
  Rect SourceRect(const Sprite& sprite) const;
  Rect ToPixels(const Rect& logical) const;

  std::unique_ptr<GraphicsDevice> device_;
  std::unique_ptr<SpriteLibrary> sprites_;
  std::unique_ptr<TextCache> texts_;
  ViewTransform view_;
  int frameCount_ = 0;
  float settlingScale_ = 0;
  int settledFrames_ = 0;
  bool cameraWarned_ = false;
};

}  // namespace fen
