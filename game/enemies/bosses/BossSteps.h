// Steps the general-purpose bosses share: their bar, their death throes and the contact with
// the hero of the walker and the flyer.
#pragma once

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/bosses/HealthBarEnemy.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game::bosses {

// At the boss's start the bar is full at the boss's health.
void FillBar(HealthBarEnemy* bar, float health);
// A boss that dies: its bar hidden, every box and circle collider of its object switched off.
void HideBar(HealthBarEnemy* bar);
void DisableColliders(GameObject& boss);
// The level ends with the boss.
void FinishLevel();
// The hero pushed away sideways and his vertical motion turned round.
void KnockBack(Player& hero, const Transform& boss);

// One physics step of the hero in the boss's trigger area. A landing from above hurts the
// boss and bounces the hero the way the boss faces; any other touch pushes him away, and hurts
// him when the boss has contact damage.
template <class Boss>
void ContactTick(Boss& boss, const Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero || !hero->isPlaying) return;
  float now = Time::Now();
  if (now < boss.nextDamage + boss.rateDamage) return;
  boss.nextDamage = now;
  const Transform& t = boss.transform();
  if (boss.canBeKillOnHead && hero->transform().Position().y > t.Position().y) {
    float pushX = t.LocalScale().x > 0 ? -boss.pushPlayer.x : boss.pushPlayer.x;
    hero->SetForce({pushX, boss.pushPlayer.y});
    boss.TakeDamage(boss.damagePerHit, {0, 0}, boss.Object());
    return;
  }
  // The push comes first: a boss without contact damage still keeps the hero off.
  KnockBack(*hero, t);
  if (boss.DamageToPlayer == 0) return;
  hero->TakeDamage(float(boss.DamageToPlayer), {0, 0}, boss.Object());
}

}  // namespace fen::game::bosses
