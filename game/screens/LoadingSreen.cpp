#include "game/screens/LoadingSreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

Ref<LoadingSreen> LoadingSreen::Instance;

FEN_REGISTER(LoadingSreen) {
  t.Static("Instance", &LoadingSreen::Instance);
  t.Op("Show", &LoadingSreen::ShowRegistered);
  t.StaticReset(&LoadingSreen::ResetStatics);
}

void LoadingSreen::ResetStatics() {
  Instance = nullptr;
}

void LoadingSreen::Show() {
  if (Instance) Instance->Object()->SetActive(true);
}

void LoadingSreen::Awake() {
  Instance = this;
  Object()->SetActive(false);
}

}  // namespace fen::game
