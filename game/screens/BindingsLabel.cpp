/*
 * Fills the label on enable and not on each update, so a binding changed while the card is open
 * appears only after it is enabled again.
 */
#include "game/screens/BindingsLabel.h"

#include "engine/components/Text.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameSettings.h"

namespace fen::game {

FEN_REGISTER(BindingsLabel) {
  t.Field("first", &BindingsLabel::first);
  t.Field("count", &BindingsLabel::count);
}

void BindingsLabel::OnEnable() {
  auto* label = Object()->GetComponent<ui::Text>();
  if (!label) return;
  label->text = GameSettings::BindingsText(first, count);
}

}  // namespace fen::game
