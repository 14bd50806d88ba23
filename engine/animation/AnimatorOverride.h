// An override set: replacement clips for named clip slots of a controller (a slot is the name of
// a clip in the controller). One controller serves every look of a character or enemy variant;
// swapping the set on a runtime keeps its state, time and parameters.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace fen {

class AnimatorOverride {
 public:
  explicit AnimatorOverride(std::string name = "override set") : name(std::move(name)) {}

  // Null, with one error line naming the file and the place, when the file is refused.
  static std::unique_ptr<AnimatorOverride> Load(const std::string& path);
  static std::unique_ptr<AnimatorOverride> LoadFromString(std::string_view text,
                                                          const std::string& nameForMessages);

  // Puts `clip` into `slot`, replacing what was there; a null clip empties the slot. A clip that
  // cannot be played is refused with an error line and the slot is left as it was.
  void SetClip(std::string_view slot, std::shared_ptr<const AnimationClip> clip);
  // The replacement for `slot`, or null when the slot keeps the controller's clip.
  const std::shared_ptr<const AnimationClip>& Find(std::string_view slot) const;

  const std::string& Name() const { return name; }
  const std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>>& Slots() const {
    return slots;
  }

 private:
  std::string name;
  std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> slots;
};

}  // namespace fen
