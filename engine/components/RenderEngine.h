// Puts drawing into the frame. Every frame, with or without a renderer, it works out which
// renderers the cameras see and sends OnBecameInvisible to the components of an object whose
// renderer was seen last frame and is seen by no camera now. Sprite renderers' bounds are kept
// between frames and worked out again only for those the scene reports changed (moved, a new
// look, switched on or off); the kept bounds are tested against the views again only when a
// view moved. Tiled and line renderers are measured every frame. With a renderer (a window, or the
// offscreen target of screenshots) it then draws the frame:
//   1 clear to the main camera's background and look through it;
//   2 world drawables of active objects, by sorting order, ties in the order they joined;
//   3 interface drawables that are not overlays, in hierarchy order; 4 overlays;
//   5 the debug overlay.
// Presenting the frame is the window's business.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/components/DebugOverlay.h"
#include "engine/core/Engine.h"

namespace fen {

class Camera;
class Component;
class InterfaceDrawable;
class Renderer;
class WorldDrawable;
struct TypeInfo;

class RenderEngine final : public EngineSystem, public Scene::Listener {
 public:
  RenderEngine();
  ~RenderEngine() override;
  static RenderEngine* Current();

  // Not owned: whoever made the renderer keeps it and sets null before it goes.
  void SetRenderer(Renderer* renderer);
  Renderer* GetRenderer() const { return renderer_; }
  DebugOverlay& Overlay() { return overlay_; }
  // World and interface pieces drawn in the last frame.
  int DrawnLastFrame() const { return drawn_; }

  void OnAttach(Engine& engine) override;
  void OnDetach() override;
  // Measures every sprite the new scene's objects can show, so that no frame reads art files.
  void OnSceneLoaded() override;
  void Render() override;
  void OnComponentAdded(Component* c) override;
  void OnComponentRemoved(Component* c) override;

 private:
  enum class Kind : uint8_t { Other, Sprite, Tiled, Line };
  struct WorldEntry {
    Component* component = nullptr;  // null once removed, until the list is compacted
    WorldDrawable* drawable = nullptr;
    Kind kind = Kind::Other;
    bool seen = false;  // some camera saw it in the last frame
    // What the left-the-view check last worked out: whether the renderer is active, whether
    // it shows something, and then its bounds' corners.
    bool active = false;
    bool shown = false;
    bool stale = false;  // on `stale_`: worked out again at the next frame
    Vec2 lo, hi;
  };

  void Compact();
  std::optional<Bounds> VisibleBounds(const WorldEntry& e) const;
  void MarkStale(size_t index);
  void MarkLookChanged(GameObject& object);
  void Refresh(WorldEntry& e) const;
  void SendVisibilityNotices();
  void DrawWorld();
  void DrawInterface();
  double FrameSeconds();

  Scene* scene_ = nullptr;
  Renderer* renderer_ = nullptr;
  DebugOverlay overlay_;
  std::vector<WorldEntry> world_;
  std::unordered_map<const Component*, size_t> worldIndex_;
  size_t removed_ = 0;
  std::unordered_map<const Component*, InterfaceDrawable*> interface_;
  std::vector<size_t> stale_;      // indices in world_ of the sprite renderers to work out again
  std::vector<size_t> polled_;     // indices in world_ of the tiled and line renderers
  std::vector<Rect> views_;        // the views of the last frame
  std::vector<size_t> visit_;      // scratch: the entries looked at this frame
  std::vector<GameObject*> walk_;  // scratch
  const TypeInfo* spriteType_ = nullptr;
  std::vector<std::pair<int, size_t>> order_;  // scratch: sorting order, index in world_
  int drawn_ = 0;
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};

}  // namespace fen
