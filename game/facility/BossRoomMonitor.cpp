/*
 * Remembers the boss's health at the start, both as the base for the percentage shown and as the
 * value `BossFight::OnReset` restores.
 */
#include "game/facility/BossRoomMonitor.h"

#include <cmath>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/facility/BossFight.h"

namespace fen::game {

Ref<BossRoomMonitor> BossRoomMonitor::Instance;

FEN_REGISTER(BossRoomMonitor) {
  t.Static("Instance", &BossRoomMonitor::Instance);
  t.Field("healthText", &BossRoomMonitor::healthText);
  t.Field("initialHEalth", &BossRoomMonitor::initialHEalth);
  t.StaticReset(&BossRoomMonitor::ResetStatics);
}

void BossRoomMonitor::ResetStatics() {
  Instance = nullptr;
}

void BossRoomMonitor::Awake() {
  Instance = this;
}

void BossRoomMonitor::Start() {
  // The boss must hold its full health by now; without a boss the stored value is left as it was.
  if (BossFight* boss = BossFight::Instance) initialHEalth = float(boss->bossHealth);
}

void BossRoomMonitor::LateUpdate() {
  BossFight* boss = BossFight::Instance;
  if (!healthText || !boss) return;
  // A boss without health has lost nothing: no division by zero into the text.
  int percent = 0;
  // Rounded down: from 30 health, 20 left gives 33 percent.
  if (initialHEalth != 0)
    percent = int(std::floor((initialHEalth - float(boss->bossHealth)) / initialHEalth * 100));
  healthText->text = "Boss Destroyed: " + std::to_string(percent) + " %";
}

}  // namespace fen::game
