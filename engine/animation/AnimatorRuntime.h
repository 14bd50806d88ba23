// The play state of one object's animation: parameter values, current state and clip time,
// playback speed, enabled flag and override set, over a shared AnimatorController.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverride.h"

namespace fen {

class AnimatorRuntime {
 public:
  // `controller` must not be null. The runtime starts in the entry state at time 0, with every
  // parameter at its default.
  explicit AnimatorRuntime(std::shared_ptr<const AnimatorController> controller);

  // Advances by `dt` seconds of game time (negative or non-finite counts as 0), in this order:
  //  1. take at most one transition: those from any state first, then the current state's,
  //     each list in file order; the first whose exit time and conditions hold wins and
  //     consumes the triggers it tested;
  //  2. advance the clip time by dt × speed;
  //  3. append to `fired` every event whose clip time was crossed, in time order.
  // Nothing at all happens while disabled. Allocation-free once `fired` has grown to fit.
  void Update(float dt, std::vector<AnimationEvent>& fired);

  // Switches to `state` now, at `normalizedTime` (1 = one pass of its clip). An unknown state or
  // a negative time is logged and changes nothing; the result says whether it played.
  bool Play(std::string_view state, float normalizedTime = 0);

  // Parameters by name. An unknown name or a parameter of another kind is logged once per name
  // for the controller; setters then change nothing and getters answer false or 0.
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  void SetInt(std::string_view name, int value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  int GetInt(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;

  // Playback speed, 1 by default. 0 freezes clip time and events while transitions are still
  // taken; a negative or non-finite speed is logged and refused.
  void SetSpeed(float newSpeed);
  float Speed() const { return speed; }
  // A disabled runtime keeps its state but neither advances, fires events nor takes transitions.
  void SetEnabled(bool on) { enabled = on; }
  bool Enabled() const { return enabled; }

  // Swaps in a set of replacement clips (null: the controller's own clips again). The state,
  // its normalized time and the parameters carry over. Slots the controller lacks are logged.
  void SetOverride(std::shared_ptr<const AnimatorOverride> set);
  const AnimatorOverride* Override() const { return overrideSet.get(); }

  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
  // Passes of the current clip since the state was entered, fractions included (2.5 = halfway
  // through the third pass). Keeps growing after a non-looping clip has ended.
  float NormalizedTime() const;
  const AnimationClip& CurrentClip() const { return *CurrentClipPtr(); }
  size_t CurrentFrameIndex() const { return CurrentClip().FrameIndexAt(time); }
  const std::string& CurrentSprite() const { return CurrentClip().frames[CurrentFrameIndex()]; }
  const AnimatorController& Controller() const { return *controller; }

 private:
  static constexpr int kMaxWholePasses = 1000;
  using Kind = AnimatorController::ParameterKind;
  using Transition = AnimatorController::Transition;
  using Condition = AnimatorController::Condition;
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };

  const Value* Find(std::string_view name, Kind kind, const char* caller) const;
  Value* Find(std::string_view name, Kind kind, const char* caller);
  const std::shared_ptr<const AnimationClip>& CurrentClipPtr() const;

  const Transition* ChooseTransition() const;
  bool Allows(const Transition& t) const;
  bool Holds(const Condition& c) const;
  bool ExitTimeReached(float exitTime) const;
  void Take(const Transition& t);
  void Enter(int stateIndex, double normalizedTime);
  void SetNormalizedTime(double normalizedTime);

  void Advance(float step, std::vector<AnimationEvent>& fired);
  void AdvanceOnce(float step, bool includeStart, std::vector<AnimationEvent>& fired);
  void AdvanceLooping(float step, bool includeStart, std::vector<AnimationEvent>& fired);
  void FireWholePasses(double count, std::vector<AnimationEvent>& fired);
  void FireBetween(float from, float to, bool includeFrom,
                   std::vector<AnimationEvent>& fired) const;

  std::shared_ptr<const AnimatorController> controller;
  std::shared_ptr<const AnimatorOverride> overrideSet;
  // Per clip slot of the controller: the override's clip when it has one, else the controller's.
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  std::vector<Value> values;  // parallel to the controller's parameters
  int state = 0;
  float time = 0;           // seconds into the current pass; unbounded for a non-looping clip
  std::int64_t passes = 0;  // completed passes of a looping clip
  // Where the last advance started, so an exit point skipped by a long step is still noticed.
  float previousTime = 0;
  std::int64_t previousPasses = 0;
  // Set on entering a state: the next advance includes the entry instant, so events at that
  // instant fire once even though Play happens outside Update.
  bool entryPending = true;
  float speed = 1;
  bool enabled = true;
};

}  // namespace fen
