// An event a runtime reports because playback crossed its clip time during an Update.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace fen {

struct AnimationEvent {
  // Holding the clip keeps `event` valid even when a handler swaps the runtime's override set
  // while later events of the same Update are still waiting to be delivered.
  std::shared_ptr<const AnimationClip> clip;
  const AnimationClip::Event* event = nullptr;

  const std::string& Function() const { return event->function; }
  AnimationClip::ArgKind ArgKind() const { return event->argKind; }
};

}  // namespace fen
