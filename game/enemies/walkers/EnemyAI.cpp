/*
 * Walks an enemy back and forth, lets it fire when it sees the hero, and takes it through hits,
 * death and respawn. Update decides on turning and firing from the controller's last collisions,
 * and LateUpdate does the moving. A hit passes from TakeDamage through HitEvent to PushBack, which
 * ends in walking again or in Dead. While isPlaying is off, velocity is no longer set from the
 * walking direction, which lets the push play out. Derived enemies hook in by overriding HitEvent,
 * Dead and OnRespawn.
 */
#include "game/enemies/walkers/EnemyAI.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/CircleCollider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WaitFor.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneRules.h"
#include "game/kit/ActorKit.h"
#include "game/pickups/Block.h"
#include "game/player/Controller2D.h"
#include "game/player/Player.h"
#include "game/player/Projectile.h"

namespace fen::game {

FEN_REGISTER(EnemyAI) {
  t.Field("gravity", &EnemyAI::gravity);
  t.Field("pushForce", &EnemyAI::pushForce);
  t.Field("spawnItemWhenDead", &EnemyAI::spawnItemWhenDead);
  t.Field("moveSpeed", &EnemyAI::moveSpeed);
  t.Field("ignoreCheckGroundAhead", &EnemyAI::ignoreCheckGroundAhead);
  t.Field("DestroyEffect", &EnemyAI::DestroyEffect);
  t.Field("healthType", &EnemyAI::healthType);
  t.Field("maxHitToKill", &EnemyAI::maxHitToKill);
  t.Field("currentHitLeft", &EnemyAI::currentHitLeft);
  t.Field("health", &EnemyAI::health);
  t.Field("currentHealth", &EnemyAI::currentHealth);
  t.Field("pointToGivePlayer", &EnemyAI::pointToGivePlayer);
  t.Field("HurtEffect", &EnemyAI::HurtEffect);
  t.Field("hurtSound", &EnemyAI::hurtSound);
  t.Field("hurtSoundVolume", &EnemyAI::hurtSoundVolume);
  t.Field("deadSound", &EnemyAI::deadSound);
  t.Field("deadSoundVolume", &EnemyAI::deadSoundVolume);
  t.Field("isUseProjectile", &EnemyAI::isUseProjectile);
  t.Field("shootableLayer", &EnemyAI::shootableLayer);
  t.Field("PointSpawn", &EnemyAI::PointSpawn);
  t.Field("projectile", &EnemyAI::projectile);
  t.Field("fireRate", &EnemyAI::fireRate);
  t.Field("detectDistance", &EnemyAI::detectDistance);
  t.Field("_fireIn", &EnemyAI::_fireIn);
  t.Field("enemyAnimator", &EnemyAI::enemyAnimator);
  t.Field("originalClip", &EnemyAI::originalClip);
  t.Field("effectClip", &EnemyAI::effectClip);
  t.Field("isPlaying", &EnemyAI::isPlaying);
  t.Field("isSocking", &EnemyAI::isSocking);
  t.Field("isDead", &EnemyAI::isDead);
  t.Field("velocity", &EnemyAI::velocity);
  t.Field("_direction", &EnemyAI::_direction);
  t.Field("_startPosition", &EnemyAI::_startPosition);
  t.Field("_startScale", &EnemyAI::_startScale);
  t.Field("controller", &EnemyAI::controller);
  t.Op("FireProjectile", &EnemyAI::FireProjectile);
  // A shot that could never fly is a set-up error worth naming when the file loads.
  t.Validate([](const EnemyAI& e) -> std::string {
    if (e.projectile && !e.projectile->Root()->GetComponent<Projectile>())
      return "projectile: the template \"" + e.projectile->Name() + "\" carries no projectile";
    return "";
  });
}

namespace {
constexpr float kPushBackTime = 0.35f;
constexpr const char* kWalkSlot = "gassyWalkAnim";
constexpr float kEffectClipSpeed = 4;
constexpr Vec2 kFacingLeft{-1, 0};
// A dead body falling through the ground stops this far below its start, long out of sight,
// before it could pass the physics world's limits.
constexpr float kFallenOutOfLevel = 100;
}  // namespace

// Records the position and scale that a respawn restores. The walker is taken to face left at its
// starting scale, since direction and scale are only ever flipped together afterwards. Without a
// controller the error is logged, and Update and WalkStep then do nothing beyond their early
// checks.
void EnemyAI::Start() {
  controller = Object()->GetComponent<Controller2D>();
  if (!controller) Log::Error(Object()->Path() + ": " + TypeName() + " needs a Controller2D");
  _direction = kFacingLeft;
  Vec3 p = transform().Position();
  Vec3 s = transform().LocalScale();
  _startPosition = {p.x, p.y};
  _startScale = {s.x, s.y};
  _fireIn = fireRate;
  currentHealth = health;
  currentHitLeft = maxHitToKill;
  isPlaying = true;
  isSocking = false;
}

void EnemyAI::OnEnable() {
  if (SceneRules::WalkersSwapClipWhenHit()) SwapWalkingClip(false);
}

void EnemyAI::Update() {
  if (GameManager::Instance && GameManager::Instance->State == GameState::Finish) {
    SetEnabled(false);
    return;
  }
  // The firing countdown sits below this check, so it stands still while the enemy is pushed, dead
  // or waiting for play to go on.
  if (!kit::GameIsPlaying() || !isPlaying || isSocking || !controller) return;
  _fireIn -= Time::DeltaTime();
  const Controller2D::CollisionInfo& hit = controller->collisions;
  // A wall counts only on the side being walked toward, so contact with the one just left behind
  // does not turn the walker back. The missing-ground test also needs ground below, or a walker in
  // mid-air would keep flipping.
  if ((_direction.x > 0 && hit.right) || (_direction.x < 0 && hit.left) ||
      (!ignoreCheckGroundAhead && !hit.isGrounedAhead && hit.below))
    Turn();
  if (isUseProjectile && SeesHero()) FireProjectile();
}

// Direction and scale change sign together; flipping just one would make the enemy walk backwards.
void EnemyAI::Turn() {
  _direction = -_direction;
  Vec3 s = transform().LocalScale();
  transform().SetLocalScale({-s.x, s.y, s.z});
}

Vec3 EnemyAI::MuzzlePosition() const {
  return PointSpawn ? PointSpawn->transform().Position() : transform().Position();
}

// The ray runs from the muzzle in the walking direction, so a hero behind is not seen. If it
// reports something else in shootableLayer, the hero counts as hidden.
bool EnemyAI::SeesHero() const {
  Vec3 from = MuzzlePosition();
  RaycastHit2D hit =
      Physics2D::Raycast({from.x, from.y}, _direction, detectDistance, shootableLayer);
  return kit::HeroOf(hit.collider) != nullptr;
}

void EnemyAI::LateUpdate() {
  if (!kit::GameIsPlaying()) return;
  WalkStep();
}

void EnemyAI::WalkStep() {
  if (!controller || FallenOutOfLevel()) return;
  float dt = Time::DeltaTime();
  // During a push or after death velocity.x keeps the value it was given, instead of being
  // replaced by walking speed.
  if (isPlaying && !isSocking) velocity.x = _direction.x * moveSpeed;
  velocity.y -= gravity * dt;
  controller->Move(velocity * dt, false);
  // Without this, gravity would pile up while standing: at gravity 35, one second on the ground
  // would store a fall speed of 35 for the next ledge. It also ends a rise at a ceiling.
  if (controller->collisions.above || controller->collisions.below) velocity.y = 0;
}

// The caller must have checked controller, which is used here without a test. A body that started
// at y 5 is no longer moved once below -95; one still handled by physics is not affected.
bool EnemyAI::FallenOutOfLevel() const {
  return isDead && !controller->HandlePhysic &&
         transform().Position().y < _startPosition.y - kFallenOutOfLevel;
}

// Safe to call on each frame the hero is seen, because the countdown lets one shot through per
// fireRate seconds. It starts full, so the first shot waits too, and it is refilled even if
// nothing spawns.
void EnemyAI::FireProjectile() {
  if (_fireIn > 0) return;
  _fireIn = fireRate;
  GameObject* shot = kit::SpawnIfSet(projectile, MuzzlePosition(), 0);
  if (!shot) return;
  // Turns the shot to its flight direction: facing left, (-1, 0) gives 180 degrees, and facing
  // right gives 0.
  shot->transform().SetRotation(std::atan2(_direction.y, _direction.x) * kRad2Deg);
  if (auto* p = shot->GetComponent<Projectile>()) p->Initialize(Object(), _direction, {0, 0});
}

// Marks the enemy dead but leaves the dying to HitEvent and PushBack. Hits arriving in between are
// refused by the first check, so the points are not given twice.
void EnemyAI::TakeDamage(float damage, Vec2 force, GameObject* instigator) {
  if (isDead) return;
  pushForce = force;
  Vec3 at = instigator ? instigator->transform().Position() : transform().Position();
  kit::SpawnIfSet(HurtEffect, at, 0);
  if (healthType == HealthType::HealthAmount) {
    currentHealth -= damage;
    if (currentHealth <= 0) isDead = true;
  } else {
    // In this mode the damage amount does not matter: with maxHitToKill at 3 the count goes 2, 1,
    // 0 and the third hit kills.
    currentHitLeft -= 1;
    if (currentHitLeft < 1) isDead = true;
  }
  // A block bumped from below finishes whatever stands on it.
  if (instigator && instigator->GetComponent<Block>()) isDead = true;
  HitEvent();
}

void EnemyAI::HitEvent() {
  if (SceneRules::WalkersSwapClipWhenHit()) {
    Log::Info("In Effect");
    SwapWalkingClip(true);
  }
  kit::PlaySfx(hurtSound, hurtSoundVolume);
  kit::SpawnIfSet(HurtEffect, transform().Position(), transform().Rotation());
  // A hit during a push starts the push anew. The older coroutine would otherwise stop the new
  // push early and set the enemy walking.
  StopAllCoroutines();
  StartCoroutine(PushBack(kPushBackTime));
}

Routine EnemyAI::PushBack(float delay) {
  isPlaying = false;
  // The push goes the way the hero looks.
  Player* hero = kit::Hero();
  float heroScaleX = hero ? hero->transform().LocalScale().x : 1;
  // The hero's x scale carries his facing as its sign: a force of 4 with a scale of -1 pushes at
  // -4. Without a hero the force is used as given.
  velocity = {pushForce.x * heroScaleX, pushForce.y, 0};
  co_await WaitFor::Seconds(delay);
  velocity = {0, 0, 0};
  if (SceneRules::WalkersSwapClipWhenHit()) SwapWalkingClip(false);
  Log::Info("In Original");
  // Death waits for the push to finish. The call is virtual, so a derived Dead runs here, and it
  // comes last because the base version stops this very coroutine.
  if (!isDead)
    isPlaying = true;
  else
    Dead();
}

// The object is neither destroyed nor deactivated here; its colliders go off, and a respawn can
// bring the same enemy back.
void EnemyAI::Dead() {
  isPlaying = false;
  StopAllCoroutines();
  kit::PlaySfx(deadSound, deadSoundVolume);
  ShowPoints();
  kit::SpawnIfSet(DestroyEffect, transform().Position(), transform().Rotation());
  if (spawnItemWhenDead) {
    Transform& at = PointSpawn ? PointSpawn->transform() : transform();
    kit::SpawnIfSet(spawnItemWhenDead, at.Position(), at.Rotation());
  }
  SetColliders(false);
}

void EnemyAI::ShowPoints() {
  if (pointToGivePlayer == 0) return;
  if (GameManager::Instance) GameManager::Instance->AddPoint(pointToGivePlayer);
  kit::ShowFloatingText("+" + std::to_string(pointToGivePlayer), transform().Position(),
                        kit::kPointsYellow);
}

void EnemyAI::SetColliders(bool enabled) {
  for (auto* box : Object()->GetComponents<BoxCollider2D>()) box->SetEnabled(enabled);
  for (auto* circle : Object()->GetComponents<CircleCollider2D>()) circle->SetEnabled(enabled);
}

// Undoes both damage and death, using the values recorded by Start. The depth is set to 0, while
// the z scale is left as it is. OnRespawn comes last so that a derived enemy can adjust the
// restored state.
void EnemyAI::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  currentHealth = health;
  currentHitLeft = maxHitToKill;
  transform().SetPosition({_startPosition.x, _startPosition.y, 0});
  Vec3 s = transform().LocalScale();
  transform().SetLocalScale({_startScale.x, _startScale.y, s.z});
  _direction = kFacingLeft;
  isPlaying = true;
  isSocking = false;
  velocity = {0, 0, 0};
  isDead = false;
  Object()->SetActive(true);
  SetColliders(true);
  OnRespawn();
}

// Both looks are built on the first call and then reused, so later changes to originalClip,
// effectClip or the animator's own look are not picked up. The hurt look plays at four times the
// speed.
void EnemyAI::SwapWalkingClip(bool hurt) {
  if (!enemyAnimator) return;
  if (!originalSet_) {
    // A copy of whatever look the animator wears, with only the walking slot replaced.
    const std::shared_ptr<const AnimatorOverride>& look = enemyAnimator->overrideController;
    auto original = std::make_shared<AnimatorOverride>(look ? *look : AnimatorOverride());
    auto effect = std::make_shared<AnimatorOverride>(*original);
    original->SetClip(kWalkSlot, originalClip);
    effect->SetClip(kWalkSlot, effectClip);
    originalSet_ = std::move(original);
    effectSet_ = std::move(effect);
  }
  enemyAnimator->SetOverride(hurt ? effectSet_ : originalSet_);
  enemyAnimator->SetSpeed(hurt ? kEffectClipSpeed : 1);
}

}  // namespace fen::game
