// Maps between the spaces the game draws and clicks in:
//   world    y-up units, seen through the orthographic camera;
//   logical  the interface's fixed 1280x720 view, origin top-left, y down;
//   window   window points as SDL reports the mouse (touch reports 0..1 of these), y down;
//   pixel    drawable pixels, which outnumber points on high-density screens.
// The 16:9 view is letterboxed into the drawable area. Viewport coordinates run 0..1 across that
// view with the origin bottom-left, as the camera helpers expect.
#pragma once

#include "engine/base/Math.h"

namespace fen {

class ViewTransform {
 public:
  static constexpr float kLogicalWidth = 1280.0f;
  static constexpr float kLogicalHeight = 720.0f;
  static constexpr float kAspect = kLogicalWidth / kLogicalHeight;

  ViewTransform();

  // Drawable size in pixels and window size in points. Non-positive sizes are ignored, so a
  // minimised window keeps the last usable mapping.
  void SetOutput(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);
  // False, and the previous camera kept, for a non-finite centre or a half-height that is not a
  // positive finite number.
  bool SetCamera(Vec2 center, float halfHeight);

  Vec2 CameraCenter() const { return center_; }
  float CameraHalfHeight() const { return halfHeight_; }
  float CameraHalfWidth() const { return halfHeight_ * kAspect; }
  // The visible world: lower-left corner and size in world units.
  Rect VisibleWorld() const;

  // The letterboxed view in drawable pixels: x, y is its top-left corner.
  Rect ViewportPixels() const { return viewport_; }
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  float PixelsPerWorldUnit() const { return viewport_.h / (2.0f * halfHeight_); }
  float PixelsPerLogicalUnit() const { return viewport_.h / kLogicalHeight; }

  Vec2 WorldToPixel(Vec2 world) const;
  Vec2 PixelToWorld(Vec2 pixel) const;
  Vec2 LogicalToPixel(Vec2 logical) const;
  Vec2 PixelToLogical(Vec2 pixel) const;
  Vec2 WindowToPixel(Vec2 window) const;
  Vec2 PixelToWindow(Vec2 pixel) const;

  Vec2 WorldToWindow(Vec2 world) const { return PixelToWindow(WorldToPixel(world)); }
  Vec2 WindowToWorld(Vec2 window) const { return PixelToWorld(WindowToPixel(window)); }
  Vec2 LogicalToWindow(Vec2 logical) const { return PixelToWindow(LogicalToPixel(logical)); }
  Vec2 WindowToLogical(Vec2 window) const { return PixelToLogical(WindowToPixel(window)); }
  Vec2 WorldToLogical(Vec2 world) const { return PixelToLogical(WorldToPixel(world)); }

  Vec2 PixelToViewport(Vec2 pixel) const;
  Vec2 WindowToViewport(Vec2 window) const { return PixelToViewport(WindowToPixel(window)); }
  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;

 private:
  void UpdateViewport();

  int pixelWidth_ = 1280;
  int pixelHeight_ = 720;
  Vec2 pointsPerPixel_{1, 1};
  Vec2 center_;
  float halfHeight_ = 5.0f;
  Rect viewport_;
};

}  // namespace fen
