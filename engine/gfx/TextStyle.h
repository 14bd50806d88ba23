// How a piece of interface text is set: size in logical units, colour, where it sits in its
// rectangle, and whether long lines wrap at the rectangle's width.
#pragma once

#include "engine/base/Math.h"

namespace fen {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 24.0f;
  Color colour = Color::White();
  HAlign horizontal = HAlign::Left;
  VAlign vertical = VAlign::Top;
  bool wrap = false;
  bool bold = false;
};

}  // namespace fen
