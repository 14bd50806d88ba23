// A sprite clip: a run of sprite frames shown at a fixed rate, with named events at clip times.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fen {

class AnimationClip {
 public:
  enum class ArgKind { None, String, Float, Int };

  // A named operation to call on the object when playback crosses `time` (seconds into a pass).
  struct Event {
    float time = 0;
    std::string function;
    ArgKind argKind = ArgKind::None;
    std::string stringArg;
    float floatArg = 0;
    int intArg = 0;
  };

  std::string name;
  std::vector<std::string> frames;  // sprite asset names, in playing order
  float fps = 12;
  bool loop = true;
  std::vector<Event> events;  // fired in this order within a pass, so keep them sorted by time

  // Seconds one pass takes. Only meaningful for a valid clip (frames present, fps > 0).
  float Length() const { return static_cast<float>(frames.size()) / fps; }
  // floor(time * fps), held on the last frame once a pass is over.
  size_t FrameIndexAt(float time) const;
  // Empty when the clip can be played; otherwise what is wrong with it.
  std::string Problem() const;
};

}  // namespace fen
