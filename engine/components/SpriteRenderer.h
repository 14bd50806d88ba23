// Draws a sprite at its object's world position, rotation and scale. When the object has an
// Animator playing a clip (or its parent has, with `animatorOfParent`), the clip's current frame
// is shown instead of `sprite`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/components/Drawable.h"
#include "engine/components/TransformStamp.h"
#include "engine/core/Component.h"
#include "engine/gfx/SpriteGeometry.h"

namespace fen {

class Animator;
class GameObject;

class SpriteRenderer final : public Component, public WorldDrawable {
 public:
  // The render system keeps each renderer's bounds between frames, so once the renderer is in
  // a live scene change `sprite`, `flipX`, `flipY`, `size` and `animatorOfParent` through their
  // setters, which tell it; scene files and template copies write the fields before the first
  // frame, and the rest (`color`, `sortingOrder`) may be written directly.
  //
  // A sprite name as the sprite library takes it ("art/coin.svg", "art/hero.svg#run_2",
  // "art/props.atlas.json#crate"); empty draws nothing.
  std::string sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  // The size in world units used for the bounds when the sprite cannot be measured (no such
  // file, or no sprite at all).
  Vec2 size{1, 1};
  // Shows the frames of the parent object's Animator instead of this object's own: a look on a
  // child can then be tinted or hidden apart from the animated object it belongs to.
  bool animatorOfParent = false;

  void SetSprite(std::string name);
  void SetFlipX(bool flip);
  void SetFlipY(bool flip);
  void SetSize(Vec2 fallbackSize);
  void SetAnimatorOfParent(bool ofParent);
  // Tells the render system that the bounds may have changed, for a write it cannot see.
  void NoteLookChanged();

  // The sprite name drawn this frame: the animator's current frame, else `sprite`.
  const std::string& ShownSprite() const;
  // World-space bounds of the shown sprite, from its pixels per unit, pivot and rect as the art
  // metadata gives them (read without a renderer by the sprite library's own rules, so headless
  // runs agree with windowed ones).
  Bounds GetBounds() const;
  // The bounds, or nothing while no sprite is shown.
  std::optional<Bounds> ShownBounds() const;

  int SortingOrder() const override { return sortingOrder; }
  void DrawWorld(Renderer& renderer) override;
  void OnEffectiveActiveChanged(bool active) override;

  // Measures ahead (reading the art's files) a sprite name, or every sprite the objects can
  // show, so that showing them later costs no file reading: their sprite renderers' sprites and
  // animators' frames, the sprite names their components' fields hold (a look to switch to
  // later), and all of that again in every template those fields name (what the objects can
  // spawn, and what that spawns in turn). Names that cannot be measured are left to be reported
  // when shown. The children of an object are not walked: pass them too.
  static void MeasureAhead(const std::string& name);
  static void MeasureEverythingShown(const GameObject& object);
  static void MeasureEverythingShown(const std::vector<const GameObject*>& objects);

  struct Measurement;  // one sprite name measured, kept for the run

 private:
  Bounds LocalBounds(const SpriteGeometry* geometry) const;
  Animator* FindAnimator() const;
  const SpriteGeometry* Measure(const std::string& name) const;
  Bounds BoundsOf(const std::string& name) const;
  // Looked up again whenever the component list of the object it is taken from changes, or
  // that object does.
  mutable Ref<Animator> animator_;
  mutable size_t animatorCheckedAt_ = size_t(-1);
  mutable const GameObject* animatorOwner_ = nullptr;
  // The last name measured, as the run's measurements keep it (one copy per name, shared by
  // every renderer showing it, so comparing with it reads memory that is already at hand).
  mutable const Measurement* measured_ = nullptr;
  // The last bounds and what they came from: the visibility pass asks every frame.
  struct BoundsFrom {
    TransformStamp pose;
    const SpriteGeometry* geometry = nullptr;
    Vec2 size;
    bool flipX = false, flipY = false;
    bool operator==(const BoundsFrom&) const = default;
  };
  mutable BoundsFrom boundsFrom_;
  mutable Bounds bounds_;
  // Where the render system keeps this renderer, so a change finds it without a search.
  friend class RenderEngine;
  size_t viewSlot_ = size_t(-1);
};

}  // namespace fen
