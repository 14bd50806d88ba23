// The full-screen cover shown while a scene loads. It registers itself and hides at once when
// it first wakes, so the level begins with the cover ready but out of sight.
#pragma once

#include "engine/core/Component.h"
#include "game/flow/ILoadingCover.h"

namespace fen::game {

class LoadingSreen final : public Component, public ILoadingCover {
 public:
  static Ref<LoadingSreen> Instance;

  // Reveals the registered cover; without one nothing happens.
  static void Show();

  // Show() as an operation, for buttons and messages, and for the flow, which finds the cover
  // by type even while it is hidden.
  void ShowRegistered() { Show(); }
  void ShowCover() override { Show(); }

  void Awake() override;

  static void ResetStatics();
};

}  // namespace fen::game
