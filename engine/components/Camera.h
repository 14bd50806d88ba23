// The orthographic camera. Its centre is its object's position, `orthographicSize` is half the
// height of the view in world units, and the width follows from the fixed 16:9 view, so every
// run (window of any size, or headless) sees the same part of the world.
//
// Points follow the usual camera conventions: viewport points run 0..1 across the view from its
// lower-left corner; screen points are pixels of the view (Screen::Width() x Screen::Height())
// from the same corner; z is carried through as the distance from the camera.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace fen {

class Camera final : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

  Camera();
  ~Camera() override;

  // The first active camera tagged "MainCamera", else the first active camera (creation
  // order); null when the scene has none.
  static Camera* Main();
  // Every active and enabled camera of the current scene, in creation order.
  static std::vector<Camera*> AllActive();

  float HalfHeight() const { return orthographicSize; }
  float HalfWidth() const;
  Vec2 Center() const;
  // The world the camera shows: lower-left corner and size. Empty for a size that is not a
  // positive number.
  Rect ViewRect() const;
  bool Sees(const Bounds& bounds) const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
};

}  // namespace fen
