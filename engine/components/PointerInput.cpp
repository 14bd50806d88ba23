#include "engine/components/PointerInput.h"

namespace fen {

// Placeholder until the interface widgets land: points hit nothing.
void PointerInput::Down(int, Vec2) {}
void PointerInput::Move(int, Vec2) {}
void PointerInput::Up(int, Vec2) {}
void PointerInput::CancelAll() {}

}  // namespace fen
