/*
 * Carries a shot toward its destination frame by frame and ends it either on arrival or on a hit
 * it is allowed to die from. Initalize supplies the target and speed, and Update does the flying.
 * Both endings go through Burst, whose burst_ flag keeps the shot from moving, bursting or paying
 * out again while its object still exists.
 */
#include "game/enemies/hazards/PathedProjectile.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"
#include "game/player/Projectile.h"

namespace fen::game {

FEN_REGISTER(PathedProjectile) {
  t.Field("_destination", &PathedProjectile::_destination);
  t.Field("_speed", &PathedProjectile::_speed);
  t.Field("canBeKill", &PathedProjectile::canBeKill);
  t.Field("DestroyEffect", &PathedProjectile::DestroyEffect);
  t.Field("pointToGivePlayer", &PathedProjectile::pointToGivePlayer);
  t.Field("soundDestroy", &PathedProjectile::soundDestroy);
  t.Field("soundDestroyVolume", &PathedProjectile::soundDestroyVolume);
}

namespace {
// Within a tenth of a unit the shot has arrived.
constexpr float kArrivedSqr = 0.01f;
}  // namespace

void PathedProjectile::Initalize(GameObject* destination, float speed) {
  _destination = destination;
  _speed = speed;
}

void PathedProjectile::Update() {
  GameObject* to = _destination.Get();
  // Without a destination (or once it is gone) the shot has nowhere to fly.
  if (!to || burst_) return;
  Vec3 target = to->transform().Position();
  // The step is speed times frame time: at speed 5 and a frame of 0.02 seconds the shot moves 0.1
  // units.
  transform().SetPosition(
      math::MoveTowards(transform().Position(), target, _speed * Time::DeltaTime()));
  // Measured after the move and compared as a square, which saves a root: 0.05 left on both x and
  // y gives 0.005, so the shot bursts.
  Vec3 left = target - transform().Position();
  if (left.x * left.x + left.y * left.y + left.z * left.z <= kArrivedSqr) Burst();
}

void PathedProjectile::Burst() {
  burst_ = true;
  kit::SpawnIfSet(DestroyEffect, transform().Position(), 0);
  Destroy(Object());
}

// The damage amount and the force are ignored, so a single accepted hit ends the shot.
void PathedProjectile::TakeDamage(float, Vec2, GameObject* instigator) {
  // A second hit in the same frame finds the shot already bursting: no second reward.
  if (!canBeKill || burst_) return;
  Burst();
  kit::PlaySfx(soundDestroy, soundDestroyVolume);
  if (ShotByHero(instigator) && pointToGivePlayer != 0) {
    if (GameManager::Instance) GameManager::Instance->AddPoint(pointToGivePlayer);
    kit::ShowFloatingText("+" + std::to_string(pointToGivePlayer), transform().Position(),
                          kit::kPointsYellow);
  }
}

// The instigator is expected to be the bullet, so the hero is looked up through its Owner. Without
// a Projectile component or a living owner the answer is false, and the shot bursts without
// points.
bool PathedProjectile::ShotByHero(GameObject* instigator) {
  if (!instigator) return false;
  auto* shot = instigator->GetComponent<Projectile>();
  GameObject* owner = shot ? shot->Owner.Get() : nullptr;
  return owner && owner->GetComponent<Player>();
}

}  // namespace fen::game
