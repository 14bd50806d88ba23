// A drawable piece of a texture with the metadata that places it in the world.
// Sprites are owned by the SpriteLibrary and stay valid until it is destroyed.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace fen {

class Texture;

struct Sprite {
  std::string name;
  const Texture* texture = nullptr;
  // Sub-rectangle of the image in art pixels (SVG user pixels or PNG pixels): x, y is the
  // top-left corner, y grows down as in the image file.
  Rect rect;
  // Where the sprite's position sits, as a fraction of its rect from the lower-left corner.
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  // True for the checker drawn in place of art that could not be loaded.
  bool placeholder = false;

  Vec2 WorldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  // Bounds at scale 1 and no rotation, relative to the sprite's position.
  Bounds LocalBounds() const {
    Vec2 size = WorldSize();
    Vec2 center{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    return {center, size * 0.5f};
  }
};

}  // namespace fen
