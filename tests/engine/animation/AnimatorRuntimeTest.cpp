#include "engine/animation/AnimatorRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/animation/AnimationTestSupport.h"

namespace fen::test {
namespace {

// Half-second clips (2 frames at 4 fps) so that steps of 0.125 s land exactly on frame and event
// times. State A plays `clipA`, B plays "b", C and D play "b" too.
std::string Controller(const std::string& transitionsOfA, const std::string& anyState = "[]",
                       const std::string& clipA = "a", const std::string& transitionsOfB = "[]") {
  return R"({
    "parameters": [
      {"name": "flag", "type": "bool"}, {"name": "ready", "type": "bool"},
      {"name": "speed", "type": "float"}, {"name": "lives", "type": "int"},
      {"name": "go", "type": "trigger"}
    ],
    "clips": [
      {"name": "a", "fps": 4, "frames": ["a0", "a1"],
       "events": [{"time": 0, "function": "AStart"}, {"time": 0.25, "function": "AMid"},
                  {"time": 0.5, "function": "AEnd"}]},
      {"name": "once", "fps": 4, "loop": false, "frames": ["o0", "o1"],
       "events": [{"time": 0.25, "function": "Hit"}, {"time": 0.5, "function": "Done"}]},
      {"name": "b", "fps": 4, "frames": ["b0", "b1"], "events": [{"time": 0, "function": "BStart"}]}
    ],
    "states": [
      {"name": "A", "clip": ")" +
         clipA + R"(", "transitions": )" + transitionsOfA + R"(},
      {"name": "B", "clip": "b", "transitions": )" +
         transitionsOfB + R"(},
      {"name": "C", "clip": "b"},
      {"name": "D", "clip": "b"}
    ],
    "anyState": )" +
         anyState + "}";
}

std::string ToB(const std::string& conditions) {
  return R"([{"to": "B", "conditions": [)" + conditions + "]}]";
}

const std::string kFlag = R"({"param": "flag", "op": "true"})";
const std::string kReady = R"({"param": "ready", "op": "true"})";
const std::string kGo = R"({"param": "go", "op": "set"})";

using Action = std::function<void(AnimatorRuntime&)>;
const Action kNothing = [](AnimatorRuntime&) {};

TEST_F(AnimationTest, EachConditionKindDecidesTheTransition) {
  struct Case {
    const char* name;
    std::string condition;
    Action act;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"bool true, set", kFlag, [](auto& r) { r.SetBool("flag", true); }, true},
      {"bool true, unset", kFlag, kNothing, false},
      {"bool false, unset", R"({"param": "flag", "op": "false"})", kNothing, true},
      {"bool false, set", R"({"param": "flag", "op": "false"})",
       [](auto& r) { r.SetBool("flag", true); }, false},
      {"float greater, above", R"({"param": "speed", "op": "greater", "value": 0.5})",
       [](auto& r) { r.SetFloat("speed", 0.75f); }, true},
      {"float greater, equal is not above", R"({"param": "speed", "op": "greater", "value": 0.5})",
       [](auto& r) { r.SetFloat("speed", 0.5f); }, false},
      {"float less, below", R"({"param": "speed", "op": "less", "value": 0})",
       [](auto& r) { r.SetFloat("speed", -1); }, true},
      {"float less, equal is not below", R"({"param": "speed", "op": "less", "value": 0})",
       kNothing, false},
      {"int greater, above", R"({"param": "lives", "op": "greater", "value": 2})",
       [](auto& r) { r.SetInt("lives", 3); }, true},
      {"int greater, equal", R"({"param": "lives", "op": "greater", "value": 2})",
       [](auto& r) { r.SetInt("lives", 2); }, false},
      {"int less, default 0", R"({"param": "lives", "op": "less", "value": 1})", kNothing, true},
      {"int equals, same", R"({"param": "lives", "op": "equals", "value": 2})",
       [](auto& r) { r.SetInt("lives", 2); }, true},
      {"int equals, other", R"({"param": "lives", "op": "equals", "value": 2})",
       [](auto& r) { r.SetInt("lives", 3); }, false},
      {"int notEquals, same", R"({"param": "lives", "op": "notEquals", "value": 2})",
       [](auto& r) { r.SetInt("lives", 2); }, false},
      {"int notEquals, other", R"({"param": "lives", "op": "notEquals", "value": 2})", kNothing,
       true},
      {"trigger set", kGo, [](auto& r) { r.SetTrigger("go"); }, true},
      {"trigger unset", kGo, kNothing, false},
      {"trigger reset again", kGo,
       [](auto& r) {
         r.SetTrigger("go");
         r.ResetTrigger("go");
       },
       false},
      {"all conditions, one missing", kFlag + "," + kReady,
       [](auto& r) { r.SetBool("flag", true); }, false},
      {"all conditions, all hold", kFlag + "," + kReady,
       [](auto& r) {
         r.SetBool("flag", true);
         r.SetBool("ready", true);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimatorRuntime r(ControllerFrom(Controller(ToB(c.condition))));
    c.act(r);
    Step(r, 0.125f);
    EXPECT_EQ(r.CurrentStateName(), c.moves ? "B" : "A");
  }
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(AnimationTest, AnyStateTransitionsComeFirstThenTheStatesOwnInFileOrder) {
  const std::string own = R"([{"to": "B", "conditions": [)" + kFlag +
                          R"(]}, {"to": "C", "conditions": [)" + kFlag + "]}]";
  const std::string any = R"([{"to": "D", "conditions": [)" + kReady + "]}]";
  auto controller = ControllerFrom(Controller(own, any));

  AnimatorRuntime ownOnly(controller);
  ownOnly.SetBool("flag", true);
  Step(ownOnly, 0.125f);
  EXPECT_EQ(ownOnly.CurrentStateName(), "B");

  AnimatorRuntime both(controller);
  both.SetBool("flag", true);
  both.SetBool("ready", true);
  Step(both, 0.125f);
  EXPECT_EQ(both.CurrentStateName(), "D");
}

TEST_F(AnimationTest, OneTransitionPerUpdateAndTheStepIsSpentInTheNewState) {
  const std::string bToC = R"([{"to": "C", "conditions": [)" + kFlag + "]}]";
  AnimatorRuntime r(ControllerFrom(Controller(ToB(kFlag), "[]", "a", bToC)));
  r.SetBool("flag", true);

  EXPECT_EQ(Step(r, 0.125f), std::vector<std::string>{"BStart"});
  EXPECT_EQ(r.CurrentStateName(), "B");
  EXPECT_FLOAT_EQ(r.NormalizedTime(), 0.25f);
  Step(r, 0.125f);
  EXPECT_EQ(r.CurrentStateName(), "C");
}

TEST_F(AnimationTest, AnyStateTransitionToItselfRestartsUnlessFlaggedNotTo) {
  struct Case {
    const char* name;
    std::string flag;
    float normalizedAfter;
    size_t entries;
  };
  const std::vector<Case> cases = {
      {"may go to itself (default)", "", 0.25f, 3},
      {"flagged not to", R"(, "canTransitionToSelf": false)", 0.75f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string any = R"([{"to": "A", "conditions": [)" + kFlag + "]" + c.flag + "}]";
    AnimatorRuntime r(ControllerFrom(Controller("[]", any)));
    r.SetBool("flag", true);
    size_t entries = 0;
    for (const std::string& e : StepMany(r, 0.125f, 3)) entries += e == "AStart";
    EXPECT_EQ(r.CurrentStateName(), "A");
    EXPECT_FLOAT_EQ(r.NormalizedTime(), c.normalizedAfter);
    EXPECT_EQ(entries, c.entries);
  }
}

TEST_F(AnimationTest, AnyStateTransitionLeavesEveryState) {
  const std::string any = R"([{"to": "D", "conditions": [)" + kGo + "]}]";
  auto controller = ControllerFrom(Controller("[]", any));
  for (const char* from : {"A", "B", "C"}) {
    SCOPED_TRACE(from);
    AnimatorRuntime r(controller);
    r.Play(from);
    r.SetTrigger("go");
    Step(r, 0.125f);
    EXPECT_EQ(r.CurrentStateName(), "D");
  }
}

TEST_F(AnimationTest, ExitTimeHoldsTheTransitionBackUntilReached) {
  struct Case {
    const char* name;
    std::string transition;
    std::string clip;
    std::vector<float> steps;
    int setFlagAfter;   // updates done before "flag" is set; -1: never
    int movesOnUpdate;  // 1-based; 0: never within the steps
  };
  const std::vector<float> eighths(10, 0.125f);
  const std::vector<Case> cases = {
      {"exit time alone, end of a one-shot", R"([{"to": "B", "exitTime": 1}])", "once", eighths, -1,
       5},
      {"hasExitTime alone means the end", R"([{"to": "B", "hasExitTime": true}])", "once", eighths,
       -1, 5},
      {"exit time and a condition that already holds",
       R"([{"to": "B", "exitTime": 0.5, "conditions": [)" + kFlag + "]}]", "once", eighths, 0, 3},
      {"exit time reached, condition comes later",
       R"([{"to": "B", "exitTime": 0.5, "conditions": [)" + kFlag + "]}]", "once", eighths, 6, 7},
      {"looping, condition late in a pass: leaves at once",
       R"([{"to": "B", "exitTime": 0.5, "conditions": [)" + kFlag + "]}]", "a", eighths, 3, 4},
      {"looping, condition early in a later pass: waits for that pass's exit point",
       R"([{"to": "B", "exitTime": 0.5, "conditions": [)" + kFlag + "]}]", "a", eighths, 5, 7},
      {"looping, a long step runs over the exit point into the next pass",
       R"([{"to": "B", "exitTime": 0.75, "conditions": [)" + kFlag + "]}]",
       "a",
       {0.25f, 0.375f, 0.0f},
       0,
       3},
      {"looping, exit time above 1 counts whole passes", R"([{"to": "B", "exitTime": 1.5}])", "a",
       eighths, -1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimatorRuntime r(ControllerFrom(Controller(c.transition, "[]", c.clip)));
    int movedOn = 0;
    for (size_t i = 0; i < c.steps.size() && movedOn == 0; ++i) {
      if (static_cast<int>(i) == c.setFlagAfter) r.SetBool("flag", true);
      Step(r, c.steps[i]);
      if (r.IsInState("B")) movedOn = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(movedOn, c.movesOnUpdate);
  }
}

TEST_F(AnimationTest, TriggerIsConsumedOnlyByTheTransitionThatTestsIt) {
  const std::string backToA = R"([{"to": "A", "conditions": [)" + kGo + "]}]";
  {
    SCOPED_TRACE("consumed once: no bounce back");
    AnimatorRuntime r(ControllerFrom(Controller(ToB(kGo), "[]", "a", backToA)));
    r.SetTrigger("go");
    Step(r, 0.125f);
    EXPECT_TRUE(r.IsInState("B"));
    EXPECT_FALSE(r.IsTriggerSet("go"));
    Step(r, 0.125f);
    EXPECT_TRUE(r.IsInState("B"));
  }
  {
    SCOPED_TRACE("stays set while its transition cannot be taken");
    AnimatorRuntime r(ControllerFrom(Controller(ToB(kGo + "," + kReady))));
    r.SetTrigger("go");
    StepMany(r, 0.125f, 3);
    EXPECT_TRUE(r.IsInState("A"));
    EXPECT_TRUE(r.IsTriggerSet("go"));
    r.SetBool("ready", true);
    Step(r, 0.125f);
    EXPECT_TRUE(r.IsInState("B"));
    EXPECT_FALSE(r.IsTriggerSet("go"));
  }
  {
    SCOPED_TRACE("a transition that does not test it leaves it set");
    AnimatorRuntime r(ControllerFrom(Controller(ToB(kFlag), "[]", "a", backToA)));
    r.SetTrigger("go");
    r.SetBool("flag", true);
    Step(r, 0.125f);
    EXPECT_TRUE(r.IsInState("B"));
    EXPECT_TRUE(r.IsTriggerSet("go"));
    Step(r, 0.125f);
    EXPECT_TRUE(r.IsInState("A"));
  }
}

using Names = std::vector<std::string>;

TEST_F(AnimationTest, LoopingClipFiresEachEventOncePerPass) {
  AnimatorRuntime r(ControllerFrom(Controller("[]")));
  const std::vector<Names> expected = {{"AStart"}, {"AMid"}, {}, {"AEnd", "AStart"},
                                       {},         {"AMid"}, {}, {"AEnd", "AStart"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("update " + std::to_string(i + 1));
    EXPECT_EQ(Step(r, 0.125f), expected[i]);
  }
}

TEST_F(AnimationTest, LongStepFiresOncePerPassCrossed) {
  AnimatorRuntime r(ControllerFrom(Controller("[]")));
  // 1.3 s of a 0.5 s clip: two whole passes and 0.3 s of a third.
  EXPECT_EQ(Step(r, 1.3f),
            (Names{"AStart", "AMid", "AEnd", "AStart", "AMid", "AEnd", "AStart", "AMid"}));
  EXPECT_NEAR(r.NormalizedTime(), 2.6f, 1e-5f);
  EXPECT_EQ(Step(r, 0.1f), Names{});
}

TEST_F(AnimationTest, FrameStepsThatDoNotDivideTheClipStillFireOncePerPass) {
  AnimatorRuntime r(ControllerFrom(Controller("[]")));
  std::map<std::string, int> counts;
  // 599 frames at 60 Hz is just short of 10 s: passes start at 0, 0.5, ... 9.5.
  for (const std::string& e : StepMany(r, 1.0f / 60.0f, 599)) ++counts[e];
  EXPECT_EQ(counts["AStart"], 20);
  EXPECT_EQ(counts["AMid"], 20);
  EXPECT_EQ(counts["AEnd"], 19);
}

TEST_F(AnimationTest, AbsurdStepsNeitherHangNorMoveTimeWrongly) {
  AnimatorRuntime r(ControllerFrom(Controller("[]")));
  Step(r, 0.125f);
  for (float bad :
       {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(Step(r, bad), Names{});
    EXPECT_FLOAT_EQ(r.NormalizedTime(), 0.25f);
  }
  // A million seconds of a half-second clip: time lands right, events stop at a cap.
  const Names fired = Step(r, 1e6f);
  EXPECT_FLOAT_EQ(r.NormalizedTime(), 2e6f + 0.25f);
  EXPECT_GT(fired.size(), 3000u);
  EXPECT_LT(fired.size(), 3010u);
  const Names errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("test.anim.json: one update crossed 1999999 passes of clip \"a\"", 0),
            0u)
      << errors[0];
}

TEST_F(AnimationTest, OneShotClipFiresItsEventsOnceAndNoneAfterItEnded) {
  struct Case {
    const char* name;
    std::vector<float> steps;
    std::vector<Names> expected;
  };
  const std::vector<Case> cases = {
      {"frame by frame",
       {0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f},
       {{}, {"Hit"}, {}, {"Done"}, {}, {}}},
      {"one step past the end", {10.0f, 10.0f}, {{"Hit", "Done"}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimatorRuntime r(ControllerFrom(Controller("[]", "[]", "once")));
    for (size_t i = 0; i < c.steps.size(); ++i) EXPECT_EQ(Step(r, c.steps[i]), c.expected[i]);
  }
}

TEST_F(AnimationTest, EventAtTimeZeroFiresOnEnteringTheState) {
  auto controller = ControllerFrom(Controller(ToB(kFlag)));
  {
    SCOPED_TRACE("entry state, first update");
    AnimatorRuntime r(controller);
    EXPECT_EQ(Step(r, 0), Names{"AStart"});
    EXPECT_EQ(Step(r, 0), Names{});
  }
  {
    SCOPED_TRACE("through a transition");
    AnimatorRuntime r(controller);
    Step(r, 0.125f);
    r.SetBool("flag", true);
    EXPECT_EQ(Step(r, 0.125f), Names{"BStart"});
  }
  {
    SCOPED_TRACE("through Play, also of the current state");
    AnimatorRuntime r(controller);
    Step(r, 0.125f);
    r.Play("A");
    EXPECT_EQ(Step(r, 0.125f), Names{"AStart"});
  }
  {
    SCOPED_TRACE("Play part-way fires what lies exactly at the start, nothing before");
    AnimatorRuntime r(controller);
    r.Play("A", 0.5f);
    EXPECT_EQ(Step(r, 0.125f), Names{"AMid"});
  }
}

TEST_F(AnimationTest, EventsCarryTheirArgument) {
  AnimatorRuntime r(ControllerFrom(R"({
    "clips": [{"name": "c", "fps": 1, "frames": ["f"], "events": [
      {"time": 0, "function": "Say", "string": "woof"},
      {"time": 0, "function": "Scale", "float": 1.5},
      {"time": 0, "function": "Count", "int": -3},
      {"time": 0, "function": "Bare"}]}],
    "states": [{"name": "S", "clip": "c"}]
  })"));
  std::vector<AnimationEvent> fired;
  r.Update(0, fired);
  ASSERT_EQ(fired.size(), 4u);
  EXPECT_EQ(fired[0].ArgKind(), AnimationClip::ArgKind::String);
  EXPECT_EQ(fired[0].event->stringArg, "woof");
  EXPECT_EQ(fired[1].ArgKind(), AnimationClip::ArgKind::Float);
  EXPECT_FLOAT_EQ(fired[1].event->floatArg, 1.5f);
  EXPECT_EQ(fired[2].ArgKind(), AnimationClip::ArgKind::Int);
  EXPECT_EQ(fired[2].event->intArg, -3);
  EXPECT_EQ(fired[3].ArgKind(), AnimationClip::ArgKind::None);
}

TEST_F(AnimationTest, SpeedScalesTimeAndZeroFreezesTimeAndEventsButNotTransitions) {
  auto controller = ControllerFrom(Controller(ToB(kFlag)));
  {
    SCOPED_TRACE("double speed");
    AnimatorRuntime r(controller);
    r.SetSpeed(2);
    EXPECT_EQ(Step(r, 0.125f), (Names{"AStart", "AMid"}));
    EXPECT_FLOAT_EQ(r.NormalizedTime(), 0.5f);
  }
  {
    SCOPED_TRACE("frozen");
    AnimatorRuntime r(controller);
    Step(r, 0.125f);
    r.SetSpeed(0);
    EXPECT_EQ(StepMany(r, 0.125f, 8), Names{});
    EXPECT_FLOAT_EQ(r.NormalizedTime(), 0.25f);
    r.SetBool("flag", true);
    EXPECT_EQ(Step(r, 0.125f), Names{});
    EXPECT_TRUE(r.IsInState("B"));
    EXPECT_FLOAT_EQ(r.NormalizedTime(), 0);
    r.SetSpeed(1);
    EXPECT_EQ(Step(r, 0.125f), Names{"BStart"});
  }
}

TEST_F(AnimationTest, NegativeOrNonFiniteSpeedIsRefused) {
  auto controller = ControllerFrom(Controller("[]"));
  for (float bad :
       {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    Log::Clear();
    AnimatorRuntime r(controller);
    r.SetSpeed(3);
    r.SetSpeed(bad);
    EXPECT_EQ(r.Speed(), 3.0f);
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_NE(ErrorLines()[0].find("test.anim.json: playback speed"), std::string::npos);
  }
}

TEST_F(AnimationTest, DisabledRuntimeNeitherAdvancesFiresNorTransitions) {
  AnimatorRuntime r(ControllerFrom(Controller(ToB(kGo))));
  r.SetEnabled(false);
  r.SetTrigger("go");
  EXPECT_EQ(StepMany(r, 0.125f, 4), Names{});
  EXPECT_TRUE(r.IsInState("A"));
  EXPECT_FLOAT_EQ(r.NormalizedTime(), 0);
  EXPECT_TRUE(r.IsTriggerSet("go"));

  r.SetEnabled(true);
  EXPECT_EQ(Step(r, 0.125f), Names{"BStart"});
  EXPECT_TRUE(r.IsInState("B"));
}

TEST_F(AnimationTest, PlaySwitchesAtOnceAtTheGivenNormalizedTime) {
  auto controller = ControllerFrom(Controller("[]", "[]", "once"));
  struct Case {
    const char* state;
    float normalized;
    float normalizedAfter;
    size_t frame;
  };
  const std::vector<Case> cases = {
      {"B", 0, 0, 0},
      {"B", 0.5f, 0.5f, 1},
      {"B", 2.25f, 2.25f, 0},  // looping: the third pass, first frame
      {"A", 1.5f, 1.5f, 1},    // one-shot past its end holds the last frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.normalized));
    AnimatorRuntime r(controller);
    Step(r, 0.125f);
    EXPECT_TRUE(r.Play(c.state, c.normalized));
    EXPECT_TRUE(r.IsInState(c.state));
    EXPECT_FLOAT_EQ(r.NormalizedTime(), c.normalizedAfter);
    EXPECT_EQ(r.CurrentFrameIndex(), c.frame);
  }
}

TEST_F(AnimationTest, PlayOfAnUnknownStateOrANegativeTimeChangesNothing) {
  AnimatorRuntime r(ControllerFrom(Controller("[]"), "content/anim/dog.anim.json"));
  Step(r, 0.125f);
  EXPECT_FALSE(r.Play("Rn"));
  EXPECT_FALSE(r.Play("B", -0.5f));
  EXPECT_TRUE(r.IsInState("A"));
  EXPECT_FLOAT_EQ(r.NormalizedTime(), 0.25f);
  EXPECT_EQ(ErrorLines(), (Names{"content/anim/dog.anim.json: Play: no state \"Rn\"",
                                 "content/anim/dog.anim.json: Play(\"B\"): normalized time must "
                                 "be 0 or more"}));
  EXPECT_EQ(Step(r, 0.125f), Names{"AMid"});  // and it plays on where it was
}

TEST_F(AnimationTest, MisusedParameterIsLoggedOnceAndChangesNothing) {
  struct Case {
    const char* name;
    Action misuse;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"unknown setter", [](auto& r) { r.SetBool("jmup", true); },
       "test.anim.json: SetBool: no parameter \"jmup\""},
      {"unknown getter", [](auto& r) { EXPECT_EQ(r.GetFloat("jmup"), 0.0f); },
       "test.anim.json: GetFloat: no parameter \"jmup\""},
      {"float set as bool", [](auto& r) { r.SetBool("speed", true); },
       "test.anim.json: SetBool: parameter \"speed\" is a float, not a bool"},
      {"bool set as trigger", [](auto& r) { r.SetTrigger("flag"); },
       "test.anim.json: SetTrigger: parameter \"flag\" is a bool, not a trigger"},
      {"int read as float", [](auto& r) { EXPECT_EQ(r.GetFloat("lives"), 0.0f); },
       "test.anim.json: GetFloat: parameter \"lives\" is an int, not a float"},
      {"trigger set as int", [](auto& r) { r.SetInt("go", 5); },
       "test.anim.json: SetInt: parameter \"go\" is a trigger, not an int"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    auto controller = ControllerFrom(Controller(ToB(kFlag + "," + kGo)));
    AnimatorRuntime first(controller);
    AnimatorRuntime second(controller);
    for (int i = 0; i < 3; ++i) c.misuse(first);
    c.misuse(second);
    EXPECT_EQ(ErrorLines(), Names{c.message});
    EXPECT_EQ(first.GetFloat("speed"), 0.0f);
    EXPECT_FALSE(first.GetBool("flag"));
    EXPECT_EQ(first.GetInt("lives"), 0);
    EXPECT_FALSE(first.IsTriggerSet("go"));
  }
}

TEST_F(AnimationTest, FrameIsFloorOfTimeTimesRateAndHoldsAtTheEndOfAOneShot) {
  struct Case {
    const char* clip;
    float elapsed;
    const char* sprite;
  };
  const std::vector<Case> cases = {
      {"a", 0, "a0"},        {"a", 0.2f, "a0"},    {"a", 0.25f, "a1"},
      {"a", 0.49f, "a1"},    {"a", 0.5f, "a0"},    {"a", 0.8f, "a1"},
      {"once", 0.25f, "o1"}, {"once", 0.5f, "o1"}, {"once", 3.0f, "o1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + " at " + std::to_string(c.elapsed));
    AnimatorRuntime r(ControllerFrom(Controller("[]", "[]", c.clip)));
    Step(r, c.elapsed);
    EXPECT_EQ(r.CurrentSprite(), c.sprite);
    EXPECT_EQ(r.CurrentClip().name, c.clip);
  }
}

TEST_F(AnimationTest, HeroControllerPlaysAJumpAnAttackAndADeath) {
  AnimatorRuntime hero(ControllerFile("hero.anim.json"));
  const float frame = 0.0625f;
  EXPECT_TRUE(hero.IsInState("Idle"));
  EXPECT_TRUE(hero.GetBool("isGrounded"));

  hero.SetFloat("speed", 1);
  Step(hero, frame);
  EXPECT_TRUE(hero.IsInState("Run"));

  hero.SetBool("isGrounded", false);
  hero.SetFloat("height_speed", 6);
  Step(hero, frame);
  EXPECT_TRUE(hero.IsInState("Jump"));
  hero.SetFloat("height_speed", -2);
  Step(hero, frame);
  EXPECT_TRUE(hero.IsInState("Fall"));
  hero.SetBool("isGrounded", true);
  hero.SetFloat("speed", 0);
  Step(hero, frame);
  EXPECT_TRUE(hero.IsInState("Idle"));

  // The attack plays through once (0.25 s), calls MoveAgain at its end, then idles again.
  hero.SetTrigger("melee_attack");
  const Names attack = StepMany(hero, frame, 4);
  EXPECT_TRUE(hero.IsInState("Melee"));
  EXPECT_EQ(attack, Names{"MoveAgain"});
  StepMany(hero, frame, 2);
  EXPECT_TRUE(hero.IsInState("Idle"));

  hero.SetFloat("speed", 1);
  Step(hero, frame);
  hero.SetTrigger("dead");
  StepMany(hero, frame, 10);
  EXPECT_TRUE(hero.IsInState("Dead"));
  const float deadTime = hero.NormalizedTime();
  hero.SetTrigger("dead");  // a second death does not restart the fall
  Step(hero, frame);
  EXPECT_GT(hero.NormalizedTime(), deadTime);
  EXPECT_EQ(hero.CurrentSprite(), "hero_dead_2");
  EXPECT_TRUE(hero.IsTriggerSet("dead"));  // unused, so it waits

  hero.ResetTrigger("dead");
  hero.SetTrigger("reset");
  Step(hero, frame);
  EXPECT_TRUE(hero.IsInState("Idle"));
  EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
}  // namespace fen::test
