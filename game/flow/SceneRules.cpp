#include "game/flow/SceneRules.h"

#include "engine/core/Engine.h"

namespace fen::game {

int SceneRules::BuildIndex() {
  Engine* e = Engine::Current();
  return e ? e->ActiveBuildIndex() : -1;
}

const std::string& SceneRules::Name() {
  static const std::string none;
  Engine* e = Engine::Current();
  return e ? e->ActiveSceneName() : none;
}

}  // namespace fen::game
