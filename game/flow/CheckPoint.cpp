/*
 * Collects listeners during the level and, on a respawn, moves the hero first so that they reset
 * with him already in place.
 */
#include "game/flow/CheckPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(CheckPoint) {
  t.Field("listListener", &CheckPoint::listListener);
}

void CheckPoint::Awake() {
  // Anything added before this runs is lost, so listeners have to sign up later than this Awake.
  listListener.clear();
}

void CheckPoint::SpawnPlayer(Player* player) {
  if (player) {
    Vec3 p = transform().Position();
    player->RespawnAt({p.x, p.y});
  }
  // Copy: a listener may add or remove listeners while it resets.
  std::vector<Ref<Component>> listeners = listListener;
  // Entries that are empty or do not implement the interface are skipped. With no hero the
  // listeners are still called and receive a null player.
  for (const Ref<Component>& c : listeners)
    if (auto* l = dynamic_cast<IPlayerRespawnListener*>(c.Get()))
      l->OnPlayerRespawnInThisCheckPoint(this, player);
}

void CheckPoint::AssignOnjectToCheckPoint(IPlayerRespawnListener* listener) {
  // A listener that is not a component, or is null, is not added. Adding the same one twice makes
  // it reset twice.
  if (auto* c = dynamic_cast<Component*>(listener)) listListener.push_back(c);
}

}  // namespace fen::game
