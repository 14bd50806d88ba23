/*
 * Turns a playback time into a frame index and names the first fault that makes a clip unplayable.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

namespace fen {

size_t AnimationClip::FrameIndexAt(float time) const {
  if (frames.empty()) return 0;
  const size_t last = frames.size() - 1;
  // Written as a negation so that NaN also lands on frame 0.
  if (!(time > 0)) return 0;
  const double index = std::floor(static_cast<double>(time) * fps);
  // Compared as doubles before the cast, since a huge or infinite value cannot be converted to
  // size_t.
  return index >= static_cast<double>(last) ? last : static_cast<size_t>(index);
}

std::string AnimationClip::Problem() const {
  if (frames.empty()) return "clip \"" + name + "\" has no frames";
  if (!(fps > 0) || !std::isfinite(fps)) return "clip \"" + name + "\" needs a frame rate above 0";
  for (const Event& e : events) {
    if (!(e.time >= 0) || e.time > Length())
      return "clip \"" + name + "\": event \"" + e.function + "\" lies outside the clip";
  }
  return {};
}

}  // namespace fen
