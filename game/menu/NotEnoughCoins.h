// The panel shown when a purchase cannot be afforded.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class NotEnoughCoins final : public Component {
 public:
  static Ref<NotEnoughCoins> Instance;
  Ref<GameObject> Panel;

  void ShowUp();
  void Close();
  // ShowUp() on the registered panel, if there is one.
  static void ShowRegistered();

  void Awake() override;
  void Start() override;

  static void ResetStatics();
};

}  // namespace fen::game
