/*
 * Runs the minion from Update: while alive it turns at its markers, looks for the hero, and then
 * either sprays on the spot or walks on with the spray off. Contacts arrive in OnTriggerEnter2D
 * and may end in OnDamage, which lowers health and calls Defeated when none is left. From then on
 * the dead flag refuses further hits and contacts, and Update just sinks the body until its
 * delayed removal. The flags left and right steer walking, turning and reach alike, so they must
 * stay opposite.
 */
#include "game/enemies/sprayers/AttackingEnemy.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Controller2D.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(AttackingEnemy) {
  t.Field("initialPos", &AttackingEnemy::initialPos);
  t.Field("moveSpeed", &AttackingEnemy::moveSpeed);
  t.Field("leftWall", &AttackingEnemy::leftWall);
  t.Field("rightWall", &AttackingEnemy::rightWall);
  t.Field("left", &AttackingEnemy::left);
  t.Field("right", &AttackingEnemy::right);
  t.Field("attacking", &AttackingEnemy::attacking);
  t.Field("dead", &AttackingEnemy::dead);
  t.Field("helperPanel", &AttackingEnemy::helperPanel);
  t.Field("sprayObj", &AttackingEnemy::sprayObj);
  t.Field("spray", &AttackingEnemy::spray);
  t.Field("anim", &AttackingEnemy::anim);
  t.Field("originalClip", &AttackingEnemy::originalClip);
  t.Field("deadClip", &AttackingEnemy::deadClip);
  t.Field("effectClip", &AttackingEnemy::effectClip);
  t.Field("killedMonsterSound", &AttackingEnemy::killedMonsterSound);
  t.Field("DamageSound", &AttackingEnemy::DamageSound);
  t.Field("points", &AttackingEnemy::points);
  t.Field("health", &AttackingEnemy::health);
  t.Op("ResetPosition", &AttackingEnemy::ResetPosition);
  t.Op("MoveLeft", &AttackingEnemy::MoveLeft);
  t.Op("MoveRight", &AttackingEnemy::MoveRight);
  t.Op("playerisAttacking", &AttackingEnemy::playerisAttacking);
  t.Op("DeadEffect", &AttackingEnemy::DeadEffect);
}

namespace {
constexpr const char* kWalkSlot = "gassyWalkAnim";
constexpr const char* kDeadSlot = "toxicDead";
constexpr const char* kKillZone = "Kill Zone";
constexpr const char* kHeroBullet = "P Bullet(Clone)";
constexpr float kReach = 2;
constexpr float kSinkDepth = 0.4f;
constexpr float kHurtSpeed = 4;
constexpr float kHurtLook = 0.5f;
constexpr float kRemoveAfter = 2;
constexpr float kHurtEffectLife = 2;
constexpr float kBulletHitVolume = 0.3f;
constexpr int kShieldPowers = 2;
constexpr int kLandingHits = 2;
const Vec3 kSprayLeftAt{-1, 0, 0}, kSprayRightAt{1.6f, 0, 0};
const Vec3 kSprayLeftTurn{180, 0, 0}, kSprayRightTurn{360, 0, 0};
constexpr float kSprayLeftSpeed = -60, kSprayRightSpeed = 60;

// Returns the clip of the first slot. A missing or empty set gives null, which SetClips takes as a
// sign to leave that slot out.
std::shared_ptr<const AnimationClip> ClipOf(const AttackingEnemy::AnimClip& set) {
  if (!set || set->Slots().empty()) return nullptr;
  return set->Slots().front().second;
}

// A hero without a controller counts as airborne, so he is not sprayed at.
bool StandsOnGround(const Player& hero) {
  return hero.controller && hero.controller->collisions.below;
}
}  // namespace

void AttackingEnemy::Start() {
  // Overwrites whatever direction was loaded with the scene; together with Turn this keeps the two
  // flags opposite.
  left = Random::Range(0, 2) == 0;
  right = !left;
  if (sprayObj) spray = sprayObj->GetComponent<ParticleSystem>();
  anim = Object()->GetComponent<Animator>();
  initialPos = transform().Position();
  started_ = true;
}

// The animator is looked up in Start, so an enabling before that has nothing to dress. Later ones
// bring back the walking look at normal speed.
void AttackingEnemy::OnEnable() {
  if (started_) SetClips(originalClip, nullptr, 1);
}

// Builds a new override each time, so slots filled by an earlier call do not carry over unless
// their clip is passed again.
void AttackingEnemy::SetClips(const AnimClip& walk, const AnimClip& dying, float speed) {
  if (!anim) return;
  auto set = std::make_shared<AnimatorOverride>("sprayer minion look");
  if (auto clip = ClipOf(walk)) set->SetClip(kWalkSlot, clip);
  if (auto clip = ClipOf(dying)) set->SetClip(kDeadSlot, clip);
  anim->SetOverride(std::move(set));
  anim->SetSpeed(speed);
}

bool AttackingEnemy::HelperShown() const {
  return helperPanel && helperPanel->ActiveInHierarchy();
}

void AttackingEnemy::Update() {
  Player* hero = kit::Hero();
  // This comes before the dead branch, so sinking also pauses while the hero is not playing or the
  // helper panel is up.
  if (!hero || !hero->isPlaying || HelperShown()) return;
  if (dead) {
    // Depth is measured from the starting height: a minion that started at y 1 sinks until it
    // reaches about 0.6. At the default speed of 1 that takes 0.4 seconds, well before its removal
    // after 2.
    if (transform().Position().y > initialPos.y - kSinkDepth)
      transform().Translate({0, -moveSpeed * Time::DeltaTime(), 0});
    return;
  }
  // Turning comes first because the reach check depends on the facing: a minion that has just
  // turned at a marker looks for the hero on its new side.
  Turn();
  playerisAttacking();
  if (attacking) {
    if (sprayObj) sprayObj->SetActive(true);
    return;
  }
  if (left)
    MoveLeft();
  else
    MoveRight();
  if (sprayObj) sprayObj->SetActive(false);
}

void AttackingEnemy::Turn() {
  float x = transform().Position().x;
  // With markers at 2 and 8, a minion walking left turns at 1.98. It does not flip back on the
  // next frame, although still past the marker, because left is now false. A missing marker means
  // no turn on that side.
  if (left && leftWall && leftWall->transform().Position().x >= x) {
    left = false;
    right = true;
  }
  if (right && rightWall && x >= rightWall->transform().Position().x) {
    left = true;
    right = false;
  }
}

// The hero is in reach when he stands on the ground less than two units in front of it.
void AttackingEnemy::playerisAttacking() {
  Player* hero = kit::Hero();
  if (!hero) {
    attacking = false;
    return;
  }
  // Negative means the hero is to the left. With the hero at 5 and the minion at 6.5 this is -1.5,
  // which is in reach when facing left and not when facing right. A distance of exactly 0 or 2 is
  // out of reach.
  float dx = hero->transform().Position().x - transform().Position().x;
  bool grounded = StandsOnGround(*hero);
  attacking =
      (dx < 0 && dx > -kReach && left && grounded) || (dx > 0 && dx < kReach && right && grounded);
}

// Sprite, spray direction and spray position change together, so the cloud comes out on the side
// the minion walks toward. MoveRight is the mirrored counterpart, and its values must be kept in
// step.
void AttackingEnemy::MoveLeft() {
  transform().Translate({-moveSpeed * Time::DeltaTime(), 0, 0});
  if (auto* sprite = Object()->GetComponent<SpriteRenderer>()) sprite->SetFlipX(false);
  if (spray) {
    spray->shapeRotation = kSprayLeftTurn;
    spray->startSpeed = kSprayLeftSpeed;
  }
  if (sprayObj) sprayObj->transform().SetLocalPosition(kSprayLeftAt);
}

void AttackingEnemy::MoveRight() {
  transform().Translate({moveSpeed * Time::DeltaTime(), 0, 0});
  if (auto* sprite = Object()->GetComponent<SpriteRenderer>()) sprite->SetFlipX(true);
  if (spray) {
    spray->shapeRotation = kSprayRightTurn;
    spray->startSpeed = kSprayRightSpeed;
  }
  if (sprayObj) sprayObj->transform().SetLocalPosition(kSprayRightAt);
}

void AttackingEnemy::OnDamage(int dmg) {
  // A defeated minion takes no more hits: its points are won once.
  if (dead) return;
  health -= dmg;
  GameManager* gm = GameManager::Instance;
  if (gm && gm->hurtEffect) {
    if (GameObject* fx = Instantiate(gm->hurtEffect.Get(), transform().Position(), 0)) {
      fx->SetActive(true);
      // The copy is ours to clear away, or every hit would leave one behind.
      Destroy(fx, kHurtEffectLife);
    }
  }
  // The hurt look runs at four times the speed for half a second.
  SetClips(effectClip, deadClip, kHurtSpeed);
  HelperFunctions::Invoke(
      this,
      [this] {
        // Health is read when the delay ends, not when the hit lands, so a minion defeated
        // meanwhile does not get its walking look back.
        if (health > 0) SetClips(originalClip, deadClip, 1);
      },
      kHurtLook);
  if (health <= 0) Defeated();
}

// Setting dead first closes OnDamage and the trigger handler. The object stays for two more
// seconds so that Update can sink it, with its box collider off.
void AttackingEnemy::Defeated() {
  dead = true;
  if (anim) anim->SetBool("dead", true);
  if (auto* box = Object()->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  if (sprayObj) sprayObj->SetActive(false);
  if (GameManager::Instance) GameManager::Instance->AddPoint(points);
  kit::ShowFloatingText("+" + std::to_string(points), transform().Position(), kit::kPointsYellow);
  Destroy(Object(), kRemoveAfter);
}

void AttackingEnemy::OnTriggerEnter2D(Collider2D* other) {
  if (dead || !other) return;
  Player* hero = kit::HeroOf(other);
  if (hero && hero->isPlaying) TouchedByHero(*hero);
  GameObject* toucher = other->Object();
  // dead is tested again because the hero's landing just above may have defeated the minion.
  // Bullets are recognised by their exact object name, so renaming the bullet's template would
  // make the minion ignore them.
  if (!dead && toucher->name == kHeroBullet) {
    Destroy(toucher);
    kit::PlaySfx(DamageSound, kBulletHitVolume);
    OnDamage(1);
  }
}

// Below two powers, or without a GameManager, the touch kills the hero even when he lands from
// above. The object's name affects just the log.
void AttackingEnemy::TouchedByHero(Player& hero) {
  GameManager* gm = GameManager::Instance;
  if (!gm || gm->powers < kShieldPowers) {
    Log::Info("Touched");
    if (Object()->name != kKillZone) Log::Info(Object()->name + " is killer");
    if (LevelManager::Instance) LevelManager::Instance->KillPlayer();
    return;
  }
  // Higher means the hero's position is above the minion's. A landing costs two health, so the
  // default minion goes from 2 to 0 at once, and the shield is kept.
  if (hero.transform().Position().y > transform().Position().y) {
    kit::PlaySfx(killedMonsterSound);
    OnDamage(kLandingHits);
    return;
  }
  // A touch from the side or below spends the shield: the powers drop to 0, so the next touch
  // without new ones is deadly.
  gm->powers = 0;
  if (gm->superPowerEffect) gm->superPowerEffect->SetActive(false);
  hero.DamageEffect(Object());
}

void AttackingEnemy::ResetPosition() {
  if (initialPos.x != 0) transform().SetPosition(initialPos);
}

}  // namespace fen::game
