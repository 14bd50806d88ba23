/*
 * Flies a boss between perches and sends it diving at the hero. With neither `attack` nor `backup`
 * set it patrols; the dive timer sets `attack`, and reaching the hero or taking a hit swaps it for
 * `backup`. The flight back ends at a random perch, where the next timer starts. All flight goes
 * through FlyTowards, which moves the boss and tells whether it has arrived.
 */
#include "game/enemies/bosses/BOSS_3.h"

#include <cmath>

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

FEN_REGISTER(BOSS_3) {
  t.Field("anim", &BOSS_3::anim);
  t.Field("health", &BOSS_3::health);
  t.Field("damagePerHit", &BOSS_3::damagePerHit);
  t.Field("attackSound", &BOSS_3::attackSound);
  t.Field("deadSound", &BOSS_3::deadSound);
  t.Field("HealthBar", &BOSS_3::HealthBar);
  t.Field("speedFly", &BOSS_3::speedFly);
  t.Field("speedAttack", &BOSS_3::speedAttack);
  t.Field("attackMin", &BOSS_3::attackMin);
  t.Field("attackMax", &BOSS_3::attackMax);
  t.Field("PointBackUps", &BOSS_3::PointBackUps);
  t.Field("pointBackUp", &BOSS_3::pointBackUp);
  t.Field("currentPatrolPoint", &BOSS_3::currentPatrolPoint);
  t.Field("player", &BOSS_3::player);
  t.Field("attack", &BOSS_3::attack);
  t.Field("backup", &BOSS_3::backup);
  t.Field("oldPos", &BOSS_3::oldPos);
  t.Field("currentPos", &BOSS_3::currentPos);
  t.Field("isDead", &BOSS_3::isDead);
  t.Field("rig", &BOSS_3::rig);
  t.Field("DamageToPlayer", &BOSS_3::DamageToPlayer);
  t.Field("rateDamage", &BOSS_3::rateDamage);
  t.Field("pushPlayer", &BOSS_3::pushPlayer);
  t.Field("nextDamage", &BOSS_3::nextDamage);
  t.Field("canBeKillOnHead", &BOSS_3::canBeKillOnHead);
  t.Op("Play", &BOSS_3::Play);
}

namespace {
constexpr float kArrived = 0.1f;
// Shares of `speedFly`: at 4 units per second the boss patrols at 2 and flies back at 8.
constexpr float kPatrolSpeedShare = 0.5f;
constexpr float kReturnSpeedShare = 2;
const Vec2 kDeathFling{0, 200};
}  // namespace

void BOSS_3::Start() {
  player = SceneLookup::FindActive<game::Player>();
  currentPatrolPoint = RandomPerch();
  rig = Object()->GetComponent<Rigidbody2D>();
  anim = Object()->GetComponent<Animator>();
  bosses::FillBar(HealthBar.Get(), health);
  // Both start equal so that the first Face sees only movement made since the start.
  oldPos = currentPos = transform().Position().x;
}

GameObject* BOSS_3::RandomPerch() const {
  if (PointBackUps.empty()) return nullptr;
  // The index has to stay below the size, so this counts on the integer Range leaving out its
  // upper bound. The same perch may be drawn twice in a row.
  return PointBackUps[size_t(Random::Range(0, int(PointBackUps.size())))].Get();
}

// One dive timer at a time: a hit while the boss waits to dive would otherwise leave a second
// timer running, and the boss would dive twice as often, even while flying back.
void BOSS_3::StartDiveTimer() {
  StopCoroutine(diveTimer_);
  diveTimer_ = StartCoroutine(DiveTimer());
}

Routine BOSS_3::DiveTimer() {
  co_await WaitFor::Seconds(Random::Range(attackMin, attackMax));
  // Only the flag changes here; the dive itself is flown by Update from its next run on.
  attack = true;
  kit::PlaySfx(attackSound);
}

void BOSS_3::Update() {
  if (isDead) return;
  float dt = Time::DeltaTime();
  // The patrol stops while either flag is set, so two flights do not pull at the position in one
  // update.
  if (!attack && !backup && currentPatrolPoint) {
    if (FlyTowards(currentPatrolPoint->transform().Position(), speedFly * kPatrolSpeedShare * dt)) {
      currentPatrolPoint = RandomPerch();
      return;
    }
  }
  if (backup) {
    // Without a perch to return to the return flight is over at once.
    if (!pointBackUp ||
        FlyTowards(pointBackUp->transform().Position(), speedFly * kReturnSpeedShare * dt)) {
      // The next dive is timed from the end of the return flight, so a long way back does not
      // shorten the wait on the perch.
      backup = false;
      StartDiveTimer();
    }
  }
  if (attack && player) {
    // The hero's position is read anew each update, so the dive follows him instead of heading for
    // where he stood when it began.
    if (FlyTowards(player->transform().Position(), speedAttack * dt)) {
      Return();
      return;
    }
  }
  Face();
}

// Moves at most `maxStep` along the straight line and reports whether less than 0.1 is left
// afterwards. From (0, 0) to (3, 4) the distance is 5, so a step of 1 lands on (0.6, 0.8) with 4
// still to go, and the result is false.
bool BOSS_3::FlyTowards(Vec3 target, float maxStep) {
  Vec3 p = transform().Position();
  float dx = target.x - p.x, dy = target.y - p.y;
  float d = std::sqrt(dx * dx + dy * dy);
  // A target within one step is taken exactly, which prevents overshooting; the zero test keeps
  // the division below from ever seeing d = 0. Both branches set z to 0.
  if (d <= maxStep || d == 0) {
    p = {target.x, target.y, 0};
  } else {
    p = {p.x + dx / d * maxStep, p.y + dy / d * maxStep, 0};
  }
  transform().SetPosition(p);
  float ex = target.x - p.x, ey = target.y - p.y;
  return std::sqrt(ex * ex + ey * ey) < kArrived;
}

// Authored facing left: flying left keeps the scale, flying right mirrors it.
void BOSS_3::Face() {
  currentPos = transform().Position().x;
  // Equal positions match neither test, so straight vertical flight keeps the last facing.
  if (currentPos < oldPos) transform().SetLocalScale({1, 1, 1});
  if (currentPos > oldPos) transform().SetLocalScale({-1, 1, 1});
  oldPos = currentPos;
}

// Picks the perch once for the whole flight back, so the goal does not change on the way.
void BOSS_3::Return() {
  attack = false;
  backup = true;
  pointBackUp = RandomPerch();
}

void BOSS_3::TakeDamage(float, Vec2, GameObject*) {
  if (isDead) return;
  health -= damagePerHit;
  isDead = health <= 0;
  if (HealthBar) HealthBar->currentHealth = health;
  if (isDead) Die();
  // A hit breaks off a dive and sends the boss back to a perch. After the killing hit the flags no
  // longer matter to Update, which stops at `isDead`.
  Return();
}

void BOSS_3::Die() {
  kit::PlaySfx(deadSound);
  if (anim) anim->SetTrigger("Dead");
  bosses::HideBar(HealthBar.Get());
  bosses::DisableColliders(*Object());
  if (rig) {
    // The body is made dynamic before the push, since a force moves only a dynamic body; the dead
    // boss is thrown upwards.
    rig->SetBodyType(BodyType::Dynamic);
    rig->AddForce(kDeathFling);
  }
  bosses::FinishLevel();
}

void BOSS_3::OnTriggerEnter2D(Collider2D* other) {
  bosses::ContactTick(*this, other);
}

void BOSS_3::OnTriggerStay2D(Collider2D* other) {
  bosses::ContactTick(*this, other);
}

}  // namespace fen::game
