/*
 * Conversions run through drawable pixels or the camera's visible rectangle. SetOutput and
 * SetCamera change the shared state, and the converters only read it. Their divisions need no zero
 * checks because both setters refuse sizes that are not positive. Opposite conversions are exact
 * inverses apart from rounding, so change them in pairs.
 */
#include "engine/gfx/ViewTransform.h"

#include <algorithm>

namespace fen {

ViewTransform::ViewTransform() {
  // The default 1280x720 output makes the mapping usable before the first SetOutput.
  UpdateViewport();
}

void ViewTransform::SetOutput(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  // With no usable window size, a point counts as a pixel; 2560 pixels across 1280 points give
  // 0.5.
  if (windowWidth > 0 && windowHeight > 0) {
    pointsPerPixel_ = {float(windowWidth) / float(pixelWidth),
                       float(windowHeight) / float(pixelHeight)};
  } else {
    pointsPerPixel_ = {1, 1};
  }
  UpdateViewport();
}

bool ViewTransform::SetCamera(Vec2 center, float halfHeight) {
  // Both checks precede the assignments, so a rejected call never leaves a half-changed camera.
  if (!std::isfinite(center.x) || !std::isfinite(center.y)) return false;
  if (!std::isfinite(halfHeight) || halfHeight <= 0) return false;
  center_ = center;
  halfHeight_ = halfHeight;
  return true;
}

Rect ViewTransform::VisibleWorld() const {
  float halfWidth = CameraHalfWidth();
  return {center_.x - halfWidth, center_.y - halfHeight_, 2 * halfWidth, 2 * halfHeight_};
}

void ViewTransform::UpdateViewport() {
  // The smaller ratio lets both sides fit: 1600x1200 gives 1.25, a 1600x900 view and 150-pixel
  // bars above and below.
  float scale = std::min(float(pixelWidth_) / kLogicalWidth, float(pixelHeight_) / kLogicalHeight);
  float w = kLogicalWidth * scale;
  float h = kLogicalHeight * scale;
  viewport_ = {(float(pixelWidth_) - w) * 0.5f, (float(pixelHeight_) - h) * 0.5f, w, h};
}

Vec2 ViewTransform::WorldToPixel(Vec2 world) const {
  float ppu = PixelsPerWorldUnit();
  return {viewport_.x + viewport_.w * 0.5f + (world.x - center_.x) * ppu,
          viewport_.y + viewport_.h * 0.5f - (world.y - center_.y) * ppu};
}

Vec2 ViewTransform::PixelToWorld(Vec2 pixel) const {
  float ppu = PixelsPerWorldUnit();
  return {center_.x + (pixel.x - viewport_.x - viewport_.w * 0.5f) / ppu,
          center_.y - (pixel.y - viewport_.y - viewport_.h * 0.5f) / ppu};
}

Vec2 ViewTransform::LogicalToPixel(Vec2 logical) const {
  float s = PixelsPerLogicalUnit();
  return {viewport_.x + logical.x * s, viewport_.y + logical.y * s};
}

Vec2 ViewTransform::PixelToLogical(Vec2 pixel) const {
  float s = PixelsPerLogicalUnit();
  return {(pixel.x - viewport_.x) / s, (pixel.y - viewport_.y) / s};
}

Vec2 ViewTransform::WindowToPixel(Vec2 window) const {
  return {window.x / pointsPerPixel_.x, window.y / pointsPerPixel_.y};
}

Vec2 ViewTransform::PixelToWindow(Vec2 pixel) const {
  return {pixel.x * pointsPerPixel_.x, pixel.y * pointsPerPixel_.y};
}

Vec2 ViewTransform::PixelToViewport(Vec2 pixel) const {
  // Not clamped: a pixel in the bars lands outside 0..1.
  return {(pixel.x - viewport_.x) / viewport_.w, 1.0f - (pixel.y - viewport_.y) / viewport_.h};
}

Vec2 ViewTransform::WorldToViewport(Vec2 world) const {
  // Both spaces are y-up, so nothing is flipped here.
  Rect v = VisibleWorld();
  return {(world.x - v.x) / v.w, (world.y - v.y) / v.h};
}

Vec2 ViewTransform::ViewportToWorld(Vec2 viewport) const {
  Rect v = VisibleWorld();
  return {v.x + viewport.x * v.w, v.y + viewport.y * v.h};
}

}  // namespace fen
