// The full-screen cover shown while a scene loads. It registers itself and hides at once when
// it first wakes, so the level begins with the cover ready but out of sight.
//
// A load that fails while the cover is up (the loader has logged why) would leave it up for ever:
// the cover comes down, time runs, and the player goes back to the home scene, where a notice
// says so. A failure of the home scene itself only takes the cover down, so it cannot loop. A
// cover up before its load is asked for (the cave's second of darkness) just waits.
#pragma once

#include <cstdint>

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

  // True once after a failed load, for the home scene's notice.
  static bool TakeFailedLoad();

  void Awake() override;
  void Update() override;

  static void ResetStatics();

 private:
  static bool failedLoad_;
  static bool returningHome_;     // the load on its way is the way back after a failure
  uint64_t failedLoadsSeen_ = 0;  // the engine's count of failed loads, as last handled
};

}  // namespace fen::game
