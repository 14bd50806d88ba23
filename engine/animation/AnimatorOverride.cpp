/*
 * Builds and edits a list of slot name and clip pairs, from a file or clip by clip. Loading fills
 * a local set and returns it only when the whole document was accepted. Slot names are not checked
 * against a controller here; AnimatorRuntime::SetOverride does that when the set is applied.
 */
#include "engine/animation/AnimatorOverride.h"

#include "engine/animation/AnimationClipReader.h"
#include "engine/animation/AnimationDocument.h"
#include "engine/animation/AnimationJsonNode.h"
#include "engine/base/Log.h"

namespace fen {

std::unique_ptr<AnimatorOverride> AnimatorOverride::Load(const std::string& path) {
  const auto text = AnimationDocument::ReadFile(path);
  if (!text) return nullptr;
  return LoadFromString(*text, path);
}

std::unique_ptr<AnimatorOverride> AnimatorOverride::LoadFromString(
    std::string_view text, const std::string& nameForMessages) {
  const auto document = AnimationDocument::Parse(text, nameForMessages);
  if (!document) return nullptr;
  auto set = std::make_unique<AnimatorOverride>(nameForMessages);
  try {
    const AnimationJsonNode root(*document, "");
    root.ExpectObject({"slots"});
    for (const auto& [slot, clip] : root.Member("slots").Members())
      set->slots.emplace_back(slot, AnimationClipReader::Read(clip));
  } catch (const AnimationFormatError& e) {
    Log::Error(nameForMessages + ": " + e.path + ": " + e.message);
    return nullptr;
  }
  return set;
}

void AnimatorOverride::SetClip(std::string_view slot, std::shared_ptr<const AnimationClip> clip) {
  if (clip) {
    if (const std::string problem = clip->Problem(); !problem.empty()) {
      Log::Error(name + ": slot \"" + std::string(slot) + "\": " + problem);
      return;
    }
  }
  for (auto it = slots.begin(); it != slots.end(); ++it) {
    if (it->first != slot) continue;
    if (clip)
      it->second = std::move(clip);
    else
      slots.erase(it);
    // Returning at once matters after erase, which invalidates `it`; a further ++it would be
    // undefined.
    return;
  }
  // Reached when the slot was not listed; clearing such a slot with a null clip does nothing.
  if (clip) slots.emplace_back(std::string(slot), std::move(clip));
}

const std::shared_ptr<const AnimationClip>& AnimatorOverride::Find(std::string_view slot) const {
  // Find returns a reference, so the null answer needs an object that outlives the call.
  static const std::shared_ptr<const AnimationClip> kNone;
  for (const auto& [slotName, clip] : slots)
    if (slotName == slot) return clip;
  return kNone;
}

}  // namespace fen
