/*
 * Stateless helpers for a boss's start, contact and death. The bar is filled by writing one health
 * value as both maximum and current, and the knock-back is worked out from the hero's present
 * velocity. An absent bar or game manager makes its step do nothing.
 */
#include "game/enemies/bosses/BossSteps.h"

#include "engine/components/BoxCollider2D.h"
#include "engine/components/CircleCollider2D.h"
#include "game/flow/GameManager.h"

namespace fen::game::bosses {

namespace {
constexpr float kPushXMin = 10, kPushXMax = 15;
constexpr float kPushYMin = 5, kPushYMax = 15;

float Limit(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

void FillBar(HealthBarEnemy* bar, float health) {
  if (!bar) return;
  bar->maxHealth = health;
  bar->currentHealth = health;
}

void HideBar(HealthBarEnemy* bar) {
  if (bar) bar->Object()->SetActive(false);
}

void DisableColliders(GameObject& boss) {
  for (auto* box : boss.GetComponents<BoxCollider2D>()) box->SetEnabled(false);
  for (auto* circle : boss.GetComponents<CircleCollider2D>()) circle->SetEnabled(false);
}

void FinishLevel() {
  if (GameManager::Instance) GameManager::Instance->GameFinish();
}

void KnockBack(Player& hero, const Transform& boss) {
  float vx = hero.velocity.x, vy = hero.velocity.y;
  float ax = Limit(std::fabs(vx), kPushXMin, kPushXMax);
  float ay = Limit(std::fabs(vy), kPushYMin, kPushYMax);
  // Speeds are limited before the signs are chosen. A hero on the left moving at (4, -20) gets
  // (-10, 15); one standing still level with the boss counts as on the right and gets (10, -5).
  bool heroOnRight = hero.transform().Position().x - boss.Position().x >= 0;
  hero.SetForce({heroOnRight ? ax : -ax, vy >= 0 ? -ay : ay});
}

}  // namespace fen::game::bosses
