/*
 * Passes the colour and text on to the referenced label, and drops the call when no label is set.
 */
#include "game/screens/FloatingText.h"

#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(FloatingText) {
  t.Field("floatingText", &FloatingText::floatingText);
}

void FloatingText::SetText(const std::string& text, Color color) {
  if (!floatingText) return;
  floatingText->color = color;
  floatingText->text = text;
}

}  // namespace fen::game
