// The full-screen cover shown while a scene loads. It registers itself and hides at once when
// it first wakes, so the level begins with the cover ready but out of sight.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class LoadingSreen final : public Component {
 public:
  static Ref<LoadingSreen> Instance;

  // Reveals the registered cover; without one nothing happens.
  static void Show();

  // Show() as an operation, for buttons, messages and calls by name.
  void ShowRegistered() { Show(); }

  void Awake() override;

  static void ResetStatics();
};

}  // namespace fen::game
