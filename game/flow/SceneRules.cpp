/*
 * Answers the scene rules by comparing the active scene's build index or name with the header's
 * table. Without a running engine the index is -1 and the name empty, so the yes-or-no rules say
 * false, the camera rules give no value and the finish flag gets its default ending.
 */
#include "game/flow/SceneRules.h"

#include "engine/core/Engine.h"

namespace fen::game {
namespace {
using S = SceneRules;

bool NameIsOneOf(std::initializer_list<int> buildIndexes) {
  const std::string& name = S::Name();
  for (int i : buildIndexes)
    if (name == S::NameOf(i)) return true;
  return false;
}

bool IndexIsOneOf(std::initializer_list<int> buildIndexes) {
  int index = S::BuildIndex();
  for (int i : buildIndexes)
    if (index == i) return true;
  return false;
}
}  // namespace

int SceneRules::BuildIndex() {
  Engine* e = Engine::Current();
  return e ? e->ActiveBuildIndex() : -1;
}

const std::string& SceneRules::Name() {
  // Static because Name returns a reference, which must outlive the call.
  static const std::string none;
  Engine* e = Engine::Current();
  return e ? e->ActiveSceneName() : none;
}

bool SceneRules::KeyWalkStopsSpray() {
  return IndexIsOneOf({kBunnyScene, kFarm, kFacility});
}

bool SceneRules::HeroHeldRightOfLeftEdge() {
  return IndexIsOneOf({kBunnyScene, kFarm});
}

// A value replaces the usual limit, while nullopt leaves the caller with its own.
std::optional<float> SceneRules::CameraRightLimit() {
  switch (BuildIndex()) {
    case kThirdLevel:
      return 400.f;
    case kFarm:
      return 106.f;
    case kFacility:
      return 750.f;
    default:
      return std::nullopt;
  }
}

std::optional<float> SceneRules::CameraHeadroom() {
  if (BuildIndex() == kFarm) return 5.f;
  return std::nullopt;
}

bool SceneRules::DownwardOnlyCeilings() {
  return NameIsOneOf({kFarm, kFacility});
}

bool SceneRules::HeroHasSpraySound() {
  return NameIsOneOf({kThirdLevel, kFarm, kFacility});
}

bool SceneRules::VegetablesResetOnContinue() {
  return NameIsOneOf({kFarm, kFacility});
}

SceneRules::FlagEnding SceneRules::FinishFlagEnding() {
  // IndexOf turns the name into a number the switch can use; an unlisted name gives -1 and lands
  // in the default.
  switch (IndexOf(Name())) {
    case kBunnyScene:
      return FlagEnding::ScreensFinish;
    case kFirstLevel:
      return FlagEnding::BunnyThanks;
    case kThirdLevel:
      return FlagEnding::TreeSpeaks;
    case kFarm:
      return FlagEnding::CloakManLeaves;
    case kFacility:
      return FlagEnding::BossBeaten;
    default:
      return FlagEnding::GameFinish;
  }
}

}  // namespace fen::game
