/*
 * Drives a boss from two flags: `moving` lets it walk and strike, `isDead` ends its updates for
 * good. While moving, each update casts sight rays, steps towards the hero and then checks a
 * circle for reach. A hero in reach starts two coroutines side by side, one for the delayed blow
 * and one that clears `moving` for a random rest. Damage lowers the health and the bar, and the
 * hit that brings health to zero runs the death steps once.
 */
#include "game/enemies/bosses/BOSS_1.h"

#include <nlohmann/json.hpp>

#include "engine/components/Physics2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WaitFor.h"
#include "game/enemies/bosses/BossSteps.h"
#include "game/flow/SceneLookup.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(BOSS_1) {
  t.Field("speed", &BOSS_1::speed);
  t.Field("rig", &BOSS_1::rig);
  t.Field("anim", &BOSS_1::anim);
  t.Field("player", &BOSS_1::player);
  t.Field("health", &BOSS_1::health);
  t.Field("damagePerHit", &BOSS_1::damagePerHit);
  t.Field("deadSound", &BOSS_1::deadSound);
  t.Field("HealthBar", &BOSS_1::HealthBar);
  t.Field("distanceDetectPlayer", &BOSS_1::distanceDetectPlayer);
  t.Field("playerLayer", &BOSS_1::playerLayer);
  t.Field("centerPoint", &BOSS_1::centerPoint);
  t.Field("attackZone", &BOSS_1::attackZone);
  t.Field("givePlayerDamage", &BOSS_1::givePlayerDamage);
  t.Field("delayHit", &BOSS_1::delayHit);
  t.Field("DamageToPlayer", &BOSS_1::DamageToPlayer);
  t.Field("rateDamage", &BOSS_1::rateDamage);
  t.Field("pushPlayer", &BOSS_1::pushPlayer);
  t.Field("nextDamage", &BOSS_1::nextDamage);
  t.Field("canBeKillOnHead", &BOSS_1::canBeKillOnHead);
  t.Field("hit", &BOSS_1::hit);
  t.Field("moving", &BOSS_1::moving);
  t.Field("x", &BOSS_1::x);
  t.Field("isDead", &BOSS_1::isDead);
  t.Op("Play", &BOSS_1::Play);
}

namespace {
constexpr float kEyeHeight = 0.5f;
constexpr float kPauseMin = 1, kPauseMax = 3;
}  // namespace

void BOSS_1::Start() {
  rig = Object()->GetComponent<Rigidbody2D>();
  anim = Object()->GetComponent<Animator>();
  player = SceneLookup::FindActive<game::Player>();
  // Kept before any turning, because Walk writes x or -x from it; reading the current scale later
  // would pick up a mirrored value.
  x = transform().LocalScale().x;
  bosses::FillBar(HealthBar.Get(), health);
}

void BOSS_1::Update() {
  if (isDead || !player || player->isFinish) return;
  if (moving) Walk(Time::DeltaTime());
  if (HeroInReach()) {
    // This branch keeps a resting boss from starting another strike while the hero stays in reach.
    // It also holds before `moving` is first set.
    if (!moving) {
      if (anim) anim->SetBool("walk", false);
      return;
    }
    StartCoroutine(Strike());
    // The rest runs beside the blow, not after it: with a `delayHit` of 0.1 and a rest of 2
    // seconds, the boss walks again 2 seconds after the strike began.
    StartCoroutine(Pause(kPauseMin, kPauseMax));
  }
  // The walk animation needs a sighting too, so a boss that is free to move but sees nobody stands
  // idle.
  if (anim) anim->SetBool("walk", moving && bool(hit));
}

// Looks left first, then right, and steps the way it saw the hero.
void BOSS_1::Walk(float dt) {
  Vec3 p = transform().Position();
  Vec2 eye{p.x, p.y + kEyeHeight};
  // Scaled by the frame time, so speed is in units per second: speed 1 over a 0.02 second frame
  // gives a step of 0.02.
  Vec2 step = transform().Right() * (speed * dt);
  Vec3 scale = transform().LocalScale();
  RaycastHit2D ray = Physics2D::Raycast(eye, {-1, 0}, distanceDetectPlayer, playerLayer);
  if (ray) {
    transform().Translate({-step.x, -step.y, 0});
    transform().SetLocalScale({x, scale.y, scale.z});
  } else {
    // Cast only when the left ray missed, so a hit on the left wins if both sides would find
    // something.
    ray = Physics2D::Raycast(eye, {1, 0}, distanceDetectPlayer, playerLayer);
    if (ray) {
      transform().SetLocalScale({-x, scale.y, scale.z});
      transform().Translate({step.x, step.y, 0});
    }
  }
  // Holds the right ray's result when the left one missed, so two misses empty it and stop the
  // walk animation. It is not refreshed while the boss rests.
  hit = {ray.collider, ray.point, ray.distance};
}

// Reach is a circle around `centerPoint`, or around the boss itself when none is set. Colliders on
// the layer that do not belong to the hero are passed over.
Player* BOSS_1::HeroInReach() const {
  Vec3 c = centerPoint ? centerPoint->transform().Position() : transform().Position();
  for (Collider2D* col : Physics2D::OverlapCircleAll({c.x, c.y}, attackZone, playerLayer))
    if (Player* hero = kit::HeroOf(col)) return hero;
  return nullptr;
}

// The blow lands only if the hero is still within reach when it comes down.
Routine BOSS_1::Strike() {
  if (anim) anim->SetTrigger("attack");
  co_await WaitFor::Seconds(delayHit);
  if (Player* hero = HeroInReach()) hero->TakeDamage(givePlayerDamage, {0, 3}, Object());
}

Routine BOSS_1::Pause(float min, float max) {
  moving = false;
  co_await WaitFor::Seconds(Random::Range(min, max));
  moving = true;
}

// The damage passed in is ignored and each hit costs `damagePerHit`: with the defaults, 100 health
// lasts ten hits.
void BOSS_1::TakeDamage(float, Vec2, GameObject*) {
  if (isDead) return;
  if (anim) anim->SetTrigger("hit");
  health -= damagePerHit;
  // Set before Die runs, so later hits return at the top and the level is finished only once.
  isDead = health <= 0;
  if (HealthBar) HealthBar->currentHealth = health;
  if (isDead) Die();
}

void BOSS_1::Die() {
  kit::PlaySfx(deadSound);
  if (anim) {
    anim->SetTrigger("die");
    anim->SetBool("isDead", true);
  }
  bosses::HideBar(HealthBar.Get());
  bosses::DisableColliders(*Object());
  if (rig) rig->SetBodyType(BodyType::Kinematic);
  bosses::FinishLevel();
}

void BOSS_1::OnTriggerEnter2D(Collider2D* other) {
  bosses::ContactTick(*this, other);
}

void BOSS_1::OnTriggerStay2D(Collider2D* other) {
  bosses::ContactTick(*this, other);
}

}  // namespace fen::game

namespace fen {

// Accepts only null and then clears the value; anything else is reported through err.
bool FieldCodec<game::BOSS_1::SightHit>::Read(game::BOSS_1::SightHit& v, const nlohmann::json& j,
                                              LoadContext&, std::string& err) {
  if (!j.is_null()) return err = "expected null: the last sight ray is found in play", false;
  v = {};
  return true;
}

// An empty hit becomes null, the one form Read accepts; otherwise the collider is given by its
// object's path.
nlohmann::json FieldCodec<game::BOSS_1::SightHit>::Write(const game::BOSS_1::SightHit& v) {
  if (!v) return nullptr;
  return {{"collider", codec::PathOf(v.collider->Object())},
          {"point", FieldCodec<Vec2>::Write(v.point)},
          {"distance", FieldCodec<float>::Write(v.distance)}};
}

}  // namespace fen
