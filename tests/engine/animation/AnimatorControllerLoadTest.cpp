/*
 * Checks how controller JSON is loaded, from inline text and from files, both when it is accepted
 * and when it is refused. Accepted controllers are read back through their lists, and one is also
 * stepped in a runtime to see its events fire. Refusals go through ExpectRefused or a direct Load,
 * and are judged by the null result together with the text left in the log. That log is shared by
 * the whole program, so it has to be cleared before a load whose error lines are counted.
 */
#include "engine/animation/AnimatorController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/AnimationDocument.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace fen::test {
namespace {

using Names = std::vector<std::string>;

// Refused with exactly one error line, which must equal `message`.
void ExpectRefused(std::string_view text, const std::string& message) {
  // Drops what earlier loads logged. Without this, the second row of the table below would find
  // two error lines and fail even if its own message were right.
  Log::Clear();
  EXPECT_EQ(AnimatorController::LoadFromString(text, "bad.anim.json"), nullptr);
  EXPECT_EQ(ErrorLines(), Names{message});
}

TEST_F(AnimationTest, HeroFixtureLoadsWithItsDefaultsEntryAndEvents) {
  // ControllerFile throws when the fixture is refused, so the pointer needs no null check here.
  auto hero = ControllerFile("hero.anim.json");
  EXPECT_EQ(hero->Name(), FixturePath("hero.anim.json"));
  // FindParameter, EntryState and FindClip give positions in the matching lists, so each lookup
  // takes two steps.
  const auto& grounded = hero->Parameters()[hero->FindParameter("isGrounded")];
  EXPECT_EQ(grounded.kind, AnimatorController::ParameterKind::Bool);
  EXPECT_TRUE(grounded.defaultBool);
  EXPECT_EQ(hero->States()[hero->EntryState()].name, "Idle");
  EXPECT_EQ(hero->AnyStateTransitions().size(), 3u);
  // This flag belongs to any-state transitions; the table below shows that the same key inside a
  // state's own transition is refused as unknown.
  EXPECT_FALSE(hero->AnyStateTransitions()[0].canTransitionToSelf);

  const AnimationClip& melee = *hero->Clips()[hero->FindClip("melee")];
  EXPECT_FALSE(melee.loop);
  EXPECT_FLOAT_EQ(melee.Length(), 0.25f);
  ASSERT_EQ(melee.events.size(), 1u);
  EXPECT_EQ(melee.events[0].function, "MoveAgain");
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(AnimationTest, EntryStateDefaultsToTheFirstAndEventsAreSortedByTime) {
  // Two frames at 2 fps make a clip of 1 second, so the event at time 1 sits exactly on the end,
  // which is still allowed. The later event is written first so that only sorting can put "Early"
  // in front, and "entry" is left out so that the first state has to be picked.
  auto c = ControllerFrom(R"({
    "clips": [{"name": "c", "fps": 2, "frames": ["f0", "f1"], "events": [
      {"time": 1, "function": "Late"}, {"time": 0, "function": "Early"}]}],
    "states": [{"name": "First", "clip": "c"}, {"name": "Second", "clip": "c"}]
  })");
  EXPECT_EQ(c->EntryState(), 0);
  EXPECT_EQ(c->Clips()[0]->events[0].function, "Early");
  AnimatorRuntime r(c);
  // A single step of 1 second crosses the whole clip: "Early" fires at 0, "Late" at 1, then the
  // clip wraps and "Early" fires again at the start of the next pass. The clip does not mention
  // "loop", so this also holds looping as the default.
  EXPECT_EQ(Step(r, 1), (Names{"Early", "Late", "Early"}));
}

// The smallest controller the table below breaks one piece at a time.
std::string With(const std::string& parameters, const std::string& clips, const std::string& states,
                 const std::string& rest = "") {
  // The arguments are pasted in as raw JSON, with no quoting or checking. The last one lands just
  // before the closing brace, so it must bring its own leading comma, as in the "entry" and
  // "layers" rows.
  return R"({"parameters": )" + parameters + R"(, "clips": )" + clips + R"(, "states": )" + states +
         rest + "}";
}
// One bool and one int, so that an op can be tried on a parameter of the wrong kind: "greater" on
// the bool, "set" on the int.
const std::string kParams = R"([{"name": "on", "type": "bool"}, {"name": "n", "type": "int"}])";
const std::string kClips = R"([{"name": "c", "fps": 4, "frames": ["f0", "f1"]}])";
const std::string kStates = R"([{"name": "A", "clip": "c"}, {"name": "B", "clip": "c"}])";
// The transition goes into the first state, which is why the expected places begin with
// /states/0/transitions/0. State B is there to be a valid target.
std::string WithTransition(const std::string& transition) {
  return With(kParams, kClips,
              R"([{"name": "A", "clip": "c", "transitions": [)" + transition +
                  R"(]}, {"name": "B", "clip": "c"}])");
}

TEST_F(AnimationTest, BadControllerIsRefusedWithFileAndPlace) {
  struct Case {
    std::string text;
    std::string message;
  };
  // A place is the path of keys and zero-based indices down to the fault. A missing key is
  // reported at the path it would have had, and a duplicate at its second appearance. The rows
  // avoid a second fault that could be reported instead: the transition to "Rn" has an exit time,
  // so only its target is wrong. For the event at 0.5, one frame at 4 fps lasts 1 / 4 = 0.25 s,
  // which gives the range in the message.
  const std::vector<Case> cases = {
      {"[]", "bad.anim.json: /: expected an object"},
      {With(kParams, kClips, kStates, R"(, "layers": [])"),
       "bad.anim.json: /layers: unknown key \"layers\""},
      {R"({"clips": [{"name": "c", "fps": 4, "frames": ["f"]}]})",
       "bad.anim.json: /states: missing"},
      {With(kParams, kClips, "[]"),
       "bad.anim.json: /states: a controller needs at least one state"},
      {With(kParams, R"([{"name": "c", "fps": 4, "frames": []}])", kStates),
       "bad.anim.json: /clips/0/frames: a clip needs at least one frame"},
      {With(kParams, R"([{"name": "c", "fps": 4, "frames": ["f0", 7]}])", kStates),
       "bad.anim.json: /clips/0/frames/1: expected a string"},
      {With(kParams, R"([{"name": "c", "fps": 0, "frames": ["f"]}])", kStates),
       "bad.anim.json: /clips/0/fps: must be above 0"},
      {With(kParams, R"([{"name": "c", "fps": 4, "frames": ["f"], "loop": "yes"}])", kStates),
       "bad.anim.json: /clips/0/loop: expected true or false"},
      {With(
           kParams,
           R"([{"name": "c", "fps": 4, "frames": ["f"]}, {"name": "c", "fps": 4, "frames": ["g"]}])",
           kStates),
       "bad.anim.json: /clips/1/name: clip \"c\" is declared twice"},
      {With(
           kParams,
           R"([{"name": "c", "fps": 4, "frames": ["f"], "events": [{"time": 0.5, "function": "F"}]}])",
           kStates),
       "bad.anim.json: /clips/0/events/0/time: outside the clip (0 to 0.25 s)"},
      {With(
           kParams,
           R"([{"name": "c", "fps": 4, "frames": ["f"], "events": [{"time": 0, "function": "F", "int": 1, "float": 2}]}])",
           kStates),
       "bad.anim.json: /clips/0/events/0: an event takes at most one of \"string\", \"float\", "
       "\"int\""},
      {With(kParams, R"([{"name": "c", "fps": 4, "frames": ["f"], "events": [{"time": 0}]}])",
            kStates),
       "bad.anim.json: /clips/0/events/0/function: missing"},
      {With(R"([{"name": "x", "type": "double"}])", kClips, kStates),
       "bad.anim.json: /parameters/0/type: unknown type \"double\" (float, bool, int or trigger)"},
      {With(R"([{"name": "x", "type": "float", "default": "fast"}])", kClips, kStates),
       "bad.anim.json: /parameters/0/default: expected a number"},
      {With(R"([{"name": "x", "type": "int", "default": 1.5}])", kClips, kStates),
       "bad.anim.json: /parameters/0/default: expected a whole number"},
      {With(R"([{"name": "x", "type": "trigger", "default": true}])", kClips, kStates),
       "bad.anim.json: /parameters/0/default: a trigger has no default; it starts unset"},
      {With(R"([{"name": "x", "type": "bool"}, {"name": "x", "type": "int"}])", kClips, kStates),
       "bad.anim.json: /parameters/1/name: parameter \"x\" is declared twice"},
      {With(kParams, kClips, R"([{"name": "A", "clip": "walk"}])"),
       "bad.anim.json: /states/0/clip: unknown clip \"walk\""},
      {With(kParams, kClips, R"([{"name": "A", "clip": "c"}, {"name": "A", "clip": "c"}])"),
       "bad.anim.json: /states/1/name: state \"A\" is declared twice"},
      {With(kParams, kClips, kStates, R"(, "entry": "Rn")"),
       "bad.anim.json: /entry: unknown state \"Rn\""},
      {WithTransition(R"({"to": "Rn", "exitTime": 1})"),
       "bad.anim.json: /states/0/transitions/0/to: unknown state \"Rn\""},
      {WithTransition(R"({"to": "B"})"),
       "bad.anim.json: /states/0/transitions/0: a transition needs conditions or an exit time"},
      {WithTransition(R"({"to": "B", "exitTime": -0.5})"),
       "bad.anim.json: /states/0/transitions/0/exitTime: must not be negative"},
      {WithTransition(R"({"to": "B", "exitTime": 0.5, "hasExitTime": false})"),
       "bad.anim.json: /states/0/transitions/0/exitTime: given while \"hasExitTime\" is false"},
      {WithTransition(R"({"to": "B", "exitTime": 1, "canTransitionToSelf": false})"),
       "bad.anim.json: /states/0/transitions/0/canTransitionToSelf: unknown key "
       "\"canTransitionToSelf\""},
      {WithTransition(
           R"({"to": "B", "conditions": [{"param": "speed", "op": "greater", "value": 1}]})"),
       "bad.anim.json: /states/0/transitions/0/conditions/0/param: unknown parameter \"speed\""},
      {WithTransition(R"({"to": "B", "conditions": [{"param": "on", "op": "is"}]})"),
       "bad.anim.json: /states/0/transitions/0/conditions/0/op: unknown op \"is\""},
      {WithTransition(
           R"({"to": "B", "conditions": [{"param": "on", "op": "greater", "value": 1}]})"),
       "bad.anim.json: /states/0/transitions/0/conditions/0/op: \"greater\" does not apply to the "
       "bool parameter \"on\""},
      {WithTransition(R"({"to": "B", "conditions": [{"param": "n", "op": "set"}]})"),
       "bad.anim.json: /states/0/transitions/0/conditions/0/op: \"set\" does not apply to the int "
       "parameter \"n\""},
      {WithTransition(
           R"({"to": "B", "conditions": [{"param": "n", "op": "equals", "value": 2.5}]})"),
       "bad.anim.json: /states/0/transitions/0/conditions/0/value: expected a whole number"},
      {WithTransition(R"({"to": "B", "conditions": [{"param": "n", "op": "less"}]})"),
       "bad.anim.json: /states/0/transitions/0/conditions/0/value: missing"},
      {WithTransition(R"({"to": "B", "conditions": [{"param": "on", "op": "true", "value": 1}]})"),
       "bad.anim.json: /states/0/transitions/0/conditions/0/value: this op takes no value"},
      {With(kParams, kClips, kStates, R"(, "anyState": [{"to": "B", "conditions": {}}])"),
       "bad.anim.json: /anyState/0/conditions: expected an array"},
  };
  for (const Case& c : cases) {
    // The rows share the same checks inside ExpectRefused, so a failure there would not say which
    // row it came from without this trace.
    SCOPED_TRACE(c.message);
    ExpectRefused(c.text, c.message);
  }
}

TEST_F(AnimationTest, SyntaxErrorIsReportedWithLineAndColumn) {
  const std::string path = FixturePath("syntax_error.anim.json");
  EXPECT_EQ(AnimatorController::Load(path), nullptr);
  const Names errors = ErrorLines();
  // Stops before errors[0] is read from an empty list. Below, rfind starting at 0 can match only
  // at the very front, so it tests for a prefix and leaves the parser's own wording open.
  ASSERT_EQ(errors.size(), 1u);
  // The stray second comma sits on line 3, column 21.
  EXPECT_EQ(errors[0].rfind(path + ":3:21: invalid JSON: ", 0), 0u) << errors[0];
  // The JSON library puts its own position in front of its message; that part must be cut, as the
  // line and column are already given.
  EXPECT_EQ(errors[0].find("parse error at line"), std::string::npos) << errors[0];

  // Empty text has no character to point at, so the error is placed at 1:1.
  ExpectRefused("",
                "bad.anim.json:1:1: invalid JSON: syntax error while parsing value - "
                "unexpected end of input; expected '[', '{', or a literal");
}

TEST_F(AnimationTest, NestingIsCappedBeforeParsing) {
  // The brackets are balanced, so depth alone can refuse the first text. The column is that of the
  // first bracket too deep: with a limit of 10, it would be 11. The string of 100 brackets proves
  // something only while the limit is below 100.
  const int limit = AnimationDocument::kMaxDepth;
  ExpectRefused(std::string(limit + 1, '[') + std::string(limit + 1, ']'),
                "bad.anim.json:1:" + std::to_string(limit + 1) + ": nested deeper than " +
                    std::to_string(limit) + " levels");
  // At the limit the file is parsed, and refused for what it holds instead.
  ExpectRefused(std::string(limit, '[') + std::string(limit, ']'),
                "bad.anim.json: /: expected an object");
  // Brackets inside strings are text, not nesting.
  ExpectRefused(R"({"states": [{"name": ")" + std::string(100, '[') + R"(", "clip": "c"}]})",
                "bad.anim.json: /clips: missing");
}

TEST_F(AnimationTest, OversizedOrMissingFileIsRefused) {
  const size_t limit = AnimationDocument::kMaxBytes;
  // Blank text of this size would otherwise be a syntax error, so the message shows that size is
  // checked before parsing. The numbers are spelled out, 1024 * 1024 and one more, and must be
  // changed along with kMaxBytes.
  ExpectRefused(std::string(limit + 1, ' '),
                "bad.anim.json: text too large (1048577 bytes, limit 1048576)");

  // ExpectRefused leaves its line in the log, and the comparison at the end must see only the two
  // file loads.
  Log::Clear();
  const std::string big = ::testing::TempDir() + "fennick_animation_big.anim.json";
  {
    // The inner block closes the stream, so the whole file is on disk before Load reads it. Binary
    // mode keeps the byte count exact.
    std::ofstream out(big, std::ios::binary);
    out << std::string(limit + 1, ' ');
  }
  EXPECT_EQ(AnimatorController::Load(big), nullptr);
  std::filesystem::remove(big);

  const std::string missing = FixturePath("no_such.anim.json");
  EXPECT_EQ(AnimatorController::Load(missing), nullptr);
  // The log is not cleared between the two loads, so both lines are expected in the order of the
  // calls. The reason after "cannot read" is the system's own error text.
  EXPECT_EQ(ErrorLines(), (Names{big + ": file too large (1048577 bytes, limit 1048576)",
                                 missing + ": cannot read: No such file or directory"}));
}

}  // namespace
}  // namespace fen::test
