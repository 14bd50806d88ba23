// The hero. Turns steering into a velocity (smoothing, gravity, variable-height and air jumps,
// wall slides and wall jumps, stairs), hands it to its Controller2D once per frame, drives the
// animation parameters and sounds, and offers the operations through which the rest of the
// game hurts, heals, pushes, stops, respawns and finishes him.
#pragma once

#include <memory>

#include "engine/animation/AnimatorOverride.h"
#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneLoader.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

class Controller2D;
class MeleeAttack;
class RangeAttack;

class Player final : public Component, public ICanTakeDamage {
 public:
  using Clip = std::shared_ptr<const AudioClip>;
  using OverrideSet = std::shared_ptr<const AnimatorOverride>;

  static Ref<Player> Instance;
  bool endMove = false;
  bool GodMode = false;
  bool autoWalk = false;
  bool pysantoDefeated = false;
  // Moving
  float moveSpeed = 3;
  float accelerationTimeAirborne = 0.2f;
  float accelerationTimeGrounded = 0.1f;
  // Jump
  float maxJumpHeight = 3;
  float minJumpHeight = 1;
  float timeToJumpApex = 0.4f;
  int numberOfJumpMax = 1;
  int numberOfJumpLeft = 0;
  Prefab JumpEffect;
  // Wall slide
  Vec2 wallJumpClimb;
  Vec2 wallJumpOff;
  Vec2 wallLeap;
  float wallSlideSpeedMax = 3;
  float wallStickTime = 0.25f;
  float timeToWallUnstick = 0;
  // Health
  int maxHealth = 0;
  int Health = 0;
  Prefab HurtEffect;
  // Sound
  Clip jumpSound;
  float jumpSoundVolume = 0.5f;
  Clip landSound;
  float landSoundVolume = 0.5f;
  Clip wallSlideSound;
  float wallSlideSoundVolume = 0.5f;
  Clip hurtSound;
  float hurtSoundVolume = 0.5f;
  Clip deadSound;
  float deadSoundVolume = 0.5f;
  Clip rangeAttackSound;
  float rangeAttackSoundVolume = 0.5f;
  Clip meleeAttackSound;
  float meleeAttackSoundVolume = 0.5f;
  Ref<AudioSource> audioSource;  // the spray sound, in the levels with spraying
  bool isPlayedLandSound = false;
  // Option
  bool allowMeleeAttack = false;
  bool allowRangeAttack = false;
  bool allowSlideWall = false;
  Ref<game::RangeAttack> rangeAttack;
  Ref<game::MeleeAttack> meleeAttack;
  Ref<AudioSource> soundFx;  // the looping wall-slide channel
  float gravity = 0;
  float initialgravity = 0;
  float maxJumpVelocity = 0;
  float minJumpVelocity = 0;
  Vec3 velocity;
  float velocityXSmoothing = 0;
  bool isFacingRight = true;
  bool wallSliding = false;
  int wallDirX = 1;
  Vec2 input;
  Ref<Controller2D> controller;
  Ref<Animator> anim;
  OverrideSet originalController;
  OverrideSet damageAnimController;
  bool isPlaying = false;  // written by the hero only
  bool isFinish = false;
  Ref<Animator> EmojiAnim;
  // Spray-able objects
  float forwardDistance = 1;
  float boxWidth = 1;
  LayerMask collisionMask;
  Ref<GameObject> sprayObj;
  bool sprayCollided = false;
  bool climbStair = false;
  float sprayTime = 0;
  bool stopFallingDown = false;

  void MoveLeft();
  void MoveRight();
  void StopMove() { input = {0, 0}; }
  void FallDown() { input = {0, -1}; }
  void Jump();
  void JumpOff();
  void MoveUP();
  void MoveDown();
  void StopMovingUPDOWN();
  void MeleeAttack();
  void RangeAttack();
  void Spraying();
  void StopSpraying();
  void SniffIt() {}
  void BackToPlay();
  void SetForce(Vec2 force) { velocity = {force.x, force.y, 0}; }
  void AddForce(Vec2 force);
  void RespawnAt(Vec2 pos);
  void ResetAnimation();
  void StopMoving();
  void MoveAgain() { isPlaying = true; }
  void GameFinish();
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override;
  void DamageEffect(GameObject* obj);
  void GiveHealth(int hearthToGive, GameObject* instigator);
  void Kill();

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  static void ResetStatics();

 private:
  friend struct PlayerRegistration;
  void HandleInput();
  void HandleWalkKeys();
  void HandleStairKeys();
  void HandleAnimation();
  void HandleWallSlide(float dt);
  void HandleLandingSound();
  void Flip();
  void onstairAnimation();
  void startFallinDown() { stopFallingDown = false; }
  void KnockBack(const GameObject& instigator);
  void NudgeAwayFrom(const GameObject& obj);
  void SpawnJumpEffect();
  void PlaySound(const Clip& clip, float volume);
  void SetAnimFloat(std::string_view name, float v);
  void SetAnimBool(std::string_view name, bool v);
  void SetAnimTrigger(std::string_view name);
  void FindHelperScreen();
  bool HelperScreenShown() const;
  void TrackAssists(float dt);

  // Assists, read from the settings when the hero starts; 0 when off.
  float coyoteTime_ = 0;  // a ground jump is still allowed this long after walking off a ledge
  float jumpBuffer_ = 0;  // a jump pressed this long before landing happens on landing
  float sinceGrounded_ = 0;
  bool leftByJump_ = false;   // left the ground by jumping, so there is no coyote jump
  float bufferedFor_ = 0;     // a jump waits for the ground this much longer
  bool bufferedCut_ = false;  // the waiting jump was let go: it lands as a short one

  // The level's help screen, found when the hero starts: while it shows, he does not move.
  Ref<GameObject> helperScreen_;
};

}  // namespace fen::game
