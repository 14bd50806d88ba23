// The pickups' small level, with the templates of the spawners and hazards at hand.
#pragma once

#include <string>

#include "engine/components/BoxCollider2D.h"
#include "engine/components/CircleCollider2D.h"
#include "engine/core/Assets.h"
#include "game/player/Projectile.h"
#include "tests/game/pickups/PickupFixture.h"

namespace fen::game::testing {

// A template path as scene fields name it (below content/).
inline std::string HazardTemplate(const std::string& name) {
  return "../tests/fixtures/enemies/hazards/" + name;
}

// Every box and circle collider on the object is on.
inline bool CollidersOn(const GameObject* o) {
  bool on = true;
  for (auto* box : o->GetComponents<BoxCollider2D>()) on = on && box->Enabled();
  for (auto* circle : o->GetComponents<CircleCollider2D>()) on = on && circle->Enabled();
  return on;
}

class HazardTest : public PickupTest {
 protected:
  // The level, and the game playing: the state in which spawners and launchers act.
  void LoadPlaying(const std::string& objects) {
    LoadLevel(objects);
    Gm().State = GameState::Playing;
  }
  // A bullet of the hero's, as his gun fires it, aimed along +x from `at`.
  GameObject* HeroBullet(Vec3 at) {
    GameObject* shot =
        Instantiate(Assets::Load<Template>("../tests/fixtures/game/PBullet.json"), at, 0);
    shot->GetComponent<Projectile>()->Initialize(Hero().Object(), {1, 0}, {0, 0});
    return shot;
  }
};

}  // namespace fen::game::testing
