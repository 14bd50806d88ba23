/*
 * Each frame runs in two halves. Update turns keys and stored steering into a velocity, and
 * LateUpdate hands that velocity to the Controller2D, whose contact flags the next Update reads
 * for jumps, wall slides, landing and animation. The input vector keeps its value between frames,
 * so keys and the registered operations steer through the same state. isPlaying gates steering,
 * attacks and damage, while gravity and smoothing keep running when it is false. Damage, death and
 * respawn switch colliders, controller physics and movement off and on again, partly through
 * delayed calls.
 */
#include "game/player/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/CircleCollider2D.h"
#include "engine/core/Engine.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/IHappyEnding.h"
#include "game/flow/ILevelScreens.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SceneRules.h"
#include "game/flow/SoundManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Controller2D.h"
#include "game/player/ControllerInput.h"
#include "game/player/ISprayerMinion.h"
#include "game/player/MeleeAttack.h"
#include "game/player/RangeAttack.h"

namespace fen::game {

Ref<Player> Player::Instance;

// Player.h names this struct as a friend, which is what lets it register private operations such
// as onstairAnimation and startFallinDown. The strings are separate from the C++ identifiers, so
// renaming a member does not change its registered name.
struct PlayerRegistration {
  static void Fields(TypeBuilder<Player>& t) {
    t.Static("Instance", &Player::Instance);
    t.Field("endMove", &Player::endMove);
    t.Field("GodMode", &Player::GodMode);
    t.Field("autoWalk", &Player::autoWalk);
    t.Field("pysantoDefeated", &Player::pysantoDefeated);
    t.Field("moveSpeed", &Player::moveSpeed);
    t.Field("accelerationTimeAirborne", &Player::accelerationTimeAirborne);
    t.Field("accelerationTimeGrounded", &Player::accelerationTimeGrounded);
    t.Field("maxJumpHeight", &Player::maxJumpHeight);
    t.Field("minJumpHeight", &Player::minJumpHeight);
    t.Field("timeToJumpApex", &Player::timeToJumpApex);
    t.Field("numberOfJumpMax", &Player::numberOfJumpMax);
    t.Field("numberOfJumpLeft", &Player::numberOfJumpLeft);
    t.Field("JumpEffect", &Player::JumpEffect);
    t.Field("wallJumpClimb", &Player::wallJumpClimb);
    t.Field("wallJumpOff", &Player::wallJumpOff);
    t.Field("wallLeap", &Player::wallLeap);
    t.Field("wallSlideSpeedMax", &Player::wallSlideSpeedMax);
    t.Field("wallStickTime", &Player::wallStickTime);
    t.Field("timeToWallUnstick", &Player::timeToWallUnstick);
    t.Field("maxHealth", &Player::maxHealth);
    t.Field("Health", &Player::Health);
    t.Field("HurtEffect", &Player::HurtEffect);
    t.Field("jumpSound", &Player::jumpSound);
    t.Field("jumpSoundVolume", &Player::jumpSoundVolume);
    t.Field("landSound", &Player::landSound);
    t.Field("landSoundVolume", &Player::landSoundVolume);
    t.Field("wallSlideSound", &Player::wallSlideSound);
    t.Field("wallSlideSoundVolume", &Player::wallSlideSoundVolume);
    t.Field("hurtSound", &Player::hurtSound);
    t.Field("hurtSoundVolume", &Player::hurtSoundVolume);
    t.Field("deadSound", &Player::deadSound);
    t.Field("deadSoundVolume", &Player::deadSoundVolume);
    t.Field("rangeAttackSound", &Player::rangeAttackSound);
    t.Field("rangeAttackSoundVolume", &Player::rangeAttackSoundVolume);
    t.Field("meleeAttackSound", &Player::meleeAttackSound);
    t.Field("meleeAttackSoundVolume", &Player::meleeAttackSoundVolume);
    t.Field("audioSource", &Player::audioSource);
    t.Field("isPlayedLandSound", &Player::isPlayedLandSound);
    t.Field("allowMeleeAttack", &Player::allowMeleeAttack);
    t.Field("allowRangeAttack", &Player::allowRangeAttack);
    t.Field("allowSlideWall", &Player::allowSlideWall);
    t.Field("rangeAttack", &Player::rangeAttack);
    t.Field("meleeAttack", &Player::meleeAttack);
    t.Field("soundFx", &Player::soundFx);
    t.Field("gravity", &Player::gravity);
    t.Field("initialgravity", &Player::initialgravity);
    t.Field("maxJumpVelocity", &Player::maxJumpVelocity);
    t.Field("minJumpVelocity", &Player::minJumpVelocity);
    t.Field("velocity", &Player::velocity);
    t.Field("velocityXSmoothing", &Player::velocityXSmoothing);
    t.Field("isFacingRight", &Player::isFacingRight);
    t.Field("wallSliding", &Player::wallSliding);
    t.Field("wallDirX", &Player::wallDirX);
    t.Field("input", &Player::input);
    t.Field("controller", &Player::controller);
    t.Field("anim", &Player::anim);
    t.Field("originalController", &Player::originalController);
    t.Field("damageAnimController", &Player::damageAnimController);
    t.Field("isPlaying", &Player::isPlaying);
    t.Field("isFinish", &Player::isFinish);
    t.Field("EmojiAnim", &Player::EmojiAnim);
    t.Field("forwardDistance", &Player::forwardDistance);
    t.Field("boxWidth", &Player::boxWidth);
    t.Field("collisionMask", &Player::collisionMask);
    t.Field("sprayObj", &Player::sprayObj);
    t.Field("sprayCollided", &Player::sprayCollided);
    t.Field("climbStair", &Player::climbStair);
    t.Field("sprayTime", &Player::sprayTime);
    t.Field("stopFallingDown", &Player::stopFallingDown);
  }
  static void Operations(TypeBuilder<Player>& t) {
    t.Op("MoveLeft", &Player::MoveLeft);
    t.Op("MoveRight", &Player::MoveRight);
    t.Op("StopMove", &Player::StopMove);
    t.Op("FallDown", &Player::FallDown);
    t.Op("Jump", &Player::Jump);
    t.Op("JumpOff", &Player::JumpOff);
    t.Op("MoveUP", &Player::MoveUP);
    t.Op("MoveDown", &Player::MoveDown);
    t.Op("StopMovingUPDOWN", &Player::StopMovingUPDOWN);
    t.Op("MeleeAttack", &Player::MeleeAttack);
    t.Op("RangeAttack", &Player::RangeAttack);
    t.Op("Spraying", &Player::Spraying);
    t.Op("StopSpraying", &Player::StopSpraying);
    t.Op("SniffIt", &Player::SniffIt);
    t.Op("BackToPlay", &Player::BackToPlay);
    t.Op("ResetAnimation", &Player::ResetAnimation);
    t.Op("StopMoving", &Player::StopMoving);
    t.Op("MoveAgain", &Player::MoveAgain);
    t.Op("GameFinish", &Player::GameFinish);
    t.Op("Kill", &Player::Kill);
    t.Op("onstairAnimation", &Player::onstairAnimation);
    t.Op("startFallinDown", &Player::startFallinDown);
  }
};

FEN_REGISTER(Player) {
  PlayerRegistration::Fields(t);
  PlayerRegistration::Operations(t);
  // Instance is static and outlives any one hero, so it needs its own reset hook besides the
  // per-object fields.
  t.StaticReset(&Player::ResetStatics);
}

namespace {
// In the bunny scene and on the farm the level ends on the left here.
constexpr float kLeftEdge = -18;
// Sideways speed, in either direction, up to which Spraying still counts the hero as standing
// still.
constexpr float kSprayStillSpeed = 0.9f;
constexpr float kSprayLockTime = 0.5f;
constexpr int kMaxHealthLostPerEffect = 60;
// The delayed parts of DamageEffect end in this order: the normal animations return at 0.15, the
// kill comes at 0.25 and the collider returns at 0.5.
constexpr float kEffectColliderOff = 0.5f;
constexpr float kEffectAnimationTime = 0.15f;
constexpr float kEffectKillDelay = 0.25f;
constexpr float kEffectNudge = 0.2f;
constexpr float kRespawnHold = 0.3f;
// The assists' windows: six frames each, short enough to feel like the player's own timing.
constexpr float kCoyoteTime = 0.1f;
constexpr float kJumpBufferTime = 0.1f;
constexpr Vec3 kDeathHop{0, 7, 0};

// The test is passed in as a function, so the same helper can serve for held, pressed or released
// keys. An empty list gives false.
bool AnyKey(std::initializer_list<Key> keys, bool (*test)(Key)) {
  for (Key k : keys)
    if (test(k)) return true;
  return false;
}
}  // namespace

void Player::ResetStatics() {
  Instance = nullptr;
}

// Instance is overwritten without a check, so the hero that woke last is the one others reach.
void Player::Awake() {
  Instance = this;
  controller = Object()->GetComponent<Controller2D>();
  anim = Object()->GetComponent<Animator>();
  if (!controller) Log::Error("Player: no Controller2D on " + Object()->Path());
  if (SceneRules::HeroHasSpraySound()) {
    // This lookup has to come before Start adds the wall-slide AudioSource, or it could pick up
    // that one. The source starts disabled because Spraying reads its enabled state as "already
    // sounding".
    audioSource = Object()->GetComponent<AudioSource>();
    if (audioSource) audioSource->SetEnabled(false);
  }
}

void Player::Start() {
  // Jump heights and time are turned into physics: g = -2h/t², and the take-off speed is |g|·t.
  // With the default height 3 and time 0.4, gravity is -6 / 0.16 = -37.5 and the full jump starts
  // at 15. timeToJumpApex must not be zero, as it is divided by.
  gravity = -(2 * maxJumpHeight) / (timeToJumpApex * timeToJumpApex);
  initialgravity = gravity;
  maxJumpVelocity = std::fabs(gravity) * timeToJumpApex;
  // This is the speed that just reaches minJumpHeight, from v² = 2gh: with gravity 37.5 and height
  // 1 it is about 8.66. Air jumps start with it, and JumpOff cuts a longer jump down to it.
  minJumpVelocity = std::sqrt(2 * std::fabs(gravity) * minJumpHeight);
  sprayTime = 0;
  // Facing is taken from the sign of the x scale, so a hero placed mirrored in the scene starts
  // out facing left.
  isFacingRight = transform().LocalScale().x > 0;
  Health = maxHealth;
  numberOfJumpLeft = numberOfJumpMax;
  // A window of 0 is how a switched-off assist is stored. Jump tests for values above 0, so a
  // setting changed later has no effect until Start runs again.
  coyoteTime_ = GameSettings::CoyoteTime() ? kCoyoteTime : 0;
  jumpBuffer_ = GameSettings::JumpBuffer() ? kJumpBufferTime : 0;
  // The game:: prefix is needed because Player has methods of the same names, which hide the
  // classes inside its scope.
  rangeAttack = Object()->GetComponent<game::RangeAttack>();
  meleeAttack = Object()->GetComponent<game::MeleeAttack>();
  soundFx = Object()->AddComponent<AudioSource>();
  soundFx->loop = true;
  soundFx->playOnAwake = false;
  soundFx->clip = wallSlideSound;
  soundFx->volume = wallSlideSoundVolume;
  isPlaying = true;
  FindHelperScreen();
}

void Player::FindHelperScreen() {
  ILevelScreens* screens = SceneLookup::FindActive<ILevelScreens>();
  helperScreen_ = screens ? screens->HelpPanel() : nullptr;
}

bool Player::HelperScreenShown() const {
  return helperScreen_ && helperScreen_->ActiveInHierarchy();
}

// The order matters: assists and input may set velocity.y through a jump, smoothing then sets
// velocity.x, the wall slide may override both, and gravity is added last. The contact flags used
// here come from the last Move.
void Player::Update() {
  if (!kit::GameIsPlaying() || !controller) return;
  float dt = Time::DeltaTime();
  // The scripted walk writes the input before the keys are read, so a key pressed in the same
  // frame still wins. endMove takes precedence and clears the two other flags. MoveRight accepts
  // autoWalk even when isPlaying is false.
  if (SceneRules::HeroWalksOutAfterTheBoss()) {
    if (endMove) {
      autoWalk = false;
      pysantoDefeated = false;
    } else if (pysantoDefeated) {
      if (autoWalk)
        MoveRight();
      else
        input = {0, 0};
    }
  }
  TrackAssists(dt);
  HandleInput();
  // On stairs the stair methods set the animation parameters themselves, and this call would
  // overwrite them in the same frame.
  if (!climbStair) HandleAnimation();
  // sprayCollided clears itself once more than 0.5 seconds have added up, and the timer goes back
  // to zero on the next frame. If the flag is set again while it is still on, the running time is
  // not restarted.
  if (sprayCollided) {
    sprayTime += dt;
    if (sprayTime > kSprayLockTime) sprayCollided = false;
  } else {
    sprayTime = 0;
  }
  const auto& collisions = controller->collisions;
  // With no wall on either side this is still 1, so it means something only together with a left
  // or right contact.
  wallDirX = collisions.left ? -1 : 1;
  float targetX = input.x * moveSpeed;
  // velocityXSmoothing is SmoothDamp's own memory between frames and must persist. Infinity leaves
  // the rate of change uncapped, and the shorter grounded time makes turning on the ground crisper
  // than in the air at the default values.
  velocity.x =
      math::SmoothDamp(velocity.x, targetX, velocityXSmoothing,
                       collisions.below ? accelerationTimeGrounded : accelerationTimeAirborne,
                       std::numeric_limits<float>::infinity(), dt);
  HandleWallSlide(dt);
  velocity.y += gravity * dt;
  HandleLandingSound();
}

// Both assists only act when turned on; off, the jump is exactly the plain one.
void Player::TrackAssists(float dt) {
  // Still on the ground but rising is the frame of a jump, not a landing.
  if (controller->collisions.below && velocity.y <= 0) {
    sinceGrounded_ = 0;
    leftByJump_ = false;
    if (bufferedFor_ > 0) {
      // Cleared before the jump so that the press is used up even if Jump returns early because
      // isPlaying is false.
      bufferedFor_ = 0;
      Jump();
      // The key was already released while the jump waited, so no release will follow to shorten
      // it. Cutting it here takes the default take-off of 15 down to about 8.66.
      if (bufferedCut_) JumpOff();
    }
  } else {
    sinceGrounded_ += dt;
    bufferedFor_ = std::max(0.0f, bufferedFor_ - dt);
  }
}

void Player::HandleWallSlide(float dt) {
  const auto& collisions = controller->collisions;
  wallSliding = false;
  // Sliding needs a wall, no ground and a downward speed, so rising along a wall is not a slide
  // and a jump there is handled as an air jump.
  if (allowSlideWall && (collisions.left || collisions.right) && !collisions.below &&
      velocity.y < 0) {
    wallSliding = true;
    if (soundFx && !soundFx->IsPlaying()) soundFx->Play();
    // The limit is applied before this frame's gravity, so the speed passed to Move can be
    // slightly above it: with the default numbers and a 1/60 second frame, -3 becomes about -3.6.
    if (velocity.y < -wallSlideSpeedMax) velocity.y = -wallSlideSpeedMax;
    // While the timer is positive, both the sideways speed and its smoothing memory are zeroed, so
    // that SmoothDamp does not carry old momentum into the next frame. Holding away from the wall
    // runs the timer down, and no input or pushing into the wall refills it.
    if (timeToWallUnstick > 0) {
      velocityXSmoothing = 0;
      velocity.x = 0;
      if (input.x != 0 && input.x != float(wallDirX))
        timeToWallUnstick -= dt;
      else
        timeToWallUnstick = wallStickTime;
    }
    // The stick time ran out: this frame the hero is let go, and it starts again.
    if (timeToWallUnstick <= 0) timeToWallUnstick = wallStickTime;
    return;
  }
  if (soundFx && soundFx->IsPlaying()) soundFx->Stop();
}

// isPlayedLandSound makes the sound play once per landing: it is set on the first grounded frame
// and cleared in the air. A hero who starts in the air therefore sounds on his first touchdown.
void Player::HandleLandingSound() {
  if (controller->collisions.below) {
    if (!isPlayedLandSound) {
      PlaySound(landSound, landSoundVolume);
      isPlayedLandSound = true;
    }
  } else {
    isPlayedLandSound = false;
  }
}

void Player::HandleAnimation() {
  SetAnimFloat("speed", std::fabs(input.x));
  SetAnimFloat("height_speed", velocity.y);
  SetAnimBool("isGrounded", controller->collisions.below);
  SetAnimBool("isWall", wallSliding);
}

// Moving waits for LateUpdate so that Update has finished the velocity first. An open help screen
// stops the move here, though Update goes on reading keys.
void Player::LateUpdate() {
  if (!kit::GameIsPlaying() || !controller || HelperScreenShown()) return;
  if (SceneRules::HeroHeldRightOfLeftEdge()) {
    Vec3 p = transform().Position();
    // The position is corrected before the move, so a step past the edge made in this frame is
    // pulled back in the next one.
    if (p.x < kLeftEdge) transform().SetPosition({kLeftEdge, p.y, p.z});
  }
  // RespawnAt sets stopFallingDown to hold the hero in place, and startFallinDown releases him.
  if (!stopFallingDown) controller->Move(velocity * Time::DeltaTime(), input, false);
  // Without this, gravity would pile up while he stands and he would drop at high speed on
  // stepping off a ledge. Against a ceiling it ends the rise at once.
  if (controller->collisions.above || controller->collisions.below) velocity.y = 0;
}

void Player::HandleInput() {
  // Walk keys go first, so in the frame S goes down its downward input replaces the sideways one.
  // If a walk key stays held, the next frame sets the sideways input again.
  HandleWalkKeys();
  if (Input::GetKeyDown(Key::S)) input = {0, -1};
  if (Input::GetKeyUp(Key::S)) input = {0, 0};
  if (Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::UpArrow)) Jump();
  if (Input::GetKeyUp(Key::Space) || Input::GetKeyUp(Key::UpArrow)) JumpOff();
  if (Input::GetKeyDown(Key::F)) RangeAttack();
  if (Input::GetKeyDown(Key::X)) MeleeAttack();
  if (climbStair) HandleStairKeys();
}

void Player::HandleWalkKeys() {
  bool left = Input::GetKey(Key::A) || Input::GetKey(Key::LeftArrow);
  bool right = Input::GetKey(Key::D) || Input::GetKey(Key::RightArrow);
  if (left) {
    if (isPlaying) {
      input = {-1, 0};
      if (isFacingRight) Flip();
    }
  } else if (right) {
    MoveRight();
  }
  if ((left || right) && SceneRules::KeyWalkStopsSpray()) StopSpraying();
  // Input is cleared on the frame of release rather than whenever no key is down. Otherwise
  // steering set through MoveLeft or MoveRight would be wiped each frame on which the keyboard is
  // idle.
  if (!left && !right &&
      AnyKey({Key::A, Key::LeftArrow, Key::D, Key::RightArrow}, &Input::GetKeyUp))
    input = {0, 0};
}

void Player::HandleStairKeys() {
  if (Input::GetKey(Key::T)) {
    SetAnimFloat("speed", 0.8f);
    MoveUP();
  }
  if (Input::GetKey(Key::G)) {
    SetAnimFloat("speed", 0.8f);
    MoveDown();
  }
  // Releasing either stair key stops the climb, even when the other is still held; the held one
  // starts it again on the next frame.
  if (Input::GetKeyUp(Key::T) || Input::GetKeyUp(Key::G)) {
    SetAnimFloat("speed", 0);
    velocity.y = 0;
    ResetAnimation();
  }
}

// Mirrors the hero by negating his x scale. RangeAttack picks its shooting direction from the same
// sign, so scale and isFacingRight must change together.
void Player::Flip() {
  Vec3 s = transform().LocalScale();
  s.x = -s.x;
  transform().SetLocalScale(s);
  isFacingRight = s.x > 0;
}

void Player::MoveLeft() {
  if (!isPlaying) return;
  input = {-1, 0};
  if (isFacingRight) Flip();
}

void Player::MoveRight() {
  if (!isPlaying && !autoWalk) return;
  input = {1, 0};
  if (!isFacingRight) Flip();
}

// Tries the kinds of jump in order: off a wall, from the ground or within the coyote window, in
// the air, and last a buffered press that waits for landing.
void Player::Jump() {
  if (!isPlaying) return;
  if (wallSliding) {
    // Points away from the wall: with the wall on the left, wallDirX is -1 and away is 1. Pushing
    // into the wall then gives the climb jump, no input the drop-off, and holding right the leap.
    // These jumps do not change numberOfJumpLeft.
    float away = -float(wallDirX);
    if (input.x == float(wallDirX)) {
      velocity = {away * wallJumpClimb.x, wallJumpClimb.y, 0};
    } else if (input.x == 0) {
      velocity = {away * wallJumpOff.x, wallJumpOff.y, 0};
      Flip();
    } else {
      velocity = {away * wallLeap.x, wallLeap.y, 0};
      Flip();
    }
    PlaySound(jumpSound, jumpSoundVolume);
    return;
  }
  bool grounded = controller && controller->collisions.below;
  // leftByJump_ keeps a second press just after take-off from counting as another ground jump.
  // sinceGrounded_ stops growing only when TrackAssists sees the hero on the ground and not
  // rising.
  bool coyote = !grounded && coyoteTime_ > 0 && !leftByJump_ && sinceGrounded_ <= coyoteTime_;
  if (grounded || coyote) {
    leftByJump_ = true;
    bufferedFor_ = 0;
    velocity.y = maxJumpVelocity;
    SpawnJumpEffect();
    PlaySound(jumpSound, jumpSoundVolume);
    numberOfJumpLeft = numberOfJumpMax;
    return;
  }
  // Air jumps are short jumps, and landing does not give them back: only a ground jump does.
  numberOfJumpLeft -= 1;
  if (numberOfJumpLeft < 1) {
    if (jumpBuffer_ > 0) {
      // A newer press restarts the whole window and forgets an earlier release.
      bufferedFor_ = jumpBuffer_;
      bufferedCut_ = false;
    }
    return;
  }
  velocity.y = minJumpVelocity;
  SpawnJumpEffect();
  PlaySound(jumpSound, jumpSoundVolume);
}

void Player::SpawnJumpEffect() {
  kit::SpawnIfSet(JumpEffect, transform().Position(), transform().Rotation());
}

// Letting go early makes the jump lower by capping the upward speed. A falling hero or an air jump
// at minJumpVelocity is not above the cap and keeps his speed.
void Player::JumpOff() {
  if (bufferedFor_ > 0) bufferedCut_ = true;
  if (velocity.y > minJumpVelocity) velocity.y = minJumpVelocity;
}

// The speed is set, not added, so it has to be renewed each frame to hold the climb. When called
// from the keys, Update still adds gravity to it in the same frame.
void Player::MoveUP() {
  if (!climbStair) return;
  velocity.y = 2;
  SetAnimFloat("speed", 2);
  onstairAnimation();
}

void Player::MoveDown() {
  if (!climbStair) return;
  velocity.y = -1;
  SetAnimFloat("speed", -1);
  onstairAnimation();
}

void Player::StopMovingUPDOWN() {
  if (!climbStair) return;
  SetAnimFloat("speed", 0);
  velocity.y = 0;
  ResetAnimation();
}

// Counts the hero as grounded for the animator, whatever the controller's contacts say, since
// HandleAnimation does not run on stairs.
void Player::onstairAnimation() {
  SetAnimFloat("speed", 1);
  SetAnimBool("isGrounded", true);
}

void Player::MeleeAttack() {
  // Attack() stands last so that the cheaper conditions can refuse first, and a refused attack has
  // no trigger and no sound.
  if (!isPlaying || !allowMeleeAttack || !meleeAttack || !meleeAttack->Attack()) return;
  SetAnimTrigger("melee_attack");
  PlaySound(meleeAttackSound, meleeAttackSoundVolume);
}

void Player::RangeAttack() {
  // Fire() spends a bullet and starts the cooldown when it succeeds, so it must stay behind the
  // other conditions.
  if (!isPlaying || !allowRangeAttack || !rangeAttack || !rangeAttack->Fire()) return;
  SetAnimTrigger("range_attack");
  PlaySound(rangeAttackSound, rangeAttackSoundVolume);
}

void Player::Spraying() {
  // Spraying is for a hero who stands nearly still: at a speed of 1 to either side the call stops
  // the spray instead of starting it.
  if (!isPlaying || velocity.x < -kSprayStillSpeed || velocity.x > kSprayStillSpeed) {
    StopSpraying();
    return;
  }
  // A leftover sniff trigger could otherwise fire later and break into the spray animation.
  if (anim) anim->ResetTrigger("snif");
  SetAnimBool("spray", true);
  if (sprayObj) sprayObj->SetActive(true);
  // This may be called again while already spraying. The enabled flag keeps the sound from
  // starting over each time.
  if (audioSource && !audioSource->Enabled()) {
    audioSource->SetEnabled(true);
    audioSource->Play();
  }
}

void Player::StopSpraying() {
  SetAnimBool("spray", false);
  if (sprayObj) sprayObj->SetActive(false);
  if (audioSource) audioSource->SetEnabled(false);
  Log::Info("spray false");
}

void Player::BackToPlay() {
  if (GameManager::Instance) GameManager::Instance->State = GameState::Playing;
}

void Player::AddForce(Vec2 force) {
  velocity.x += force.x;
  velocity.y += force.y;
}

// Undoes what Kill and DamageEffect switched off: steering, colliders and controller physics.
// Health comes back to the current maxHealth, which DamageEffect may have lowered.
void Player::RespawnAt(Vec2 pos) {
  stopFallingDown = true;
  isPlaying = true;
  transform().SetPosition({pos.x, pos.y, 0});
  Health = maxHealth;
  ResetAnimation();
  for (auto* box : Object()->GetComponents<BoxCollider2D>()) box->SetEnabled(true);
  for (auto* circle : Object()->GetComponents<CircleCollider2D>()) circle->SetEnabled(true);
  if (controller) controller->HandlePhysic = true;
  // Movement stays held for 0.3 seconds at the new place before he may fall.
  HelperFunctions::Invoke(
      this, [this] { startFallinDown(); }, kRespawnHold, true);
  // A spray press from before the respawn must not carry over.
  if (ControllerInput::instance) ControllerInput::instance->sprayPressed = false;
}

void Player::ResetAnimation() {
  SetAnimFloat("speed", 0);
  SetAnimFloat("height_speed", 0);
  SetAnimBool("isGrounded", true);
  SetAnimBool("isWall", false);
  SetAnimTrigger("reset");
}

// Clearing isPlaying blocks new steering, while the two resets remove what was already stored.
// Update still applies gravity, so a hero stopped in the air goes on falling until he lands.
void Player::StopMoving() {
  isPlaying = false;
  input = {0, 0};
  velocity = {0, 0, 0};
}

void Player::GameFinish() {
  isPlaying = false;
  input = {0, 0};
  velocity = {0, 0, 0};
  if (GameManager::Instance) {
    GameManager::Instance->powers = 0;
    if (GameManager::Instance->superPowerEffect)
      GameManager::Instance->superPowerEffect->SetActive(false);
  }
  if (auto* source = Object()->GetComponent<AudioSource>()) {
    source->volume = 0;
    source->Apply();
  }
  Log::Info(std::string("Player game is finish with anim enable ") +
            (anim && anim->Enabled() ? "True" : "False") + " ");
  if (SceneRules::SunSmilesAtTheFinish()) {
    Log::Info("Build index 6");
    if (auto* sun = SceneLookup::FindActive<IHappyEnding>()) sun->HAppyEnd();
  }
}

void Player::TakeDamage(float damage, Vec2 force, GameObject* instigator) {
  if (!isPlaying) return;
  // Sound and hurt effect come before the GodMode test, so an invulnerable hero still reacts to a
  // hit without losing health.
  PlaySound(hurtSound, hurtSoundVolume);
  if (instigator) kit::SpawnIfSet(HurtEffect, instigator->transform().Position());
  if (GodMode) return;
  GameManager* gm = GameManager::Instance;
  if (gm && gm->powers >= 2) {
    // The super power absorbs the hit and is spent.
    gm->powers = 0;
    if (gm->superPowerEffect) gm->superPowerEffect->SetActive(false);
    DamageEffect(Object());
    Log::Info("Touched Enemy with 2 bones");
    return;
  }
  // The fraction is dropped, so damage of 2.9 takes 2 and damage below 1 takes nothing.
  Health -= int(damage);
  if (Health < 1 && LevelManager::Instance) LevelManager::Instance->KillPlayer();
  // Only whether there is a push matters, not its size; without an attacker there is no side
  // to be pushed away from.
  if ((force.x == 0 && force.y == 0) || !instigator) return;
  KnockBack(*instigator);
}

// Sets the speed away from the attacker, keeping the hero's own speed within limits: standing
// still gives 10 sideways and 20 becomes 15. An equal x counts as being on the right.
void Player::KnockBack(const GameObject& instigator) {
  float awayX = transform().Position().x >= instigator.transform().Position().x ? 1.0f : -1.0f;
  velocity.x = math::Clamp(std::fabs(velocity.x), 10, 15) * awayX;
  // The vertical push opposes the current motion: falling at 8 becomes rising at 8, while resting
  // or rising turns into a downward push of at least 5.
  float upOrDown = velocity.y >= 0 ? -1.0f : 1.0f;
  velocity.y = math::Clamp(std::fabs(velocity.y), 5, 15) * upOrDown;
  velocity.z = 0;
}

void Player::DamageEffect(GameObject* obj) {
  if (auto* box = Object()->GetComponent<BoxCollider2D>()) {
    box->SetEnabled(false);
    // The delayed call holds a Ref and tests it, because the box may be gone by the time it runs.
    Ref<BoxCollider2D> boxRef = box;
    HelperFunctions::Invoke(
        this,
        [boxRef] {
          if (boxRef) boxRef->SetEnabled(true);
        },
        kEffectColliderOff, true);
  }
  if (GameManager::Instance) kit::PlaySfx(GameManager::Instance->dogPainAudio);
  // It is the maximum that drops here, not the current Health. Starting from 120, the first hit
  // leaves 60, the second 0 and the third -60; the kill below needs a value under zero, so 0
  // survives.
  maxHealth -= kMaxHealthLostPerEffect;
  if (anim) {
    anim->SetOverride(damageAnimController);
    HelperFunctions::Invoke(
        this,
        [this] {
          if (anim) anim->SetOverride(originalController);
        },
        kEffectAnimationTime, true);
  }
  if (maxHealth < 0) {
    HelperFunctions::Invoke(
        this,
        [] {
          if (LevelManager::Instance) LevelManager::Instance->KillPlayer();
        },
        kEffectKillDelay, true);
  }
  if (obj) NudgeAwayFrom(*obj);
}

// The side comes from a sprayer on the object's parent: 0.2 to the left if it sprays left,
// otherwise to the right, also when the parent is no sprayer. An object without a parent causes no
// nudge.
void Player::NudgeAwayFrom(const GameObject& obj) {
  Transform* parent = obj.transform().Parent();
  if (!parent) return;
  auto* sprayer = parent->gameObject().GetComponent<ISprayerMinion>();
  float dx = sprayer && sprayer->SpraysLeft() ? -kEffectNudge : kEffectNudge;
  transform().Translate({dx, 0, 0});
}

void Player::GiveHealth(int hearthToGive, GameObject* /*instigator*/) {
  // Health stops at maxHealth, but the floating text shows the full gift: 90 plus 20 with a
  // maximum of 100 gives 100 and still shows "+20".
  Health = std::min(Health + hearthToGive, maxHealth);
  kit::ShowFloatingText("+" + std::to_string(hearthToGive), transform().Position(), {1, 0, 0, 1});
}

// isPlaying doubles as the "still alive" test, so a second call does nothing and the death sound
// and animation are not repeated.
void Player::Kill() {
  if (!isPlaying) return;
  isPlaying = false;
  input = {0, 0};
  PlaySound(deadSound, deadSoundVolume);
  if (soundFx) soundFx->Stop();
  SetAnimTrigger("dead");
  // Replaces whatever speed he had with a hop straight up, and gravity in Update then brings him
  // down.
  velocity = kDeathHop;
  Health = 0;
  if (controller) controller->HandlePhysic = false;
}

void Player::PlaySound(const Clip& clip, float volume) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySfx2(clip, volume);
}

void Player::SetAnimFloat(std::string_view name, float v) {
  if (anim) anim->SetFloat(name, v);
}
void Player::SetAnimBool(std::string_view name, bool v) {
  if (anim) anim->SetBool(name, v);
}
void Player::SetAnimTrigger(std::string_view name) {
  if (anim) anim->SetTrigger(name);
}

}  // namespace fen::game
