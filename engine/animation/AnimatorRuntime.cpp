/*
 * Plays one object's animation against a shared controller. Each Update takes at most one
 * transition, judged before time moves, then advances the current clip and appends the events
 * crossed to the caller's list. Position is held as completed passes plus time within the pass,
 * and previousTime and previousPasses remember where the last advance began, so an exit point
 * skipped by a wrap is still seen. `clips` and `values` run parallel to the controller's clips and
 * parameters, so indices stored there work here directly.
 */
#include "engine/animation/AnimatorRuntime.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/base/Log.h"

namespace fen {
namespace {
// With its article, for messages: "a float", "an int".
const char* KindName(AnimatorController::ParameterKind kind) {
  switch (kind) {
    case AnimatorController::ParameterKind::Float:
      return "a float";
    case AnimatorController::ParameterKind::Bool:
      return "a bool";
    case AnimatorController::ParameterKind::Int:
      return "an int";
    case AnimatorController::ParameterKind::Trigger:
      return "a trigger";
  }
  return "?";
}

std::string Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.append(1, '"').append(text).append(1, '"');
  return out;
}
}  // namespace

AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const AnimatorController> controllerIn)
    : controller(std::move(controllerIn)) {
  assert(controller && "an animator runtime needs a controller");
  // Clips and values must both be filled before Enter, which looks up the entry state's clip to
  // set the time.
  clips = controller->Clips();
  for (const AnimatorController::Parameter& p : controller->Parameters())
    values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  Enter(controller->EntryState(), 0);
}

void AnimatorRuntime::Update(float dt, std::vector<AnimationEvent>& fired) {
  if (!enabled) return;
  if (const Transition* t = ChooseTransition()) Take(*t);
  // A zero, negative or NaN dt gives a step of 0, which still lets a pending entry instant fire
  // unless speed is 0. A product that overflows is also treated as 0.
  const float step = dt > 0 ? dt * speed : 0;
  Advance(std::isfinite(step) ? step : 0, fired);
}

bool AnimatorRuntime::Play(std::string_view stateName, float normalizedTime) {
  const int index = controller->FindState(stateName);
  if (index < 0) {
    Log::Error(controller->Name() + ": Play: no state " + Quoted(stateName));
    return false;
  }
  // Written as !(x >= 0) because a NaN fails that comparison and would slip past x < 0.
  if (!(normalizedTime >= 0) || !std::isfinite(normalizedTime)) {
    Log::Error(controller->Name() + ": Play(" + Quoted(stateName) +
               "): normalized time must be 0 or more");
    return false;
  }
  // Restarts the state even when it is already current; parameters and set triggers are kept.
  Enter(index, normalizedTime);
  return true;
}

// --- parameters -------------------------------------------------------------------------------

const AnimatorRuntime::Value* AnimatorRuntime::Find(std::string_view name, Kind kind,
                                                    const char* caller) const {
  const int index = controller->FindParameter(name);
  if (index < 0) {
    controller->ReportParameterOnce(name, std::string(caller) + ": no parameter " + Quoted(name));
    return nullptr;
  }
  const Kind actual = controller->Parameters()[index].kind;
  if (actual != kind) {
    controller->ReportParameterOnce(name, std::string(caller) + ": parameter " + Quoted(name) +
                                              " is " + KindName(actual) + ", not " +
                                              KindName(kind));
    return nullptr;
  }
  return &values[index];
}

AnimatorRuntime::Value* AnimatorRuntime::Find(std::string_view name, Kind kind,
                                              const char* caller) {
  return const_cast<Value*>(std::as_const(*this).Find(name, kind, caller));
}

void AnimatorRuntime::SetFloat(std::string_view name, float value) {
  if (Value* v = Find(name, Kind::Float, "SetFloat")) v->f = value;
}
void AnimatorRuntime::SetBool(std::string_view name, bool value) {
  if (Value* v = Find(name, Kind::Bool, "SetBool")) v->b = value;
}
void AnimatorRuntime::SetInt(std::string_view name, int value) {
  if (Value* v = Find(name, Kind::Int, "SetInt")) v->i = value;
}
void AnimatorRuntime::SetTrigger(std::string_view name) {
  if (Value* v = Find(name, Kind::Trigger, "SetTrigger")) v->b = true;
}
void AnimatorRuntime::ResetTrigger(std::string_view name) {
  if (Value* v = Find(name, Kind::Trigger, "ResetTrigger")) v->b = false;
}
float AnimatorRuntime::GetFloat(std::string_view name) const {
  const Value* v = Find(name, Kind::Float, "GetFloat");
  return v ? v->f : 0.0f;
}
bool AnimatorRuntime::GetBool(std::string_view name) const {
  const Value* v = Find(name, Kind::Bool, "GetBool");
  return v && v->b;
}
int AnimatorRuntime::GetInt(std::string_view name) const {
  const Value* v = Find(name, Kind::Int, "GetInt");
  return v ? v->i : 0;
}
bool AnimatorRuntime::IsTriggerSet(std::string_view name) const {
  const Value* v = Find(name, Kind::Trigger, "IsTriggerSet");
  return v && v->b;
}

// --- speed, override, state queries ----------------------------------------------------------

void AnimatorRuntime::SetSpeed(float newSpeed) {
  if (!(newSpeed >= 0) || !std::isfinite(newSpeed)) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(newSpeed));
    Log::Error(controller->Name() + ": playback speed " + text + " refused (0 or more)");
    return;
  }
  speed = newSpeed;
}

void AnimatorRuntime::SetOverride(std::shared_ptr<const AnimatorOverride> set) {
  // Has to be read before the clips change, because it divides by the current clip's length.
  const double normalized = NormalizedTime();
  const AnimationClip* before = CurrentClipPtr().get();
  overrideSet = std::move(set);
  // Starting from the controller's own clips removes replacements left by the previous set, and a
  // null set ends with these defaults. The pointers are copied, so a SetClip made on the set later
  // does not change what was resolved here.
  for (size_t i = 0; i < clips.size(); ++i) clips[i] = controller->Clips()[i];
  if (overrideSet) {
    for (const auto& [slot, clip] : overrideSet->Slots()) {
      const int index = controller->FindClip(slot);
      if (index < 0)
        Log::Error(overrideSet->Name() + ": slot " + Quoted(slot) + " is not a clip of " +
                   controller->Name());
      else
        clips[index] = clip;
    }
  }
  // Only a changed clip is re-timed: re-deriving the same clip's time could nudge it back across
  // an event that has already fired.
  if (CurrentClipPtr().get() != before) SetNormalizedTime(normalized);
}

const std::string& AnimatorRuntime::CurrentStateName() const {
  return controller->States()[state].name;
}

float AnimatorRuntime::NormalizedTime() const {
  // Two finished passes and 0.5 into a clip of length 2 give 2 + 0.25 = 2.25. A clip that does not
  // loop keeps passes at 0 and may still go above 1.
  return static_cast<float>(static_cast<double>(passes) + time / CurrentClip().Length());
}

const std::shared_ptr<const AnimationClip>& AnimatorRuntime::CurrentClipPtr() const {
  return clips[controller->States()[state].clip];
}

// --- transitions ------------------------------------------------------------------------------

const AnimatorRuntime::Transition* AnimatorRuntime::ChooseTransition() const {
  // Any-state transitions come first and so win over the state's own; within each list the first
  // that holds is taken.
  for (const Transition& t : controller->AnyStateTransitions()) {
    if (!t.canTransitionToSelf && t.target == state) continue;
    if (Allows(t)) return &t;
  }
  for (const Transition& t : controller->States()[state].transitions)
    if (Allows(t)) return &t;
  return nullptr;
}

bool AnimatorRuntime::Allows(const Transition& t) const {
  if (t.hasExitTime && !ExitTimeReached(t.exitTime)) return false;
  for (const Condition& c : t.conditions)
    if (!Holds(c)) return false;
  return true;
}

bool AnimatorRuntime::Holds(const Condition& c) const {
  using Op = AnimatorController::ConditionOp;
  const Value& v = values[c.parameter];
  // The kind picks which pair is compared, since a condition fills only one threshold field. Ops
  // that do not suit the parameter's kind were refused at load.
  const bool isInt = controller->Parameters()[c.parameter].kind == Kind::Int;
  switch (c.op) {
    case Op::True:
    case Op::Set:
      return v.b;
    case Op::False:
      return !v.b;
    case Op::Greater:
      return isInt ? v.i > c.intThreshold : v.f > c.threshold;
    case Op::Less:
      return isInt ? v.i < c.intThreshold : v.f < c.threshold;
    case Op::Equals:
      return v.i == c.intThreshold;
    case Op::NotEquals:
      return v.i != c.intThreshold;
  }
  return false;
}

// A looping clip with an exit time below 1 may leave in any pass once that pass reaches the exit
// point; otherwise the state's whole normalized time must reach it.
bool AnimatorRuntime::ExitTimeReached(float exitTime) const {
  const AnimationClip& clip = CurrentClip();
  if (!clip.loop || exitTime >= 1) return NormalizedTime() >= exitTime;
  const float point = exitTime * clip.Length();
  // With length 2 and exit time 0.75 the point is 1.5. A step from 1.4 that wraps to 0.2 still
  // counts; one from 1.6 to 0.4 does not, as the point was already behind it.
  if (time >= point) return true;
  // The last advance wrapped into a new pass; it still counts if it ran over the point first.
  return passes > previousPasses && (previousTime < point || passes > previousPasses + 1);
}

void AnimatorRuntime::Take(const Transition& t) {
  // Only triggers named by the taken transition are used up; others stay set for a later one.
  for (const Condition& c : t.conditions) {
    if (controller->Parameters()[c.parameter].kind == Kind::Trigger) values[c.parameter].b = false;
  }
  Enter(t.target, 0);
}

void AnimatorRuntime::Enter(int stateIndex, double normalizedTime) {
  // SetNormalizedTime finds the clip through `state`, so the state has to change first.
  state = stateIndex;
  SetNormalizedTime(normalizedTime);
  entryPending = true;
}

void AnimatorRuntime::SetNormalizedTime(double normalizedTime) {
  const AnimationClip& clip = CurrentClip();
  const double length = clip.Length();
  if (clip.loop) {
    const double whole = std::floor(normalizedTime);
    passes = static_cast<std::int64_t>(whole);
    time = static_cast<float>((normalizedTime - whole) * length);
    // A fraction just under 1 can round up to the full length as a float; moving it to the start
    // of the next pass keeps time below the length.
    if (time >= clip.Length()) {
      time = 0;
      ++passes;
    }
  } else {
    passes = 0;
    time = static_cast<float>(normalizedTime * length);
  }
  // Equal previous and current values keep ExitTimeReached from taking a jump for a wrap.
  previousTime = time;
  previousPasses = passes;
}

// --- time and events --------------------------------------------------------------------------

void AnimatorRuntime::Advance(float step, std::vector<AnimationEvent>& fired) {
  previousTime = time;
  previousPasses = passes;
  if (speed == 0) return;  // frozen: even the entry instant waits for playback to resume
  // Set by Enter and used once: it makes the start of the range inclusive, so an event exactly at
  // the entry time fires. Later steps exclude their start and do not repeat it.
  const bool includeStart = entryPending;
  entryPending = false;
  if (CurrentClip().loop)
    AdvanceLooping(step, includeStart, fired);
  else
    AdvanceOnce(step, includeStart, fired);
}

void AnimatorRuntime::AdvanceOnce(float step, bool includeStart,
                                  std::vector<AnimationEvent>& fired) {
  const float start = time;
  // Time is not clamped, so normalized time goes on past 1 and exit times above 1 can be reached.
  // The firing range is: with length 1, a step from 0.9 to 1.2 fires events in (0.9, 1], and the
  // next range, from 1.2 to 1, is empty.
  time += step;
  FireBetween(start, std::min(time, CurrentClip().Length()), includeStart, fired);
}

// Events fire once per pass crossed. Each pass is checked against the event times themselves, so
// an event at 0 and one at the clip's end are distinct and neither fires twice at a wrap.
void AnimatorRuntime::AdvanceLooping(float step, bool includeStart,
                                     std::vector<AnimationEvent>& fired) {
  const AnimationClip& clip = CurrentClip();
  const float length = clip.Length();
  const double end = static_cast<double>(time) + step;
  if (end < length) {
    FireBetween(time, static_cast<float>(end), includeStart, fired);
    time = static_cast<float>(end);
    return;
  }
  // With time 1.5, step 3 and length 2, end is 4.5, wraps 2 and rest 0.5. Events fire for (1.5,
  // 2], then for one whole pass, then for [0, 0.5], and passes grows by 2.
  double wraps = std::floor(end / length);
  float rest = static_cast<float>(end - wraps * length);
  // The quotient can round up to a whole number, which leaves a tiny negative rest.
  if (rest < 0) rest = 0;
  if (rest >= length) {
    rest = 0;
    wraps += 1;
  }
  FireBetween(time, length, includeStart, fired);
  // The first wrap only finishes the current pass, hence wraps - 1; a clip without events skips
  // the loop and its error line.
  if (!clip.events.empty()) FireWholePasses(wraps - 1, fired);
  FireBetween(0, rest, true, fired);
  // The cap keeps the cast within the int64 range.
  passes += static_cast<std::int64_t>(std::min(wraps, 1e15));
  time = rest;
}

// A step spanning thousands of passes is a caller's mistake (a stalled clock, a wild speed);
// firing every one of them would stall the frame, so only the first kMaxWholePasses fire.
void AnimatorRuntime::FireWholePasses(double count, std::vector<AnimationEvent>& fired) {
  if (count > kMaxWholePasses) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", count);
    Log::Error(controller->Name() + ": one update crossed " + text + " passes of clip " +
               Quoted(CurrentClip().name) + "; events fired for the first " +
               std::to_string(kMaxWholePasses) + " only");
    count = kMaxWholePasses;
  }
  for (double k = 0; k < count; ++k) FireBetween(0, CurrentClip().Length(), true, fired);
}

void AnimatorRuntime::FireBetween(float from, float to, bool includeFrom,
                                  std::vector<AnimationEvent>& fired) const {
  const std::shared_ptr<const AnimationClip>& clip = CurrentClipPtr();
  for (const AnimationClip::Event& e : clip->events) {
    // A range normally excludes its start and includes its end, so an event at 0.5 fires for the
    // step that ends on 0.5 and not again for the one that starts there.
    const bool afterStart = includeFrom ? e.time >= from : e.time > from;
    if (afterStart && e.time <= to) fired.push_back({clip, &e});
  }
}

}  // namespace fen
