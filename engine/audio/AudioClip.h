// A sound file loaded for playing, and how long it lasts.
#pragma once

#include <memory>
#include <string>

namespace fen {

// Decoded samples, owned by the back end that decoded them; the silent back end has none.
struct ClipSamples;

struct AudioClip {
  std::string name;  // the file name without its extension, e.g. "Knock"
  std::string path;  // empty for a clip that was never found
  // Seconds of sound, read from the file itself so that every back end times it alike.
  // 0 for a missing or unreadable clip: such a clip never plays.
  double length = 0;
  std::shared_ptr<const ClipSamples> samples;
};

}  // namespace fen
