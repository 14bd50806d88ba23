// Builds a clip from its JSON description; shared by controllers and override sets.
#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationJsonNode.h"

namespace fen {

class AnimationClipReader {
 public:
  // Throws AnimationFormatError naming the offending place.
  static std::shared_ptr<const AnimationClip> Read(const AnimationJsonNode& node);

 private:
  static std::vector<std::string> ReadFrames(const AnimationJsonNode& node);
  static AnimationClip::Event ReadEvent(const AnimationJsonNode& node, float clipLength);
};

}  // namespace fen
