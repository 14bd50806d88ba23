#include "engine/components/PointerInput.h"

#include "engine/components/InterfaceSystem.h"
#include "engine/core/Input.h"

namespace fen {

// Without an interface system (a program that installed none) points hit nothing.
void PointerInput::Down(int pointerId, Vec2 logical) {
  // Pointer 0 is the mouse; the others are fingers, and the game may show touch controls.
  if (pointerId > 0) Input::QueueEvent({InputEvent::Kind::Touch, Key::None, {}});
  if (InterfaceSystem* ui = InterfaceSystem::Current()) ui->PointerDown(pointerId, logical);
}

void PointerInput::Move(int pointerId, Vec2 logical) {
  if (InterfaceSystem* ui = InterfaceSystem::Current()) ui->PointerMove(pointerId, logical);
}

void PointerInput::Up(int pointerId, Vec2 logical) {
  if (InterfaceSystem* ui = InterfaceSystem::Current()) ui->PointerUp(pointerId, logical);
}

void PointerInput::CancelAll() {
  if (InterfaceSystem* ui = InterfaceSystem::Current()) ui->CancelPointers();
}

}  // namespace fen
