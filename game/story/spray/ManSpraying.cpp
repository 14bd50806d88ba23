/*
 * Turns the hero's shots into damage, points and, in the end, the man's death. Each shot flashes
 * the hurt clips and raises hitCount, which chooses between the angry stage and defeat. Defeat
 * only sets the animator's "dead" flag; the death animation then calls OnDead, which removes the
 * object. SceneRules::SprayManIsATask() shortens this to one shot and adds a task reward at the
 * end.
 */
#include "game/story/spray/ManSpraying.h"

#include <string>

#include "engine/animation/AnimatorOverride.h"
#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneRules.h"
#include "game/kit/ActorKit.h"
#include "game/story/spray/CureEffects.h"

namespace fen::game {

FEN_REGISTER(ManSpraying) {
  t.Field("pointsToAdd", &ManSpraying::pointsToAdd);
  t.Field("anim", &ManSpraying::anim);
  t.Field("angryFace", &ManSpraying::angryFace);
  t.Field("walnutIcon", &ManSpraying::walnutIcon);
  t.Field("sprites", &ManSpraying::sprites);
  t.Field("hitCount", &ManSpraying::hitCount);
  t.Field("Org_IdleClip", &ManSpraying::Org_IdleClip);
  t.Field("Org_SprayClip", &ManSpraying::Org_SprayClip);
  t.Field("Org_DeadClip", &ManSpraying::Org_DeadClip);
  t.Field("damage_Idle", &ManSpraying::damage_Idle);
  t.Field("damage_Spray", &ManSpraying::damage_Spray);
  t.Field("damage_Dead", &ManSpraying::damage_Dead);
  t.Op("OnDamage", &ManSpraying::OnDamage);
  t.Op("OnDead", &ManSpraying::OnDead);
}

namespace {
// Compared in full, suffix included; an object with any other name has no effect on him.
constexpr const char* kHeroBullet = "P Bullet(Clone)";
constexpr float kHurtLookTime = 0.1f;
constexpr float kHurtLookSpeed = 4;
constexpr float kRemoveAfterDeath = 1;

void SetActive(const Ref<GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}
}  // namespace

void ManSpraying::Start() {
  SetActive(angryFace, false);
  anim = Object()->GetComponent<Animator>();
  if (anim) anim->SetBool("spray", true);
}

// Builds a new override set on each call. A clip that is not set gets no entry, so the scene may
// supply only some of the three.
void ManSpraying::UseClips(const Clip& idle, const Clip& spray, const Clip& dead, float speed) {
  if (!anim) return;
  auto set = std::make_shared<AnimatorOverride>("ManSpraying clips");
  if (idle) set->SetClip("ManSprayingIdle", idle);
  if (spray) set->SetClip("ManSprayingAnim", spray);
  if (dead) set->SetClip("SprayManDead", dead);
  anim->SetOverride(set);
  anim->SetSpeed(speed);
}

void ManSpraying::OnDamage() {
  if (GameManager* gm = GameManager::Instance)
    cure::SpawnEffect(gm->hurtEffect, transform().Position());
  UseClips(damage_Idle, damage_Spray, damage_Dead, kHurtLookSpeed);
  // Puts the usual clips back at normal speed after the flash.
  HelperFunctions::Invoke(
      this, [this] { UseClips(Org_IdleClip, Org_SprayClip, Org_DeadClip, 1); }, kHurtLookTime);
}

void ManSpraying::OnTriggerEnter2D(Collider2D* other) {
  GameObject* bullet = other ? other->Object() : nullptr;
  if (!bullet || bullet->name != kHeroBullet) return;
  OnDamage();
  // Holds the count before this shot: 0 for the first, 1 for the second. hitCount is a scene
  // field, so a man who starts with 1 is defeated by his first shot.
  int before = hitCount++;
  if (before == 0) {
    SetActive(angryFace, true);
    if (anim) anim->SetBool("spray", false);
    Transform& t = transform();
    if (t.ChildCount() > 0) t.GetChild(0)->gameObject().SetActive(true);
    if (t.ChildCount() > 1) cure::GiveSheetSprites(&t.GetChild(1)->gameObject(), sprites);
    AwardHit(*bullet);
    // As a task he dies from this first shot, through the same "dead" flag the second shot sets
    // elsewhere.
    if (SceneRules::SprayManIsATask() && anim) anim->SetBool("dead", true);
    return;
  }
  SetActive(angryFace, false);
  if (anim) anim->SetBool("dead", true);
  // Further shots must not count while the death animation plays.
  if (auto* c = Object()->GetComponent<Collider2D>()) c->SetEnabled(false);
  AwardHit(*bullet);
}

// Pays for one shot and uses the bullet up. The bullet's position is read for the floating number
// before it is destroyed.
void ManSpraying::AwardHit(GameObject& bullet) {
  if (GameManager* gm = GameManager::Instance) gm->AddPoint(pointsToAdd);
  kit::ShowFloatingText(std::to_string(pointsToAdd), bullet.transform().Position(),
                        kit::kRewardWhite);
  Destroy(&bullet);
}

void ManSpraying::OnDead() {
  if (SceneRules::SprayManIsATask()) {
    if (GameManager* gm = GameManager::Instance) {
      // Paid on top of the shot: with pointsToAdd at 50, a task man brings 50 for the hit and 50
      // here, the same 100 that two hits bring elsewhere.
      gm->AddPoint(pointsToAdd);
      gm->trashCount++;
    }
    SetActive(walnutIcon, false);
  }
  // The delay leaves the body visible for a second after the animation ends.
  Destroy(Object(), kRemoveAfterDeath);
}

}  // namespace fen::game
