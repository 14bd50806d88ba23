/*
 * Shows a panel when a scene load is reported as failed.
 */
#include "game/menu/LoadFailedNotice.h"

#include "engine/core/TypeRegistry.h"
#include "game/screens/LoadingSreen.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(LoadFailedNotice) {
  t.Field("Panel", &LoadFailedNotice::Panel);
  t.Op("Close", &LoadFailedNotice::Close);
}

void LoadFailedNotice::Start() {
  ScreenSupport::Show(Panel, LoadingSreen::TakeFailedLoad());
}

void LoadFailedNotice::Update() {
  // Show is called only on a failure; passing the result straight through, as Start does, would
  // hide an open notice.
  if (LoadingSreen::TakeFailedLoad()) ScreenSupport::Show(Panel, true);
}

void LoadFailedNotice::Close() {
  ScreenSupport::PlayClick();
  ScreenSupport::Show(Panel, false);
}

}  // namespace fen::game
