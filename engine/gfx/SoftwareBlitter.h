// Tinted, flipped and rotated sprites painted straight into the offscreen frame or a software
// window. SDL's software renderer handles those through its generic per-pixel paths, several
// times slower than a plain copy. Here each row's covered span is found once, its texels are
// stepped in fixed point and blended four at a time, clear runs skipped and opaque ones copied,
// so 2,000 spinning pickups fit in a frame. Sampling is nearest-texel, as SDL's own triangles.
#pragma once

#include <array>

#include "engine/base/Math.h"

struct SDL_Rect;
struct SDL_Surface;

namespace fen {

class SoftwareBlitter {
 public:
  // Paints `source` texels `sourceRect` (x, y top-left) of an ARGB8888 surface onto the
  // parallelogram whose corners are the destination pixels of the rect's top-left, top-right,
  // bottom-right and bottom-left; alpha-blended, multiplied by `tint`, cut to `clip`.
  static void DrawQuad(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source,
                       const Rect& sourceRect, const std::array<Vec2, 4>& corners, Color tint);
};

}  // namespace fen
