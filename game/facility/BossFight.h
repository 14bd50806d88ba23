// The facility's boss. Once the hero is in its room it walks up to him, stops at a distance and
// shoots; every 15 seconds of fighting it blinks away and comes back at one side of the room
// with its next attack (straight shots, thrown axes, skulls from above). The hero's bullets and
// landings cost it health; at zero its death scene plays and the way to the finale opens.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/Collider2D.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/IFacilityBoss.h"

namespace fen::game {

class Player;

class BossFight final : public Component, public IFacilityBoss {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  static Ref<BossFight> Instance;
  bool inRoom = false;
  Vec2 roomBoundsMax;
  Vec2 roomBoundsMin;
  Vec2 originalBoundsMax;
  Vec2 originalBoundsMin;
  int bossHealth = 0;
  Ref<Animator> animator;
  Ref<Collider2D> collider;
  bool isMoving = false;
  bool moveLeft = false;
  bool moveRight = false;
  int passCount = 0;
  int randomStop = 0;
  int pointsToAdd = 500;
  Vec3 initialScale;
  Vec3 initialPosition;
  float moveSpeed = 0;
  float fireDelay = 0;
  float maxfireDelay = 0;
  float totalTime = 0;
  Prefab bossBullet;
  Prefab bossBulletAxe;
  Prefab bossBulletSkull;
  Ref<GameObject> downGun;
  int vanishBlinkCount = 0;
  bool isVanishing = false;
  int attackType = 0;
  float initialFiredelay = 0;
  float distanceToStop = 5;
  Ref<AudioSource> _audioSource;
  Clip _scytheAudio;
  Clip _miniBossAudio;
  Clip _skullAudio;
  std::vector<Clip> bossTalkingClips;
  Clip bossOnDeadAudioClip;
  int clipCount = 0;

  // Health back to what the monitor counted at the start, after the hero lost a life.
  void OnReset() override;
  bool IsInRoom() const override { return inRoom; }
  void LeaveRoomCalm() override;
  // Bound to the boss's animation events.
  void OnAngry();
  void OnCalm();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

  static void ResetStatics();

 private:
  int AttackKind() const { return attackType % 3; }
  void PinHeight();
  void Vanish();
  void FaceHero(float heroX);
  void Fire(const Player& hero);
  void TouchHero(const Player& hero);
  void Hit();
  void Die();
  void AfterDeathScene();
  Routine VanishBlink();
  void Reappear();
  void SetAngry(bool angry);

  // Set once the last hit lands: the death scene runs once, and nothing brings the boss back.
  bool dying_ = false;
};

}  // namespace fen::game
