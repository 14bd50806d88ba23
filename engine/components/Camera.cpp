/*
 * Keeps a list of the living cameras, joined in the constructor and left in the destructor, and
 * converts points between world, viewport and screen. Main and AllActive filter that list down to
 * the current scene. Conversions between world and screen go through viewport space, so the view's
 * size and centre enter in one pair of methods.
 */
#include "engine/components/Camera.h"

#include <algorithm>

#include "engine/components/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/ViewTransform.h"

namespace fen {

void LinkCamera() {}

FEN_REGISTER(Camera) {
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("backgroundColor", &Camera::backgroundColor);
}

namespace {
// Every camera alive, in creation order. Scenes hold a handful, so a list beats a scan of the
// whole scene each time game code asks for the main camera.
std::vector<Camera*>& Cameras() {
  // Built on first use, so even a camera constructed during static initialisation finds the list
  // ready.
  static std::vector<Camera*> cameras;
  return cameras;
}

bool InCurrentScene(const Camera* c) {
  return c->IsActiveAndEnabled() && c->Object()->GetScene() == Scene::Current();
}
}  // namespace

Camera::Camera() {
  Cameras().push_back(this);
}

Camera::~Camera() {
  std::erase(Cameras(), this);
}

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* c : Cameras()) {
    if (!InCurrentScene(c)) continue;
    // A tagged camera ends the search at once, even if an untagged one was created earlier.
    if (c->Object()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::AllActive() {
  std::vector<Camera*> out;
  for (Camera* c : Cameras())
    if (InCurrentScene(c)) out.push_back(c);
  return out;
}

float Camera::HalfWidth() const {
  // With the default size of 5 and a 16:9 view this is about 8.89.
  return orthographicSize * ViewTransform::kAspect;
}

Vec2 Camera::Center() const {
  return Object() ? Vec2(transform().Position()) : Vec2{};
}

Rect Camera::ViewRect() const {
  // The negated test catches NaN as well as zero and negative sizes; infinity needs its own check.
  // Sees answers false for the empty rect.
  if (!(orthographicSize > 0) || !std::isfinite(orthographicSize)) return {};
  Vec2 c = Center();
  float hw = HalfWidth();
  return {c.x - hw, c.y - orthographicSize, 2 * hw, 2 * orthographicSize};
}

bool Camera::Sees(const Bounds& bounds) const {
  Rect view = ViewRect();
  if (view.w <= 0) return false;
  Vec2 lo = bounds.Min(), hi = bounds.Max();
  // The comparisons are strict, so bounds that merely touch the edge of the view do not count as
  // seen.
  return lo.x < view.x + view.w && hi.x > view.x && lo.y < view.y + view.h && hi.y > view.y;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec2 c = Center();
  float z = Object() ? transform().Position().z : 0;
  // With the centre at y = 0 and size 5, a world y of 5 gives 5 / 10 + 0.5 = 1, the top edge.
  return {(world.x - c.x) / (2 * HalfWidth()) + 0.5f,
          (world.y - c.y) / (2 * orthographicSize) + 0.5f, world.z - z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  Vec2 c = Center();
  float z = Object() ? transform().Position().z : 0;
  // The inverse of WorldToViewportPoint: in that example a viewport y of 1 gives 0.5 * 10 = 5
  // again.
  return {c.x + (viewport.x - 0.5f) * 2 * HalfWidth(),
          c.y + (viewport.y - 0.5f) * 2 * orthographicSize, z + viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  return {screen.x / float(Screen::Width()), screen.y / float(Screen::Height()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * float(Screen::Width()), viewport.y * float(Screen::Height()), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace fen
