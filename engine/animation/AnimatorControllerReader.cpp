/*
 * Builds a controller from parsed JSON in dependent steps: parameters, clips, state names with
 * their clips, then transitions and the entry state. Each step resolves names against what `out`
 * already holds and stores indices, so changing the order would turn valid names into unknown
 * ones. A refusal is thrown as an AnimationFormatError from wherever it is found and caught once
 * in Read, which logs it and drops the half-built controller.
 */
#include "engine/animation/AnimatorControllerReader.h"

#include <array>
#include <utility>

#include "engine/animation/AnimationClipReader.h"
#include "engine/base/Log.h"

namespace fen {
namespace {
using Kind = AnimatorController::ParameterKind;
using Op = AnimatorController::ConditionOp;

constexpr std::array<std::pair<std::string_view, Kind>, 4> kKinds{{
    {"float", Kind::Float},
    {"bool", Kind::Bool},
    {"int", Kind::Int},
    {"trigger", Kind::Trigger},
}};
constexpr std::array<std::pair<std::string_view, Op>, 7> kOps{{
    {"true", Op::True},
    {"false", Op::False},
    {"greater", Op::Greater},
    {"less", Op::Less},
    {"equals", Op::Equals},
    {"notEquals", Op::NotEquals},
    {"set", Op::Set},
}};

std::string_view KindName(Kind kind) {
  for (const auto& [text, k] : kKinds)
    if (k == kind) return text;
  return "?";
}

// Runs at load time so the runtime can compare without checking kinds again: equality is limited
// to ints, ordering to floats and ints.
bool OpFits(Op op, Kind kind) {
  switch (op) {
    case Op::True:
    case Op::False:
      return kind == Kind::Bool;
    case Op::Greater:
    case Op::Less:
      return kind == Kind::Float || kind == Kind::Int;
    case Op::Equals:
    case Op::NotEquals:
      return kind == Kind::Int;
    case Op::Set:
      return kind == Kind::Trigger;
  }
  return false;
}

bool NeedsThreshold(Op op) {
  return op == Op::Greater || op == Op::Less || op == Op::Equals || op == Op::NotEquals;
}
}  // namespace

std::unique_ptr<AnimatorController> AnimatorControllerReader::Read(const nlohmann::json& document,
                                                                   const std::string& name) {
  // The constructor is private and open to this class as a friend, which std::make_unique is not,
  // hence the plain new.
  std::unique_ptr<Controller> controller(new Controller());
  controller->name = name;
  try {
    AnimatorControllerReader(*controller).ReadRoot(AnimationJsonNode(document, ""));
  } catch (const AnimationFormatError& e) {
    Log::Error(name + ": " + e.path + ": " + e.message);
    return nullptr;
  }
  return controller;
}

void AnimatorControllerReader::ReadRoot(const AnimationJsonNode& root) {
  root.ExpectObject({"parameters", "clips", "states", "anyState", "entry"});
  if (root.Has("parameters"))
    for (const AnimationJsonNode& p : root.Member("parameters").Elements()) ReadParameter(p);
  ReadClips(root.Member("clips"));
  ReadStateHeads(root.Member("states"));
  // Transitions are read after every state name is known, so they may point forwards.
  const auto states = root.Member("states").Elements();
  // ReadStateHeads pushed one state per array element in file order, so states[i] in the file and
  // out.states[i] are the same state.
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].Has("transitions"))
      out.states[i].transitions = ReadTransitions(states[i].Member("transitions"), false);
  }
  if (root.Has("anyState")) out.anyState = ReadTransitions(root.Member("anyState"), true);
  // Without "entry" the index stays 0, the first state listed, which exists because ReadStateHeads
  // refuses an empty list.
  if (root.Has("entry")) out.entryState = StateNamed(root.Member("entry"));
}

void AnimatorControllerReader::ReadParameter(const AnimationJsonNode& node) {
  node.ExpectObject({"name", "type", "default"});
  Controller::Parameter p;
  p.name = node.Member("name").Name();
  // FindParameter returns the first match, so a second declaration of the same name could never be
  // reached.
  if (out.FindParameter(p.name) >= 0)
    node.Member("name").Fail("parameter \"" + p.name + "\" is declared twice");
  const AnimationJsonNode type = node.Member("type");
  const std::string typeName = type.Name();
  bool known = false;
  for (const auto& [text, kind] : kKinds) {
    if (text == typeName) {
      p.kind = kind;
      known = true;
    }
  }
  if (!known) type.Fail("unknown type \"" + typeName + "\" (float, bool, int or trigger)");
  // The kind must be settled first, since ReadDefault picks the reader and the field to fill by
  // p.kind.
  if (node.Has("default")) ReadDefault(node.Member("default"), p);
  out.parameters.push_back(std::move(p));
}

void AnimatorControllerReader::ReadDefault(const AnimationJsonNode& node,
                                           Controller::Parameter& p) {
  switch (p.kind) {
    case Kind::Float:
      p.defaultFloat = node.Number();
      break;
    case Kind::Int:
      p.defaultInt = node.Integer();
      break;
    case Kind::Bool:
      p.defaultBool = node.Bool();
      break;
    case Kind::Trigger:
      node.Fail("a trigger has no default; it starts unset");
  }
}

void AnimatorControllerReader::ReadClips(const AnimationJsonNode& node) {
  for (const AnimationJsonNode& c : node.Elements()) {
    auto clip = AnimationClipReader::Read(c);
    if (out.FindClip(clip->name) >= 0)
      c.Member("name").Fail("clip \"" + clip->name + "\" is declared twice");
    // The position in this vector becomes the clip's index, which states store and runtimes use
    // for override slots.
    out.clips.push_back(std::move(clip));
  }
}

// First of two passes over the states: it takes names and clips and leaves transitions empty, yet
// allows the "transitions" key so that ExpectObject does not refuse it.
void AnimatorControllerReader::ReadStateHeads(const AnimationJsonNode& node) {
  const auto states = node.Elements();
  if (states.empty()) node.Fail("a controller needs at least one state");
  for (const AnimationJsonNode& s : states) {
    s.ExpectObject({"name", "clip", "transitions"});
    Controller::State state;
    state.name = s.Member("name").Name();
    if (out.FindState(state.name) >= 0)
      s.Member("name").Fail("state \"" + state.name + "\" is declared twice");
    const std::string clipName = s.Member("clip").Name();
    state.clip = out.FindClip(clipName);
    if (state.clip < 0) s.Member("clip").Fail("unknown clip \"" + clipName + "\"");
    out.states.push_back(std::move(state));
  }
}

std::vector<AnimatorController::Transition> AnimatorControllerReader::ReadTransitions(
    const AnimationJsonNode& node, bool fromAnyState) {
  std::vector<Controller::Transition> transitions;
  for (const AnimationJsonNode& t : node.Elements())
    transitions.push_back(ReadTransition(t, fromAnyState));
  return transitions;
}

// "canTransitionToSelf" is accepted only for any-state transitions; on a state's own transition it
// is an unknown key and the file is refused.
AnimatorController::Transition AnimatorControllerReader::ReadTransition(
    const AnimationJsonNode& node, bool fromAnyState) {
  if (fromAnyState)
    node.ExpectObject({"to", "conditions", "exitTime", "hasExitTime", "canTransitionToSelf"});
  else
    node.ExpectObject({"to", "conditions", "exitTime", "hasExitTime"});
  Controller::Transition t;
  t.target = StateNamed(node.Member("to"));
  if (node.Has("conditions"))
    for (const AnimationJsonNode& c : node.Member("conditions").Elements())
      t.conditions.push_back(ReadCondition(c));
  ReadExitTime(node, t);
  // A transition with neither would hold at once and be taken by the first Update that reaches it.
  // The check follows ReadExitTime because that call settles hasExitTime.
  if (t.conditions.empty() && !t.hasExitTime)
    node.Fail("a transition needs conditions or an exit time");
  t.canTransitionToSelf = node.BoolOr("canTransitionToSelf", true);
  return t;
}

void AnimatorControllerReader::ReadExitTime(const AnimationJsonNode& node,
                                            Controller::Transition& t) {
  // Giving "exitTime" switches the exit time on by itself: "exitTime" 0.8 alone leaves at 0.8,
  // "hasExitTime" true alone keeps the default of 1, and "hasExitTime" false together with an exit
  // time is refused as contradictory.
  t.hasExitTime = node.BoolOr("hasExitTime", node.Has("exitTime"));
  if (!node.Has("exitTime")) return;
  const AnimationJsonNode exitTime = node.Member("exitTime");
  if (!t.hasExitTime) exitTime.Fail("given while \"hasExitTime\" is false");
  t.exitTime = exitTime.Number();
  if (t.exitTime < 0) exitTime.Fail("must not be negative");
}

AnimatorController::Condition AnimatorControllerReader::ReadCondition(
    const AnimationJsonNode& node) {
  node.ExpectObject({"param", "op", "value"});
  Controller::Condition c;
  const AnimationJsonNode param = node.Member("param");
  const std::string paramName = param.Name();
  c.parameter = out.FindParameter(paramName);
  if (c.parameter < 0) param.Fail("unknown parameter \"" + paramName + "\"");
  // Parameters are all read before any transition, so the vector no longer grows and this
  // reference stays valid while the condition is built.
  const Controller::Parameter& p = out.parameters[c.parameter];

  const AnimationJsonNode op = node.Member("op");
  const std::string opName = op.Name();
  bool known = false;
  for (const auto& [text, o] : kOps) {
    if (text == opName) {
      c.op = o;
      known = true;
    }
  }
  if (!known) op.Fail("unknown op \"" + opName + "\"");
  // Has to precede ReadThreshold, which assumes that an op with a threshold belongs to a float or
  // int parameter.
  if (!OpFits(c.op, p.kind))
    op.Fail("\"" + opName + "\" does not apply to the " + std::string(KindName(p.kind)) +
            " parameter \"" + p.name + "\"");
  ReadThreshold(node, p, c);
  return c;
}

void AnimatorControllerReader::ReadThreshold(const AnimationJsonNode& node,
                                             const Controller::Parameter& p,
                                             Controller::Condition& c) {
  if (!NeedsThreshold(c.op)) {
    if (node.Has("value")) node.Member("value").Fail("this op takes no value");
    return;
  }
  const AnimationJsonNode value = node.Member("value");
  // Fills just the field that matches the kind: for an int parameter a value of 3 goes to
  // intThreshold and 3.5 is refused, while a float parameter takes both.
  if (p.kind == Kind::Int)
    c.intThreshold = value.Integer();
  else
    c.threshold = value.Number();
}

int AnimatorControllerReader::StateNamed(const AnimationJsonNode& node) {
  const std::string stateName = node.Name();
  const int index = out.FindState(stateName);
  if (index < 0) node.Fail("unknown state \"" + stateName + "\"");
  return index;
}

}  // namespace fen
