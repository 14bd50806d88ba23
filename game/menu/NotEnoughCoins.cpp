/*
 * Shows and hides one panel that can be reached through the static Instance. Awake registers the
 * component and Start hides the panel; ShowRegistered does nothing while no component is
 * registered.
 */
#include "game/menu/NotEnoughCoins.h"

#include "engine/core/TypeRegistry.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

Ref<NotEnoughCoins> NotEnoughCoins::Instance;

FEN_REGISTER(NotEnoughCoins) {
  t.Static("Instance", &NotEnoughCoins::Instance);
  t.Field("Panel", &NotEnoughCoins::Panel);
  t.Op("ShowUp", &NotEnoughCoins::ShowUp);
  t.Op("Close", &NotEnoughCoins::Close);
  t.StaticReset(&NotEnoughCoins::ResetStatics);
}

void NotEnoughCoins::ResetStatics() {
  Instance = nullptr;
}

// A later component that wakes takes the place of an earlier one.
void NotEnoughCoins::Awake() {
  Instance = this;
}

void NotEnoughCoins::Start() {
  ScreenSupport::Show(Panel, false);
}

void NotEnoughCoins::ShowUp() {
  ScreenSupport::Show(Panel, true);
}

void NotEnoughCoins::Close() {
  ScreenSupport::Show(Panel, false);
}

void NotEnoughCoins::ShowRegistered() {
  if (Instance) Instance->ShowUp();
}

}  // namespace fen::game
