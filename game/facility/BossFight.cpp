/*
 * Drives the boss as a cycle: `Update` walks it into range and shoots, and once the fight clock
 * runs out `Vanish`, `VanishBlink` and `Reappear` take it out, pick the next attack and side, and
 * restart the clock. `isVanishing` halts `Update` meanwhile, and both it and `dying_` make `Hit`
 * ignore damage. Damage enters through `OnTriggerEnter2D`, from bullets or a shielded hero landing
 * on top, and leads through `Hit` to `Die` and the delayed `AfterDeathScene`. `Start` has to run
 * before the fight, as turning, reappearing and leaving the room use the values it stores.
 */
#include "game/facility/BossFight.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/components/AudioEngine.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WaitFor.h"
#include "game/facility/BossRoomMonitor.h"
#include "game/facility/RoomTrigger.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SoundManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"
#include "game/screens/LevelVOHandler.h"

namespace fen::game {

Ref<BossFight> BossFight::Instance;

FEN_REGISTER(BossFight) {
  t.Static("Instance", &BossFight::Instance);
  t.Field("inRoom", &BossFight::inRoom);
  t.Field("roomBoundsMax", &BossFight::roomBoundsMax);
  t.Field("roomBoundsMin", &BossFight::roomBoundsMin);
  t.Field("originalBoundsMax", &BossFight::originalBoundsMax);
  t.Field("originalBoundsMin", &BossFight::originalBoundsMin);
  t.Field("bossHealth", &BossFight::bossHealth);
  t.Field("animator", &BossFight::animator);
  t.Field("collider", &BossFight::collider);
  t.Field("isMoving", &BossFight::isMoving);
  t.Field("moveLeft", &BossFight::moveLeft);
  t.Field("moveRight", &BossFight::moveRight);
  t.Field("passCount", &BossFight::passCount);
  t.Field("randomStop", &BossFight::randomStop);
  t.Field("pointsToAdd", &BossFight::pointsToAdd);
  t.Field("initialScale", &BossFight::initialScale);
  t.Field("initialPosition", &BossFight::initialPosition);
  t.Field("moveSpeed", &BossFight::moveSpeed);
  t.Field("fireDelay", &BossFight::fireDelay);
  t.Field("maxfireDelay", &BossFight::maxfireDelay);
  t.Field("totalTime", &BossFight::totalTime);
  t.Field("bossBullet", &BossFight::bossBullet);
  t.Field("bossBulletAxe", &BossFight::bossBulletAxe);
  t.Field("bossBulletSkull", &BossFight::bossBulletSkull);
  t.Field("downGun", &BossFight::downGun);
  t.Field("vanishBlinkCount", &BossFight::vanishBlinkCount);
  t.Field("isVanishing", &BossFight::isVanishing);
  t.Field("attackType", &BossFight::attackType);
  t.Field("initialFiredelay", &BossFight::initialFiredelay);
  t.Field("distanceToStop", &BossFight::distanceToStop);
  t.Field("_audioSource", &BossFight::_audioSource);
  t.Field("_scytheAudio", &BossFight::_scytheAudio);
  t.Field("_miniBossAudio", &BossFight::_miniBossAudio);
  t.Field("_skullAudio", &BossFight::_skullAudio);
  t.Field("bossTalkingClips", &BossFight::bossTalkingClips);
  t.Field("bossOnDeadAudioClip", &BossFight::bossOnDeadAudioClip);
  t.Field("clipCount", &BossFight::clipCount);
  t.Op("OnReset", &BossFight::OnReset);
  t.Op("OnAngry", &BossFight::OnAngry);
  t.Op("OnCalm", &BossFight::OnCalm);
  t.StaticReset(&BossFight::ResetStatics);
}

namespace {
constexpr float kFightSeconds = 15;
constexpr float kFloorY = -1.9f;
// Height for the skull attack; the other two attacks are fought at `kFloorY`.
constexpr float kCeilingY = 5.08f;
constexpr float kWalkStopDistance = 5;
constexpr float kSkullStopDistance = 0.2f;
constexpr float kSkullFireDelay = 0.5f;
// Shots fly at this multiple of `moveSpeed`: a boss that walks at 4 shoots at 5.
constexpr float kShotSpeedShare = 1.25f;
constexpr float kShotOffsetX = 2;
constexpr float kBlinkSeconds = 0.1f;
constexpr int kBlinksPerVanish = 5;
constexpr float kReappearWait = 1;
constexpr float kDeathSceneSeconds = 11;
constexpr float kAngryWait = 1;
constexpr float kCalmWait = 2;
constexpr int kPassesToCalm = 4;
constexpr int kHealthPerHit = 2;
constexpr int kShieldPowers = 2;
// Matched against the whole object name, so a bullet under another name does the boss no harm.
constexpr const char* kHeroBullet = "P Bullet(Clone)";
constexpr Color kBlinkFaint{0, 0, 1, 0.5f};
constexpr Color kBlinkBlue{0, 0, 1, 1};

// Half the height of the sprite on the hero's first child, in the sprite's own units.
float HalfSpriteHeight(const Player& hero) {
  const Transform& t = hero.transform();
  if (t.ChildCount() == 0) return 0;
  GameObject& child = t.GetChild(0)->gameObject();
  auto* sprite = child.GetComponent<SpriteRenderer>();
  if (!sprite) return 0;
  // Dividing by the scale takes it out of the height: 3 units tall at scale 1.5 gives 2, and half
  // of that is 1. The absolute value copes with a flipped child, and a zero scale skips the
  // division.
  float scaleY = std::fabs(child.transform().LossyScale().y);
  float height = sprite->GetBounds().Size().y;
  return (scaleY > 0 ? height / scaleY : height) / 2;
}

void PlayVoiceOver(const BossFight::Clip& clip) {
  if (LevelVOHandler::instance && clip) LevelVOHandler::instance->PlayTHisVoiceOver(clip);
}

RoomTrigger* Room() {
  return RoomTrigger::instance.Get();
}
}  // namespace

void BossFight::ResetStatics() {
  Instance = nullptr;
}

void BossFight::Awake() {
  Instance = this;
}

void BossFight::Start() {
  collider = Object()->GetComponent<Collider2D>();
  animator = Object()->GetComponent<Animator>();
  initialScale = transform().LocalScale();
  initialPosition = transform().Position();
  // `Reappear` overwrites `maxfireDelay` for the skull attack and needs this copy to give the
  // other attacks their own pace back.
  initialFiredelay = maxfireDelay;
}

void BossFight::Update() {
  Player* hero = Player::Instance;
  // While one of these conditions fails, neither the fight clock nor the shot timer advances, and
  // the main collider stays off.
  bool fighting = inRoom && bossHealth > 0 && hero && hero->isPlaying && !isVanishing;
  if (!fighting) {
    if (collider) collider->SetEnabled(false);
    return;
  }
  if (collider) collider->SetEnabled(true);
  float dt = Time::DeltaTime();
  totalTime += dt;
  // Repeated in each fighting frame, so the boss keeps the height of its current attack whatever
  // else has moved it.
  PinHeight();
  Log::Info("is Moving");
  if (totalTime > kFightSeconds) Vanish();

  float heroX = hero->transform().Position().x;
  float x = transform().Position().x;
  float d = std::fabs(heroX - x);
  // With a stop distance of 5, a boss at x 10 walks left towards a hero at 2 (8 apart) but stands
  // and shoots at one at 6 (4 apart). At exactly 5 it stands too.
  moveLeft = x > heroX && d > distanceToStop;
  moveRight = !moveLeft && x < heroX && d > distanceToStop;
  if (!moveLeft && !moveRight) {
    FaceHero(heroX);
    // The shot timer runs only while the boss stands. Walking pauses it without clearing it, so a
    // half-elapsed delay carries over to the next stop.
    fireDelay += dt;
    if (fireDelay > maxfireDelay) {
      fireDelay = 0;
      Fire(*hero);
    }
  }
  Vec3 scale = transform().LocalScale();
  if (moveLeft) {
    transform().Translate({-moveSpeed * dt, 0, 0});
    // Facing left is a negative x scale built from the stored one, which must be positive for
    // this. Facing right takes the absolute value, since the current scale may still be mirrored.
    transform().SetLocalScale({-initialScale.x, scale.y, scale.z});
  }
  if (moveRight) {
    transform().Translate({moveSpeed * dt, 0, 0});
    transform().SetLocalScale({std::fabs(scale.x), scale.y, scale.z});
  }
}

void BossFight::PinHeight() {
  Vec3 p = transform().Position();
  transform().SetPosition({p.x, AttackKind() == 2 ? kCeilingY : kFloorY, p.z});
}

void BossFight::Vanish() {
  StartCoroutine(VanishBlink());
  // Makes the next `Update` return early. Without it a new vanish would start in every frame,
  // because `totalTime` stays above the limit until the boss is back.
  isVanishing = true;
  SetAngry(true);
  // Each clip is spoken once, in order: with three clips the first three vanishes speak and later
  // ones are silent.
  if (clipCount < int(bossTalkingClips.size())) {
    PlayVoiceOver(bossTalkingClips[size_t(clipCount)]);
    ++clipCount;
  }
}

void BossFight::FaceHero(float heroX) {
  float x = transform().Position().x;
  Vec3 scale = transform().LocalScale();
  if (x > heroX) transform().SetLocalScale({-initialScale.x, scale.y, scale.z});
  if (x < heroX) transform().SetLocalScale({std::fabs(scale.x), scale.y, scale.z});
}

void BossFight::Fire(const Player& hero) {
  Vec3 from = transform().Position();
  Vec3 to = hero.transform().Position();
  if (to.x == from.x) return;
  Vec2 delta{to.x - from.x, to.y - from.y};
  float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  // Unit vector to the hero: an offset of (3, 4) has length 5 and gives (0.6, 0.8), so at speed 5
  // the shot moves at (3, 4). The length check avoids dividing by almost zero.
  Vec2 dir = length > 1e-5f ? Vec2{delta.x / length, delta.y / length} : Vec2{0, 0};
  float speed = moveSpeed * kShotSpeedShare;
  bool towardsLeft = to.x < from.x;

  const Prefab* shot = &bossBullet;
  Clip sound = _miniBossAudio;
  Vec3 at{from.x + (towardsLeft ? -kShotOffsetX : kShotOffsetX), from.y, from.z};
  Vec2 velocity{dir.x * speed, dir.y * speed};
  if (AttackKind() == 1) {
    shot = &bossBulletAxe;
    sound = _scytheAudio;
  } else if (AttackKind() == 2) {
    shot = &bossBulletSkull;
    sound = _skullAudio;
    // Skulls are not aimed: they start at `downGun`, or at the boss if none is set, and fall
    // straight down.
    at = downGun ? downGun->transform().Position() : from;
    velocity = {0, -speed};
  }
  if (GameObject* copy = kit::SpawnIfSet(*shot, at)) {
    // The shot is mirrored when the hero is to the left, so it needs art that faces right.
    if (towardsLeft) {
      Vec3 s = copy->transform().LocalScale();
      copy->transform().SetLocalScale({-s.x, s.y, s.z});
    }
    if (auto* body = copy->GetComponent<Rigidbody2D>()) body->SetVelocity(velocity);
  }
  if (_audioSource && sound) _audioSource->PlayOneShot(sound);
  fireDelay = 0;
}

// One blink per run: faint, then solid blue; the fifth brings the boss back somewhere else.
Routine BossFight::VanishBlink() {
  Log::Info("Vanish Start");
  isVanishing = true;
  ++vanishBlinkCount;
  if (collider) collider->SetEnabled(false);
  auto* sprite = Object()->GetComponent<SpriteRenderer>();
  if (sprite) sprite->color = kBlinkFaint;
  co_await WaitFor::Seconds(kBlinkSeconds);
  if (sprite) sprite->color = kBlinkBlue;
  co_await WaitFor::Seconds(kBlinkSeconds);
  if (vanishBlinkCount < kBlinksPerVanish) {
    // Each blink is a new routine, so the count lives in the member `vanishBlinkCount`. Five
    // blinks of 0.2 seconds take about one second before `Reappear`.
    StartCoroutine(VanishBlink());
    co_return;
  }
  vanishBlinkCount = 0;
  if (sprite) sprite->color = Color::White();
  Reappear();
  Log::Info("Vanish Off");
}

void BossFight::Reappear() {
  // Only ever counts up; `AttackKind` takes it modulo 3, so from 0 the attacks go axes, skulls,
  // straight shots, axes and so on.
  ++attackType;
  RoomTrigger* room = Room();
  if (room && room->borders.size() >= 2) {
    // Bit 1 of the counter picks the border, so the side changes every second time: 1 uses border
    // 0, 2 and 3 use border 1, 4 and 5 use border 0 again. Without two borders the boss returns
    // where it vanished.
    bool farSide = (attackType & 2) != 0;
    GameObject* side = room->borders[farSide ? 1 : 0].Get();
    if (side) {
      Vec3 p = transform().Position();
      transform().SetPosition({side->transform().Position().x, p.y, p.z});
    }
  }
  Vec3 p = transform().Position();
  if (AttackKind() == 2) {
    transform().SetPosition({p.x, kCeilingY, p.z});
    // The skull attack has to get almost above the hero before it stops, since its shots only
    // fall.
    distanceToStop = kSkullStopDistance;
    maxfireDelay = kSkullFireDelay;
  } else {
    transform().SetPosition({p.x, kFloorY, p.z});
    distanceToStop = kWalkStopDistance;
    maxfireDelay = initialFiredelay;
  }
  // The boss is already in its new place but stays out of the fight for one more second. Clearing
  // `totalTime` here gives it a full 15 seconds until the next vanish.
  HelperFunctions::Invoke(
      this,
      [this] {
        if (collider) collider->SetEnabled(true);
        isVanishing = false;
        SetAngry(false);
        totalTime = 0;
      },
      kReappearWait);
}

void BossFight::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->Object()) return;
  GameObject& toucher = *other->Object();
  if (toucher.CompareTag("Player"))
    if (Player* hero = toucher.GetComponent<Player>()) TouchHero(*hero);
  if (isMoving) {
    bool chosenStop = (toucher.CompareTag("firstStop") && randomStop == 1) ||
                      (toucher.CompareTag("secondStop") && randomStop == 2);
    // The count rises only when the chosen stop is touched, because `&&` skips the increment
    // otherwise. The fourth touch calms the boss, and `OnCalm` sets the count back to zero.
    if (chosenStop && ++passCount == kPassesToCalm) OnCalm();
  }
  // A bullet is spent on its first hit, though it overlaps two of the boss's colliders at once:
  // switched off at once, it is gone before its next contact is reported.
  if (toucher.name == kHeroBullet && toucher.ActiveInHierarchy()) {
    toucher.SetActive(false);
    Destroy(&toucher);
    Hit();
  }
}

void BossFight::TouchHero(const Player& hero) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // Below two powers a touch costs the hero his life, even from above; the landing test further
  // down is reached only with the shield.
  if (gm->powers < kShieldPowers) {
    gm->powers = 0;
    kit::SetShown(gm->superPowerEffect, false);
    if (Player* p = Player::Instance) p->DamageEffect(Object());
    if (LevelManager::Instance) LevelManager::Instance->KillPlayer();
    return;
  }
  // The hero's lower edge must be above the boss's centre: at y 1 with half height 1 he reaches
  // down to 0, which is above -1.9 and counts as a landing. A touch from the side harms neither.
  if (hero.transform().Position().y - HalfSpriteHeight(hero) > transform().Position().y) Hit();
}

void BossFight::Hit() {
  // Hits count only while it fights: not while it blinks or waits to come back (a second
  // collider of its own may still be on), nor once a bullet of the same step has killed it.
  if (dying_ || isVanishing) return;
  // Health may pass below zero: from 3, one hit leaves 1 and only hurts, the next leaves -1 and
  // kills. The killing hit earns points as well.
  bossHealth -= kHealthPerHit;
  if (GameManager* gm = GameManager::Instance) gm->AddPoint(pointsToAdd);
  kit::PlaySfx(Resources::LoadAudioClip("Knock"));
  if (pointsToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointsToAdd), transform().Position(), kit::kRewardWhite);
  if (bossHealth > 0) {
    if (animator) animator->SetTrigger("hurt");
    return;
  }
  Die();
}

void BossFight::Die() {
  // Set first and not cleared again in this class, so further hits and `OnReset` are ignored while
  // the scene plays.
  dying_ = true;
  SetAngry(false);
  if (animator) animator->SetBool("dead", true);
  if (auto* box = Object()->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  if (SoundManager* sm = SoundManager::Instance; sm && sm->musicAudio)
    sm->musicAudio->SetEnabled(false);
  PlayVoiceOver(bossOnDeadAudioClip);
  Log::Info("Boss Death Called");
  HelperFunctions::Invoke(
      this, [this] { AfterDeathScene(); }, kDeathSceneSeconds);
}

// The boss's object goes last: switching it off ends the routine this runs in.
void BossFight::AfterDeathScene() {
  RoomTrigger* room = Room();
  if (room) room->BordersInactive();
  if (Player* hero = Player::Instance) {
    // The hero stops and then walks by himself, with the borders gone and the platforms' box
    // colliders off.
    hero->StopMoving();
    hero->autoWalk = true;
    hero->pysantoDefeated = true;
  }
  if (room)
    for (const Ref<GameObject>& platform : room->roomPlatforms)
      if (platform)
        if (auto* box = platform->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  Object()->SetActive(false);
}

void BossFight::SetAngry(bool angry) {
  if (animator) animator->SetBool("angry", angry);
}

void BossFight::OnAngry() {
  SetAngry(true);
  HelperFunctions::Invoke(
      this,
      [this] {
        isMoving = true;
        // Chooses the marker that `OnTriggerEnter2D` counts: 1 for "firstStop", 2 for
        // "secondStop".
        randomStop = Random::Range(1, 3);
      },
      kAngryWait);
}

void BossFight::OnCalm() {
  // Counting of stops ends at once, while the angry look lasts two more seconds.
  isMoving = false;
  passCount = 0;
  HelperFunctions::Invoke(
      this, [this] { SetAngry(false); }, kCalmWait);
}

void BossFight::OnReset() {
  // The death scene, once begun, runs to its end: a life lost during it brings no boss back.
  if (dying_) return;
  BossRoomMonitor* monitor = BossRoomMonitor::Instance;
  if (!monitor) {
    Log::Error("BossFight on " + Object()->Path() + ": no BossRoomMonitor to restore health from");
    return;
  }
  // Only health is restored; the attack counter, the fight clock and the spoken clips carry on
  // from where they were.
  bossHealth = int(monitor->initialHEalth);
  Log::Info("Noss health ReInitialized to " + std::to_string(bossHealth));
}

void BossFight::LeaveRoomCalm() {
  // With this off, `Update` stops fighting and disables the collider, so the boss waits unharmed
  // at its starting place.
  inRoom = false;
  transform().SetPosition(initialPosition);
  OnCalm();
}

}  // namespace fen::game
