/*
 * Flies a helicopter between its marks and sorts out what touches it. Update does the flying and
 * can hide the poison spray; OnTriggerEnter2D passes the hero's bullets to HitBy and kills an
 * unshielded hero on contact. HitBy rewards every hit and, when health runs out, leaves an effect
 * behind and destroys the helicopter.
 */
#include "game/farm/ending/Helicopter.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/FarmSteps.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(Helicopter) {
  t.Field("move", &Helicopter::move);
  t.Field("moveLeft", &Helicopter::moveLeft);
  t.Field("moveRight", &Helicopter::moveRight);
  t.Field("leftTransform", &Helicopter::leftTransform);
  t.Field("rightTransform", &Helicopter::rightTransform);
  t.Field("speed", &Helicopter::speed);
  t.Field("coinToAdd", &Helicopter::coinToAdd);
  t.Field("pointToAdd", &Helicopter::pointToAdd);
  t.Field("Effect", &Helicopter::Effect);
  t.Field("walnutIcon", &Helicopter::walnutIcon);
  t.Field("health", &Helicopter::health);
  t.Field("spray", &Helicopter::spray);
  t.Field("Stopspraying", &Helicopter::Stopspraying);
  t.Field("initialScale", &Helicopter::initialScale);
}

namespace {
constexpr int kShieldPowers = 2;
}

void Helicopter::Start() {
  // Read before the first flight, as the left-facing scale is its negative: 1.5 gives -1.5.
  initialScale = transform().LocalScale();
  moveLeft = Random::Range(0, 2) == 0;
  moveRight = !moveLeft;
}

void Helicopter::Update() {
  if (move)
    farm::WalkBetween(transform(),
                      {.leftMark = leftTransform.Get(),
                       .rightMark = rightTransform.Get(),
                       .speed = speed,
                       .leftScaleX = -initialScale.x,
                       .rightScaleX = std::nullopt},
                      moveLeft, moveRight);
  // Checked even when the helicopter is not moving. It only hides: clearing Stopspraying later
  // does not bring the spray back.
  if (Stopspraying) kit::SetShown(spray, false);
}

void Helicopter::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  GameObject& toucher = *other->Object();
  // Brought down already: it goes at the end of this frame, and a second shot of the same
  // physics step wins nothing.
  if (farm::IsHeroBullet(toucher) && !Object()->IsDestroying()) HitBy(toucher);
  Player* hero = kit::HeroOf(other);
  GameManager* gm = GameManager::Instance;
  // The tag is tested on the touching object itself, besides HeroOf finding a hero. With no game
  // manager he counts as unshielded.
  if (toucher.tag == "Player" && hero && hero->isPlaying && (!gm || gm->powers < kShieldPowers)) {
    Log::Info("Kill Player");
    if (LevelManager::Instance) LevelManager::Instance->KillPlayer();
  }
}

void Helicopter::HitBy(GameObject& bullet) {
  // Starting from 3, hits leave 2, 1 and 0, and the third brings it down. Starting from 1 or from
  // the default 0, the first hit is enough.
  health -= 1;
  Log::Info("Collided Object Name  " + bullet.name);
  // One bullet makes one hit, so it is used up here whether or not the helicopter falls.
  Destroy(&bullet);
  farm::CountTask(coinToAdd);
  farm::PlayKnock();
  // The hit look must be child 0; it stays on after the first hit, since nothing in this class
  // hides it.
  if (GameObject* hitLook = farm::ChildObject(*this, 0)) hitLook->SetActive(true);
  if (pointToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointToAdd), transform().Position(), kit::kRewardWhite);
  if (health <= 0) {
    // The effect is spawned as an object of its own at the helicopter's position, before the
    // helicopter is destroyed.
    kit::SpawnIfSet(Effect, transform().Position());
    kit::SetShown(walnutIcon, false);
    Destroy(Object());
  }
}

}  // namespace fen::game
