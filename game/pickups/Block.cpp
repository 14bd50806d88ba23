/*
 * Answers a bump from below by releasing a treasure, hitting enemies above and counting down the
 * hits left, then ends the block when none remain. OnTriggerEnter2D runs these steps in order;
 * currentHitLeft, filled by Start and by a respawn, decides whether a bump counts and which one is
 * the last. A broken block is only switched off and a used-up one only changes its look, so a
 * respawn can restore both.
 */
#include "game/pickups/Block.h"

#include <string>

#include "engine/components/Animator.h"
#include "engine/components/Collider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/ICanTakeDamage.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(Block) {
  t.Field("blockTyle", &Block::blockTyle);
  t.Field("maxHit", &Block::maxHit);
  t.Field("pushEnemyUp", &Block::pushEnemyUp);
  t.Field("sizeDetectEnemies", &Block::sizeDetectEnemies);
  t.Field("pointToAdd", &Block::pointToAdd);
  t.Field("DestroyEffect", &Block::DestroyEffect);
  t.Field("Treasure", &Block::Treasure);
  t.Field("spawnPoint", &Block::spawnPoint);
  t.Field("imageBlockStatic", &Block::imageBlockStatic);
  t.Field("soundDestroy", &Block::soundDestroy);
  t.Field("soundDestroyVolume", &Block::soundDestroyVolume);
  t.Field("soundSpawn", &Block::soundSpawn);
  t.Field("soundSpawnVolume", &Block::soundSpawnVolume);
  t.Field("anim", &Block::anim);
  t.Field("spriteRenderer", &Block::spriteRenderer);
  t.Field("oldSprite", &Block::oldSprite);
  t.Field("currentHitLeft", &Block::currentHitLeft);
  t.Op("CheckEnemiesOnTop", &Block::CheckEnemiesOnTop);
}

namespace {
constexpr float kBumpRayLength = 0.5f;
// Enough to finish any enemy, whatever its health.
constexpr float kDamageToEnemies = 10000;
}  // namespace

void Block::Start() {
  anim = Object()->GetComponent<Animator>();
  spriteRenderer = Object()->GetComponent<SpriteRenderer>();
  // Kept before UseUp can swap the sprite, for the respawn to put back.
  if (spriteRenderer) oldSprite = spriteRenderer->sprite;
  // HitsAtFull gives at least 1, so a maxHit of 0 still allows one bump.
  currentHitLeft = HitsAtFull();
}

// Only a hero right under the block bumps it; from the side or from above the touch is ignored.
bool Block::HeroRightBelow() const {
  Vec3 p = transform().Position();
  return bool(Physics2D::Raycast({p.x, p.y}, {0, -1}, kBumpRayLength, Layers::GetMask({"Player"})));
}

void Block::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  // A used-up rock stays active with 0 hits left, so the last test is what ignores further bumps.
  if (!hero || !Object()->ActiveInHierarchy() || !HeroRightBelow() || currentHitLeft < 1) return;
  // The vertical part is 0 to stop the hero's rise at the block, while the sideways speed is
  // passed on as it was.
  hero->SetForce({hero->velocity.x, 0});
  bool released = ReleaseTreasure();
  CheckEnemiesOnTop();
  if (anim) anim->SetTrigger("hit");
  // With maxHit 3 the count goes 2, 1, 0: the first two bumps return below and the third finishes
  // the block.
  currentHitLeft -= 1;
  if (currentHitLeft > 0) return;
  if (blockTyle == BlockTyle::Rocky)
    UseUp();
  else
    Break(released);
}

Vec3 Block::SpawnPosition() const {
  return spawnPoint ? spawnPoint->transform().Position() : transform().Position();
}

// An empty list, or an entry the scene left unset, releases nothing.
bool Block::ReleaseTreasure() {
  if (Treasure.empty()) return false;
  const Prefab& picked = Treasure[Random::Range(0, int(Treasure.size()))];
  if (!picked) return false;
  Instantiate(picked, SpawnPosition());
  kit::PlaySfx(soundSpawn, soundSpawnVolume);
  return true;
}

// The circle is centred on SpawnPosition, so moving spawnPoint moves both the treasure and the
// area where enemies are hit. Colliders whose object has no ICanTakeDamage are passed over.
void Block::CheckEnemiesOnTop() {
  Vec3 c = SpawnPosition();
  for (Collider2D* col :
       Physics2D::OverlapCircleAll({c.x, c.y}, sizeDetectEnemies, Layers::GetMask({"Enemies"}))) {
    auto* target = col->Object()->GetComponent<ICanTakeDamage>();
    if (target) target->TakeDamage(kDamageToEnemies, Vec2(0, 1) * pushEnemyUp, Object());
  }
}

void Block::UseUp() {
  if (spriteRenderer) spriteRenderer->SetSprite(imageBlockStatic);
}

// A treasure has already had its own sound in ReleaseTreasure, so the breaking sound is kept for a
// last bump without one.
void Block::Break(bool releasedTreasure) {
  if (!releasedTreasure) kit::PlaySfx(soundDestroy, soundDestroyVolume);
  kit::SpawnIfSet(DestroyEffect, transform().Position());
  if (pointToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointToAdd), transform().Position(), Color::White());
  Object()->SetActive(false);
}

void Block::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  if (spriteRenderer) spriteRenderer->SetSprite(oldSprite);
  // A look that counts the bumps (a used-up block's) starts again with the block.
  if (anim && anim->controller)
    anim->Play(anim->controller->States()[anim->controller->EntryState()].name);
  currentHitLeft = HitsAtFull();
  Object()->SetActive(true);
}

}  // namespace fen::game
