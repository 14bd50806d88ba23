// Input replays: the seed, the start scene and every input event by frame. Playing one back
// gives the recorded run again, bit for bit. See docs/replay-format.md.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace fen {

struct Replay {
  // The longest run a replay may ask for: about 190 days at 60 frames a second. A larger count
  // is a damaged or hostile file, not a recording.
  static constexpr uint64_t kMaxFrames = 1'000'000'000;

  uint64_t seed = 1;
  std::string scene;
  std::string sceneFile;
  uint64_t frames = 0;
  std::map<uint64_t, std::vector<InputEvent>> events;  // by frame, 1-based
  // Stored values that change how the run plays (the game names them, see
  // ProgramHooks::replayedSettings), as they were when it was recorded; absent keys were unset.
  std::map<std::string, int> settings;

  // nullopt with an error line naming the file and the place when the file is bad.
  static std::optional<Replay> Load(const std::string& path);
  bool Save(const std::string& path) const;
  void Record(uint64_t frame, const std::vector<InputEvent>& frameEvents);
  void QueueFrame(uint64_t frame) const;  // hands the frame's events to the input
};

}  // namespace fen
