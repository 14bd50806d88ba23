/*
 * Locks or opens a later world's button once, in Start, from the stored progress; a change stored
 * afterwards does not reach a button already started.
 */
#include "game/menu/MainMenu_World.h"

#include "engine/components/Button.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GlobalValue.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(MainMenu_World) {
  t.Field("worldNumber", &MainMenu_World::worldNumber);
  t.Field("Locked", &MainMenu_World::Locked);
}

// With 3 stored, worlds 1 to 3 are open and 4 is locked; with nothing stored, only world 1 is
// open.
bool MainMenu_World::IsOpen(int world) {
  return world <= 1 || Prefs::GetInt(GlobalValue::WorldReached, 1) >= world;
}

void MainMenu_World::Start() {
  // World 1's button is left as the scene has it.
  if (worldNumber <= 1) return;
  bool open = IsOpen(worldNumber);
  ScreenSupport::Show(Locked, !open);
  if (auto* button = Object()->GetComponent<ui::Button>()) {
    button->interactable = open;
    button->navigable = open;
  }
}

}  // namespace fen::game
