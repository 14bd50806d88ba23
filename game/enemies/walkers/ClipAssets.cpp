// Animation clips as assets of their own, for fields that name one clip (the walking clips of
// the third level's enemies): "anim/walkers/slime.anim.json#gassyWalkAnim" is the clip
// "gassyWalkAnim" of that controller file.
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Assets.h"

namespace fen::game {
namespace {

std::shared_ptr<const AnimationClip> LoadClip(const std::string& path, std::string& error) {
  size_t hash = path.rfind('#');
  if (hash == std::string::npos || hash == 0 || hash + 1 == path.size()) {
    error = "expected a controller file and a clip name: \"<file>.anim.json#<clip>\"";
    return nullptr;
  }
  std::string file = path.substr(0, hash), clip = path.substr(hash + 1);
  auto controller = Assets::Load<AnimatorController>(file, error);
  if (!controller) {
    error = file + ": " + error;
    return nullptr;
  }
  int index = controller->FindClip(clip);
  if (index < 0) {
    error = "no clip \"" + clip + "\" in " + file;
    return nullptr;
  }
  return controller->Clips()[size_t(index)];
}

const bool kClipLoader = [] {
  Assets::RegisterLoader<AnimationClip>(LoadClip);
  return true;
}();

}  // namespace
}  // namespace fen::game
