// The developer's overlay (F3, or --debug): frame time, object counts, and the physics world
// drawn over the frame: colliders (solid green, triggers yellow) and this frame's ray and
// circle casts (red where they hit, blue where they did not). The physics world keeps casts
// only while the overlay is shown.
#pragma once

#include <string>

namespace fen {

class Renderer;
class Scene;

class DebugOverlay {
 public:
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Toggle() { visible_ = !visible_; }
  // The wall time the last frame took to update, step, draw and present, beside the interval
  // between frames: the headroom a frame has. 0 where nobody measures it (no window).
  void SetWorkSeconds(double seconds) { workSeconds_ = seconds; }

  // Turns cast recording on or off in the physics world as the overlay shows or hides; call
  // once a frame, before the casts of the frame are drawn.
  void SyncRecording();
  // `frameSeconds` is the wall time of the last frame; `drawn` the world and interface pieces
  // drawn this frame.
  void Draw(Renderer& renderer, const Scene& scene, double frameSeconds, int drawn);
  // The figures line as drawn.
  std::string Figures(const Scene& scene, double frameSeconds, int drawn) const;

 private:
  void DrawPhysics(Renderer& renderer) const;
  bool visible_ = false;
  bool recording_ = false;  // what we last told the physics world
  double smoothedSeconds_ = 0;
  double workSeconds_ = 0, smoothedWork_ = 0;
};

}  // namespace fen
