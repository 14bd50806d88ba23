// The fight's progress on screen: "Boss Destroyed: " and the share of health the boss has lost.
#pragma once

#include "engine/components/Text.h"
#include "engine/core/Component.h"

namespace fen::game {

class BossRoomMonitor final : public Component {
 public:
  static Ref<BossRoomMonitor> Instance;
  Ref<ui::Text> healthText;
  float initialHEalth = 0;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  static void ResetStatics();
};

}  // namespace fen::game
