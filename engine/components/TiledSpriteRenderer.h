// A sprite repeated over an area, with a texture offset the game scrolls: parallax background
// layers and water. The area is `size` (world units, times the object's scale) centred on the
// object's position and kept axis-aligned.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/components/Drawable.h"
#include "engine/components/TransformStamp.h"
#include "engine/core/Component.h"

namespace fen {

class TiledSpriteRenderer final : public Component, public WorldDrawable {
 public:
  std::string sprite;  // a sprite name, as SpriteRenderer takes it
  Color color = Color::White();
  int sortingOrder = 0;
  Vec2 size{1, 1};
  // Texture coordinates across the area run from textureOffset to textureOffset + tiling and
  // wrap, so an offset of 1.25 looks like 0.25.
  Vec2 textureOffset;
  Vec2 tiling{1, 1};

  // The area drawn, in world units.
  Rect Area() const;
  Bounds GetBounds() const;

  int SortingOrder() const override { return sortingOrder; }
  void DrawWorld(Renderer& renderer) override;

 private:
  // The last area and what it came from: the visibility pass asks every frame.
  mutable TransformStamp areaPose_;
  mutable Vec2 areaSize_;
  mutable Rect area_;
};

}  // namespace fen
