// Mouse and touch points in logical interface units (1280x720, origin top-left), fed by the
// window and turned into interface button presses. Several points may be down at once.
// Pointer 0 is the mouse, the others are fingers (each one going down is a Touch input event).
#pragma once

#include "engine/base/Math.h"

namespace fen {

class PointerInput {
 public:
  static void Down(int pointerId, Vec2 logical);
  static void Move(int pointerId, Vec2 logical);
  static void Up(int pointerId, Vec2 logical);
  static void CancelAll();  // focus lost: release every held button
};

}  // namespace fen
