#include "engine/animation/AnimatorOverride.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorRuntime.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace fen::test {
namespace {

using Names = std::vector<std::string>;

std::shared_ptr<const AnimatorOverride> ToxicSet() {
  std::shared_ptr<const AnimatorOverride> set =
      AnimatorOverride::Load(FixturePath("sprayer_toxic.override.json"));
  if (!set) throw std::runtime_error("override fixture refused");
  return set;
}

std::shared_ptr<AnimationClip> Clip(const std::string& name, std::vector<std::string> frames,
                                    float fps) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->frames = std::move(frames);
  clip->fps = fps;
  return clip;
}

TEST_F(AnimationTest, OverrideSwapsClipsAndKeepsStateTimeAndParameters) {
  AnimatorRuntime sprayer(ControllerFile("sprayer.anim.json"));
  Step(sprayer, 0.25f);  // halfway through the 0.5 s walk
  ASSERT_EQ(sprayer.CurrentSprite(), "sprayer_walk_2");

  sprayer.SetOverride(ToxicSet());
  EXPECT_TRUE(sprayer.IsInState("Walk"));
  EXPECT_FLOAT_EQ(sprayer.NormalizedTime(), 0.5f);
  EXPECT_EQ(sprayer.CurrentClip().name, "toxicWalk");
  EXPECT_EQ(sprayer.CurrentSprite(), "sprayer_toxic_walk_1");

  // The slot of the next state is replaced too, events and all.
  sprayer.SetBool("dead", true);
  std::vector<AnimationEvent> fired;
  sprayer.Update(0.25f, fired);
  sprayer.Update(0.25f, fired);
  EXPECT_TRUE(sprayer.IsInState("Dead"));
  EXPECT_EQ(sprayer.CurrentSprite(), "sprayer_toxic_dead_1");
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].Function(), "OnToxicDeathShown");
  EXPECT_EQ(fired[0].event->intArg, 2);

  sprayer.SetOverride(nullptr);
  EXPECT_TRUE(sprayer.GetBool("dead"));
  EXPECT_EQ(sprayer.CurrentClip().name, "toxicDead");
  EXPECT_EQ(sprayer.Override(), nullptr);
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(AnimationTest, OverrideBuiltInMemoryReplacesOnlyItsSlots) {
  AnimatorRuntime sprayer(ControllerFile("sprayer.anim.json"));
  auto set = std::make_shared<AnimatorOverride>("effect set");
  set->SetClip("toxicDead", Clip("deadGreen", {"g0"}, 8));
  set->SetClip("gassyWalkAnim", Clip("effectWalk", {"e0", "e1"}, 4));
  set->SetClip("gassyWalkAnim", Clip("fastWalk", {"w0", "w1"}, 16));  // replaces, not adds
  set->SetClip("toxicDead", nullptr);                                 // empties the slot
  EXPECT_EQ(set->Slots().size(), 1u);

  sprayer.SetOverride(set);
  EXPECT_EQ(sprayer.CurrentClip().name, "fastWalk");
  sprayer.Play("Dead");
  EXPECT_EQ(sprayer.CurrentClip().name, "toxicDead");
}

TEST_F(AnimationTest, UnplayableClipOrUnknownSlotIsLoggedAndSkipped) {
  AnimatorRuntime sprayer(ControllerFile("sprayer.anim.json"));
  auto set = std::make_shared<AnimatorOverride>("variant set");
  set->SetClip("gassyWalkAnim", Clip("walk", {"w0"}, 8));
  set->SetClip("gassyWalkAnim", Clip("empty", {}, 8));
  set->SetClip("toxicDead", Clip("still", {"s0"}, 0));
  set->SetClip("gassyRunAnim", Clip("run", {"r0"}, 8));
  EXPECT_EQ(set->Slots().size(), 2u);

  sprayer.SetOverride(set);
  EXPECT_EQ(sprayer.CurrentClip().name, "walk");
  EXPECT_EQ(ErrorLines(),
            (Names{"variant set: slot \"gassyWalkAnim\": clip \"empty\" has no frames",
                   "variant set: slot \"toxicDead\": clip \"still\" needs a frame rate above 0",
                   "variant set: slot \"gassyRunAnim\" is not a clip of " +
                       FixturePath("sprayer.anim.json")}));
}

TEST_F(AnimationTest, FiredEventsOutliveAnOverrideSwappedByTheirHandler) {
  AnimatorRuntime sprayer(ControllerFile("sprayer.anim.json"));
  auto walk = Clip("flash", {"f0", "f1"}, 8);
  for (const char* name : {"First", "Second"}) {
    AnimationClip::Event e;
    e.function = name;
    walk->events.push_back(e);
  }
  auto set = std::make_shared<AnimatorOverride>();
  set->SetClip("gassyWalkAnim", walk);
  walk.reset();
  sprayer.SetOverride(std::move(set));

  std::vector<AnimationEvent> fired;
  sprayer.Update(0.01f, fired);
  ASSERT_EQ(fired.size(), 2u);
  sprayer.SetOverride(nullptr);  // as the handler of "First" might; the set is gone now
  EXPECT_EQ(fired[1].Function(), "Second");
}

TEST_F(AnimationTest, BadOverrideFileIsRefusedWithFileAndPlace) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {R"({"slots": []})", "bad.override.json: /slots: expected an object"},
      {R"({"slots": {}, "controller": "x"})",
       "bad.override.json: /controller: unknown key \"controller\""},
      {R"({"slots": {"walk/left": {"name": "w", "fps": 4}}})",
       "bad.override.json: /slots/walk~1left/frames: missing"},
      {R"({"slots": {"walk": {"name": "w", "fps": 4, "frames": ["a"], "events": [{"time": 0, "function": "F", "string": 3}]}}})",
       "bad.override.json: /slots/walk/events/0/string: expected a string"},
      {"{\"slots\": {\n}",
       "bad.override.json:2:2: invalid JSON: syntax error while parsing "
       "object - unexpected end of input; expected '}'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Log::Clear();
    EXPECT_EQ(AnimatorOverride::LoadFromString(c.text, "bad.override.json"), nullptr);
    EXPECT_EQ(ErrorLines(), Names{c.message});
  }
}

}  // namespace
}  // namespace fen::test
