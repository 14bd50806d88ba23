/*
 * Loads a controller in stages, from file to text to JSON to checked controller, and gives null as
 * soon as one fails. Name lookups are linear searches whose results index the vectors behind
 * Parameters(), States() and Clips(). What can change on a const controller is the list of
 * parameter names already reported.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimationDocument.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/base/Log.h"

namespace fen {

std::unique_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
  const auto text = AnimationDocument::ReadFile(path);
  if (!text) return nullptr;
  return LoadFromString(*text, path);
}

std::unique_ptr<AnimatorController> AnimatorController::LoadFromString(
    std::string_view text, const std::string& nameForMessages) {
  const auto document = AnimationDocument::Parse(text, nameForMessages);
  if (!document) return nullptr;
  return AnimatorControllerReader::Read(*document, nameForMessages);
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindClip(std::string_view clipName) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i]->name == clipName) return static_cast<int>(i);
  return -1;
}

void AnimatorController::ReportParameterOnce(std::string_view parameterName,
                                             const std::string& message) const {
  // The key is the parameter name alone, so a second, different mistake with the same name stays
  // silent too.
  if (std::find(reportedParameters.begin(), reportedParameters.end(), parameterName) !=
      reportedParameters.end())
    return;
  reportedParameters.emplace_back(parameterName);
  Log::Error(name + ": " + message);
}

}  // namespace fen
