// What the render system asks of components that draw. A component that draws also derives
// from one of these; the render system finds them on active objects each frame.
#pragma once

namespace fen {

class Renderer;

// Drawn in the world pass, by sorting order (lower first), then in scene order.
class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  virtual int SortingOrder() const = 0;
  virtual void DrawWorld(Renderer& renderer) = 0;
};

// Drawn in the interface pass (logical 1280x720 units, origin top-left), in hierarchy order,
// after the world. Overlays (the fade) draw after every interface element.
class InterfaceDrawable {
 public:
  virtual ~InterfaceDrawable() = default;
  virtual bool IsOverlay() const { return false; }
  virtual void DrawInterface(Renderer& renderer) = 0;
};

}  // namespace fen
