// An animation controller: the immutable, shared description of how one kind of object animates
// (parameters with defaults, clips, states, transitions). Per-object play state lives in
// AnimatorRuntime.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace fen {

class AnimatorController {
 public:
  enum class ParameterKind { Float, Bool, Int, Trigger };
  enum class ConditionOp { True, False, Greater, Less, Equals, NotEquals, Set };

  struct Parameter {
    std::string name;
    ParameterKind kind = ParameterKind::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
  };
  struct Condition {
    int parameter = 0;  // index into Parameters()
    ConditionOp op = ConditionOp::True;
    float threshold = 0;   // float parameters
    int intThreshold = 0;  // int parameters
  };
  struct Transition {
    int target = 0;  // index into States()
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;               // normalized time of the source state
    bool canTransitionToSelf = true;  // read only for transitions from any state
  };
  struct State {
    std::string name;
    int clip = 0;  // index into Clips(); also the clip's slot for override sets
    std::vector<Transition> transitions;
  };

  // Null, with one error line naming the file and the place, when the file is refused.
  static std::unique_ptr<AnimatorController> Load(const std::string& path);
  static std::unique_ptr<AnimatorController> LoadFromString(std::string_view text,
                                                            const std::string& nameForMessages);

  const std::string& Name() const { return name; }
  const std::vector<Parameter>& Parameters() const { return parameters; }
  const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return clips; }
  const std::vector<State>& States() const { return states; }
  const std::vector<Transition>& AnyStateTransitions() const { return anyState; }
  int EntryState() const { return entryState; }

  // Indices, or -1 when there is no such name.
  int FindParameter(std::string_view parameterName) const;
  int FindState(std::string_view stateName) const;
  int FindClip(std::string_view clipName) const;

  // Logs a misuse of the parameter `parameterName` the first time only, so code that sets a
  // parameter every frame cannot flood the log. Shared by every runtime of this controller.
  void ReportParameterOnce(std::string_view parameterName, const std::string& message) const;

 private:
  friend class AnimatorControllerReader;
  AnimatorController() = default;

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  std::vector<State> states;
  std::vector<Transition> anyState;
  int entryState = 0;
  mutable std::vector<std::string> reportedParameters;
};

}  // namespace fen
