/*
 * Starts its own removal timer, turns with its body each frame, and ends at the first playing hero
 * it meets, either by killing him or by using up his shield.
 */
#include "game/farm/shooters/NetBullet.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

// A friend of NetBullet, so it can name the private rb, which the registration block reaches
// through it.
struct NetBulletRegistration {
  static void Fields(TypeBuilder<NetBullet>& t) { t.Field("rb", &NetBullet::rb); }
};

FEN_REGISTER(NetBullet) {
  NetBulletRegistration::Fields(t);
}

namespace {
constexpr float kLifetime = 4;
constexpr int kShieldPowers = 2;
}  // namespace

void NetBullet::Start() {
  rb = Object()->GetComponent<Rigidbody2D>();
  Destroy(Object(), kLifetime);
}

void NetBullet::Update() {
  if (rb) transform().SetRotation(-rb->Velocity().y);
}

void NetBullet::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  // A net already on its way out is ignored, so a second contact in the same step cannot take both
  // the shield and the life.
  if (!hero || !hero->isPlaying || Object()->IsDestroying()) return;
  GameManager* gm = GameManager::Instance;
  // Below 2 powers, or with no GameManager, the hero is unprotected. Past this branch gm is known
  // to be set.
  if (!gm || gm->powers < kShieldPowers) {
    Log::Info("Kill Player");
    if (LevelManager::Instance) LevelManager::Instance->KillPlayer();
    Destroy(Object());
    return;
  }
  // The shield takes the catch and is used up.
  Destroy(Object());
  gm->powers = 0;
  kit::SetShown(gm->superPowerEffect, false);
}

}  // namespace fen::game
