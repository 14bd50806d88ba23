/*
 * Draws one sprite repeated over a rectangle around the object. Area works the rectangle out from
 * size and transform and keeps it until either changes; GetBounds and DrawWorld both go through
 * it, so what is culled matches what is drawn.
 */
#include "engine/components/TiledSpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"

namespace fen {

void LinkTiledSpriteRenderer() {}

FEN_REGISTER(TiledSpriteRenderer) {
  t.Field("sprite", &TiledSpriteRenderer::sprite);
  t.Field("color", &TiledSpriteRenderer::color);
  t.Field("sortingOrder", &TiledSpriteRenderer::sortingOrder);
  t.Field("size", &TiledSpriteRenderer::size);
  t.Field("textureOffset", &TiledSpriteRenderer::textureOffset);
  t.Field("tiling", &TiledSpriteRenderer::tiling);
}

Rect TiledSpriteRenderer::Area() const {
  TransformStamp pose = Object() ? TransformStamp(transform()) : TransformStamp();
  // An empty stamp equals nothing, so without an object the area is computed on every call.
  if (pose == areaPose_ && size == areaSize_) return area_;
  Vec3 scale = Object() ? transform().LossyScale() : Vec3{1, 1, 1};
  Vec2 at = Object() ? Vec2(transform().Position()) : Vec2{};
  // A mirrored object has a negative scale, but the extent must stay positive: size 4 x 2 at scale
  // (-2, 1) covers 8 x 2.
  Vec2 extent{std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
  areaPose_ = pose;
  areaSize_ = size;
  area_ = {at.x - extent.x * 0.5f, at.y - extent.y * 0.5f, extent.x, extent.y};
  return area_;
}

Bounds TiledSpriteRenderer::GetBounds() const {
  Rect a = Area();
  return {{a.x + a.w * 0.5f, a.y + a.h * 0.5f}, {a.w * 0.5f, a.h * 0.5f}};
}

void TiledSpriteRenderer::DrawWorld(Renderer& renderer) {
  if (sprite.empty()) return;
  renderer.DrawSpriteTiled(renderer.Sprites().Get(sprite), Area(), textureOffset, tiling, color);
}

}  // namespace fen
