/*
 * Runs a guard as a choice made anew each frame: Turn sets the direction from the markers, then
 * CanAttack decides between Attack and Walk. Attack only starts the "shoot" clip; the clip calls
 * FireBullet, which launches the net or shows the hit area and ends the clip's flag. Direction
 * lives in moveLeft and moveRight, while facing is the sign of the x scale, which Walk brings into
 * line; attacks need the two to agree. Hits arrive through OnTriggerEnter2D and end in OnDamage,
 * and once health is below 1 both Update and the trigger ignore the guard.
 */
#include "game/farm/shooters/Level4Shooter.h"

#include <cmath>
#include <string>

#include "engine/components/AudioEngine.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SoundManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"
#include "game/screens/LevelVOHandler.h"

namespace fen::game {

FEN_REGISTER(Level4Shooter) {
  t.Field("initialPos", &Level4Shooter::initialPos);
  t.Field("walnutIcon", &Level4Shooter::walnutIcon);
  t.Field("infected", &Level4Shooter::infected);
  t.Field("moveLeft", &Level4Shooter::moveLeft);
  t.Field("moveRight", &Level4Shooter::moveRight);
  t.Field("beingSprayed", &Level4Shooter::beingSprayed);
  t.Field("moveSpeed", &Level4Shooter::moveSpeed);
  t.Field("infection", &Level4Shooter::infection);
  t.Field("leftTransform", &Level4Shooter::leftTransform);
  t.Field("rightTransform", &Level4Shooter::rightTransform);
  t.Field("collider", &Level4Shooter::collider);
  t.Field("animator", &Level4Shooter::animator);
  t.Field("particles", &Level4Shooter::particles);
  t.Field("pointsToAdd", &Level4Shooter::pointsToAdd);
  t.Field("cleanSound", &Level4Shooter::cleanSound);
  t.Field("voiceOver", &Level4Shooter::voiceOver);
  t.Field("initialScale", &Level4Shooter::initialScale);
  t.Field("isHitter", &Level4Shooter::isHitter);
  t.Field("hitObject", &Level4Shooter::hitObject);
  t.Field("bullet", &Level4Shooter::bullet);
  t.Field("gun", &Level4Shooter::gun);
  t.Field("bulletSpeed", &Level4Shooter::bulletSpeed);
  t.Field("health", &Level4Shooter::health);
  t.Field("attackDelay", &Level4Shooter::attackDelay);
  t.Field("voDelay", &Level4Shooter::voDelay);
  t.Field("fireSound", &Level4Shooter::fireSound);
  t.Op("FireBullet", &Level4Shooter::FireBullet);
  t.Op("OnDamage", &Level4Shooter::OnDamage);
  t.Op("ResetPosition", &Level4Shooter::ResetPosition);
}

namespace {
constexpr const char* kKillZone = "Kill Zone";
constexpr const char* kHeroBullet = "P Bullet(Clone)";
constexpr const char* kKnockSound = "Knock";
constexpr float kKnockVolume = 0.09f;
// Divides the walking speed at each hit: a speed of 2 becomes 1.6, then 1.28, then 1.024.
constexpr float kSlowdown = 1.25f;
constexpr float kShootEvery = 2;
constexpr float kVoiceAfter = 1;
constexpr float kHitShownFor = 0.15f;
constexpr float kRemoveAfter = 1;
constexpr float kStrikeReach = 2;
constexpr float kThrowReach = 8;
constexpr float kLevelHeight = 1;
constexpr int kShieldPowers = 2;

// Without a GameManager there is no shield, so a touch counts as deadly.
bool Shielded() {
  return GameManager::Instance && GameManager::Instance->powers >= kShieldPowers;
}
}  // namespace

void Level4Shooter::Start() {
  initialPos = transform().Position();
  walnutIcon = transform().ChildCount() ? &transform().GetChild(0)->gameObject() : nullptr;
  // Kept because Walk mirrors the guard by rewriting the x scale; the left-facing value is built
  // from this one.
  initialScale = transform().LocalScale();
  animator = Object()->GetComponent<Animator>();
  collider = Object()->GetComponent<Collider2D>();
  infected = true;
  // Range(0, 2) yields 0 or 1, so the first direction is a coin toss; exactly one of the two flags
  // is set from here on.
  moveLeft = Random::Range(0, 2) == 0;
  moveRight = !moveLeft;
  if (isHitter) kit::SetShown(hitObject, false);
}

void Level4Shooter::Update() {
  Player* hero = kit::Hero();
  // Timers and movement both stand still while the hero is not playing or a helper screen is up.
  // The health test keeps a beaten guard from walking during the second before its removal.
  if (!hero || !hero->isPlaying || hero->HelperScreenShown() || health < 1) return;
  float dt = Time::DeltaTime();
  // Turning comes first so that the attack test and the step use this frame's direction.
  Turn();
  if (CanAttack())
    Attack(dt);
  else
    Walk(dt);
}

// Compares positions with the markers rather than flipping the direction, so a guard that is still
// outside on the next frame keeps heading back in. A missing marker leaves that side open.
void Level4Shooter::Turn() {
  float x = transform().Position().x;
  if (rightTransform && x > rightTransform->transform().Position().x) {
    moveLeft = true;
    moveRight = false;
  }
  if (leftTransform && x < leftTransform->transform().Position().x) {
    moveLeft = false;
    moveRight = true;
  }
}

void Level4Shooter::Attack(float dt) {
  SetAnimBool("walk", false);
  // Walking does not clear this timer, so time already spent in range counts when the hero comes
  // back within reach.
  attackDelay += dt;
  if (attackDelay > kShootEvery) {
    SetAnimBool("shoot", true);  // the clip calls FireBullet
    attackDelay = 0;
  }
  LevelVOHandler* vo = LevelVOHandler::instance;
  // The wait starts over whenever the voice may not play, so the line needs more than one unbroken
  // second of permission while the guard is attacking.
  if (!vo || !vo->CanIPlayVO()) {
    voDelay = 0;
    return;
  }
  voDelay += dt;
  if (voDelay > kVoiceAfter && voiceOver) {
    // The count is raised before it is passed on, so the first request carries 1 if the count
    // began at 0.
    vo->goblinVOCount += 1;
    vo->PlayLimitedVoiceOver(voiceOver, vo->goblinVOCount);
  }
}

void Level4Shooter::Walk(float dt) {
  // Dropping the flag here calls off an attack whose clip has not ended when the hero leaves
  // reach.
  SetAnimBool("shoot", false);
  SetAnimBool("walk", true);
  Vec3 scale = transform().LocalScale();
  if (moveLeft) {
    transform().Translate({-moveSpeed * dt, 0, 0});
    // Built from the starting scale, not the current one, so repeated frames do not flip the sign
    // back and forth.
    scale.x = -initialScale.x;
  } else if (moveRight) {
    transform().Translate({moveSpeed * dt, 0, 0});
    scale.x = std::fabs(scale.x);
  }
  transform().SetLocalScale(scale);
}

// True when the hero is in front and within reach. A thrower at x = 10 facing left attacks a hero
// at x = 4, since 6 is under 8, provided their heights differ by less than 1; a hitter there walks
// on until the gap is under 2.
bool Level4Shooter::CanAttack() const {
  Player* hero = kit::Hero();
  if (!hero) return false;
  Vec3 h = hero->transform().Position();
  Vec3 p = transform().Position();
  float dx = std::fabs(h.x - p.x);
  bool level = std::fabs(h.y - p.y) < kLevelHeight;
  // Right after a turn at a marker the scale still shows the old facing, so this fails for that
  // frame; Walk then runs and sets the new facing.
  bool inFront = (moveLeft && FacesLeft() && h.x < p.x) || (moveRight && FacesRight() && h.x > p.x);
  if (!inFront) return false;
  return isHitter ? dx < kStrikeReach : dx < kThrowReach && level;
}

void Level4Shooter::FireBullet() {
  // The next wait is counted from the moment of the strike, not from the start of the clip.
  attackDelay = 0;
  if (!isHitter) {
    // A guard that has changed direction but not yet its facing throws nothing.
    if (moveLeft && FacesLeft()) Fire(-1);
    if (moveRight && FacesRight()) Fire(1);
  }
  SetAnimBool("shoot", false);
  if (isHitter && hitObject) {
    // The hit area stays up for 0.15 s; the delayed call looks at hitObject again when it runs.
    hitObject->SetActive(true);
    HelperFunctions::Invoke(
        this, [this] { kit::SetShown(hitObject, false); }, kHitShownFor);
  }
}

void Level4Shooter::Fire(float direction) {
  kit::PlaySfx(fireSound);
  // Without a gun object the net starts at the guard's own position.
  Vec3 at = gun ? gun->transform().Position() : transform().Position();
  GameObject* net = kit::SpawnIfSet(bullet, at, 0);
  if (!net) return;
  if (auto* body = net->GetComponent<Rigidbody2D>())
    body->SetVelocity({direction * bulletSpeed, 0});
}

void Level4Shooter::OnTriggerEnter2D(Collider2D* other) {
  // A defeated guard takes no more hits, so its task and points are won once.
  if (!other || health < 1) return;
  Player* hero = kit::HeroOf(other);
  if (hero && hero->isPlaying) {
    if (!Shielded() && LevelManager::Instance) LevelManager::Instance->KillPlayer();
    if (Object()->name == kKillZone) return;
  }
  GameObject* toucher = other->Object();
  // A bullet already marked for removal is passed over, so one that touches two guards in the same
  // step counts for the first.
  if (toucher->name == kHeroBullet && !toucher->IsDestroying()) HitByBullet(*toucher);
}

void Level4Shooter::HitByBullet(GameObject& shot) {
  Destroy(&shot);
  if (GameManager::Instance) GameManager::Instance->AddPoint(pointsToAdd);
  if (SoundManager* sound = SoundManager::Instance)
    sound->PlaySfx2(Resources::LoadAudioClip(kKnockSound), kKnockVolume);
  if (pointsToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointsToAdd), transform().Position(), kit::kRewardWhite);
  OnDamage();
}

// Takes one health point per call. With the default of 3, the first two calls slow the guard and
// score, and the third also goes on to the defeat steps below.
void Level4Shooter::OnDamage() {
  health -= 1;
  // Switched on before any flag is set, so that an animator disabled until now can play the death
  // clip.
  if (animator) animator->SetEnabled(true);
  moveSpeed /= kSlowdown;
  kit::SetShown(walnutIcon, false);
  GameManager* gm = GameManager::Instance;
  if (gm) gm->AddPoint(pointsToAdd);
  kit::ShowFloatingText(std::to_string(pointsToAdd), transform().Position(), kit::kRewardWhite);
  kit::PlaySfx(cleanSound);
  if (health > 0) return;
  if (gm) gm->trashCount += 1;
  // Switched off at once because the object stays for another second, in which it would still
  // touch the hero and his bullets.
  if (collider) collider->SetEnabled(false);
  SetAnimBool("shoot", false);
  SetAnimBool("dead", true);
  Destroy(Object(), kRemoveAfter);
}

void Level4Shooter::ResetPosition() {
  Vec3 p = transform().Position();
  // Goes back only while the height is exactly the starting one and the recorded x is not 0;
  // otherwise the guard stays where it is.
  if (initialPos.x != 0 && p.y == initialPos.y) transform().SetPosition(initialPos);
}

void Level4Shooter::SetAnimBool(std::string_view name, bool v) {
  if (animator) animator->SetBool(name, v);
}

}  // namespace fen::game
