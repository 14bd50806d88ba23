/*
 * Draws the physics outlines and casts, then a strip of figures on top of them. SyncRecording
 * passes the overlay's visibility to the physics world, while Draw averages the timings and has
 * Figures turn them and the counts into text.
 */
#include "engine/components/DebugOverlay.h"

#include <cstdio>

#include "engine/components/PhysicsEngine.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Renderer.h"

namespace fen {
namespace {
constexpr Color kSolid{0.2f, 1.0f, 0.3f, 1};
constexpr Color kTrigger{1.0f, 0.9f, 0.1f, 1};
constexpr Color kHit{1.0f, 0.2f, 0.2f, 1};
constexpr Color kMiss{0.3f, 0.6f, 1.0f, 1};
constexpr Color kBackdrop{0, 0, 0, 0.6f};
constexpr float kLinePixels = 2;
constexpr Rect kTextBox{8, 8, 900, 28};
}  // namespace

void DebugOverlay::SyncRecording() {
  PhysicsEngine* physics = PhysicsEngine::Current();
  // Without a physics engine recording_ stays as it was, so the change is still sent once there is
  // one.
  if (!physics || recording_ == visible_) return;
  physics->World().SetDebugRecording(visible_);
  recording_ = visible_;
}

std::string DebugOverlay::Figures(const Scene& scene, double frameSeconds, int drawn) const {
  int objects = 0, active = 0;
  for (const auto& o : scene.Objects()) {
    // Objects on their way out may still be in the list, and are left out of both counts.
    if (o->IsDestroying()) continue;
    ++objects;
    if (o->ActiveInHierarchy()) ++active;
  }
  size_t shapes = 0, casts = 0;
  if (PhysicsEngine* physics = PhysicsEngine::Current()) {
    shapes = physics->World().DebugShapes().size();
    casts = physics->World().DebugRays().size();
  }
  char line[240];
  double ms = frameSeconds * 1000.0;
  char work[40] = "";
  // Falls back to the latest measurement until Draw has built an average.
  double workMs = (smoothedWork_ > 0 ? smoothedWork_ : workSeconds_) * 1000.0;
  if (workSeconds_ > 0) std::snprintf(work, sizeof work, "   work %.1f ms", workMs);
  // A frame of 20 ms shows as 1000 / 20 = 50 fps; a time of zero shows 0 instead of dividing by
  // it.
  std::snprintf(
      line, sizeof line,
      "%.1f ms (%.0f fps)%s   objects %d (%d active)   drawn %d   colliders %zu   casts %zu", ms,
      ms > 0 ? 1000.0 / ms : 0.0, work, objects, active, drawn, shapes, casts);
  return line;
}

void DebugOverlay::DrawPhysics(Renderer& renderer) const {
  PhysicsEngine* physics = PhysicsEngine::Current();
  if (!physics) return;
  // Converts two pixels to world units, so lines keep their thickness at any zoom: at 50 pixels
  // per unit the width is 0.04.
  float width = kLinePixels / renderer.View().PixelsPerWorldUnit();
  for (const DebugOutline& o : physics->World().DebugShapes())
    renderer.DrawPolyline(o.points, width, o.trigger ? kTrigger : kSolid, o.closed);
  for (const DebugRay& r : physics->World().DebugRays())
    renderer.DrawLine(r.from, r.to, width, r.hit ? kHit : kMiss);
}

void DebugOverlay::Draw(Renderer& renderer, const Scene& scene, double frameSeconds, int drawn) {
  if (!visible_) return;
  // A short average keeps the figure readable when single frames jitter.
  smoothedSeconds_ =
      smoothedSeconds_ > 0 ? smoothedSeconds_ * 0.9 + frameSeconds * 0.1 : frameSeconds;
  // An average of 10 ms followed by a frame of 20 ms becomes 9 + 2 = 11 ms. The first value is
  // taken whole, so the figure does not climb from zero.
  smoothedWork_ = smoothedWork_ > 0 ? smoothedWork_ * 0.9 + workSeconds_ * 0.1 : workSeconds_;
  DrawPhysics(renderer);
  TextStyle style;
  style.size = 18;
  style.vertical = VAlign::Middle;
  renderer.DrawImage(nullptr, kTextBox, kBackdrop);
  renderer.DrawText(Figures(scene, smoothedSeconds_, drawn),
                    {kTextBox.x + 8, kTextBox.y, kTextBox.w - 16, kTextBox.h}, style);
}

}  // namespace fen
