// Turns a parsed controller file into an AnimatorController, checking every name it refers to.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationJsonNode.h"
#include "engine/animation/AnimatorController.h"

namespace fen {

class AnimatorControllerReader {
 public:
  // Null, with one error line "<name>: <json path>: <problem>", when the document is refused.
  static std::unique_ptr<AnimatorController> Read(const nlohmann::json& document,
                                                  const std::string& name);

 private:
  using Controller = AnimatorController;

  explicit AnimatorControllerReader(Controller& out) : out(out) {}
  void ReadRoot(const AnimationJsonNode& root);
  void ReadParameter(const AnimationJsonNode& node);
  void ReadDefault(const AnimationJsonNode& node, Controller::Parameter& p);
  void ReadClips(const AnimationJsonNode& node);
  void ReadStateHeads(const AnimationJsonNode& node);
  std::vector<Controller::Transition> ReadTransitions(const AnimationJsonNode& node,
                                                      bool fromAnyState);
  Controller::Transition ReadTransition(const AnimationJsonNode& node, bool fromAnyState);
  void ReadExitTime(const AnimationJsonNode& node, Controller::Transition& t);
  Controller::Condition ReadCondition(const AnimationJsonNode& node);
  void ReadThreshold(const AnimationJsonNode& node, const Controller::Parameter& p,
                     Controller::Condition& c);
  int StateNamed(const AnimationJsonNode& node);

  Controller& out;
};

}  // namespace fen
