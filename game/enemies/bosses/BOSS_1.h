// The walking boss: once started it steps towards the hero while it sees him, strikes when he
// is within reach and pauses a while after each strike. The hero may hurt it by landing on it
// when the level allows; its death finishes the level.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/components/Animator.h"
#include "engine/components/Collider2D.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Routine.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

class HealthBarEnemy;
class Player;

class BOSS_1 final : public Component, public ICanTakeDamage {
 public:
  // What the last sight ray found; the collider is held weakly, so a hero gone since reads
  // as no hit.
  struct SightHit {
    Ref<Collider2D> collider;
    Vec2 point;
    float distance = 0;
    explicit operator bool() const { return bool(collider); }
  };

  float speed = 1;
  Ref<Rigidbody2D> rig;
  Ref<Animator> anim;
  Ref<game::Player> player;
  float health = 100;
  float damagePerHit = 10;
  std::shared_ptr<const AudioClip> deadSound;
  Ref<HealthBarEnemy> HealthBar;
  float distanceDetectPlayer = 10;
  LayerMask playerLayer;
  Ref<GameObject> centerPoint;
  float attackZone = 2;
  float givePlayerDamage = 30;
  float delayHit = 0.1f;
  int DamageToPlayer = 0;  // 0: contact only pushes
  float rateDamage = 0.2f;
  Vec2 pushPlayer{0, 10};
  float nextDamage = 0;
  bool canBeKillOnHead = false;
  SightHit hit;
  bool moving = false;
  float x = 0;  // the left-facing x scale
  bool isDead = false;

  void Play() { moving = true; }
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;

 private:
  void Walk(float dt);
  Routine Strike();
  Routine Pause(float min, float max);
  game::Player* HeroInReach() const;
  void Die();
};

}  // namespace fen::game

template <>
struct fen::FieldCodec<fen::game::BOSS_1::SightHit> {
  // Runtime state: a scene file may only leave it empty.
  static bool Read(fen::game::BOSS_1::SightHit& v, const nlohmann::json& j, LoadContext&,
                   std::string& err);
  static nlohmann::json Write(const fen::game::BOSS_1::SightHit& v);
  static void Copy(fen::game::BOSS_1::SightHit& d, const fen::game::BOSS_1::SightHit& s,
                   const CloneMap&) {
    d = s;
  }
};
