// The farm's sprayed targets, cured by the real spray: a crop, a cow, a toxic root and a mutant
// tomato, each on the ground at x = 0 with its hint children.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/components/Animator.h"
#include "engine/components/Collider2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Scene.h"
#include "game/farm/cures/CoropsLevel4.h"
#include "game/farm/cures/InfectedAnimal.h"
#include "game/farm/cures/MutantVegitable.h"
#include "game/farm/cures/ToxicRoots.h"
#include "tests/game/story/farm/FarmyardFixture.h"

namespace fen::game::testing {
namespace {

// A target at (x, 0.5) with a 1 x 1 trigger, a sprite, `extra` components and two children.
std::string CureTarget(const std::string& name, const std::string& tag, const std::string& type,
                       const std::string& fields, float x = 0, const std::string& extra = "",
                       const std::string& children = R"([{"name": "Hint"}, {"name": "Fumes"}])") {
  // The text is pasted together as raw JSON with no checks. `extra` lands straight after the
  // SpriteRenderer entry, so it must begin with a comma, and `fields` and `children` must be
  // complete JSON values. The cure component is written last, so an Animator passed in `extra`
  // comes before it in the list.
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" +
         std::to_string(x) + R"(, 0.5],
    "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 1], "isTrigger": true}},
                   {"type": "SpriteRenderer"})" +
         extra + R"(, {"type": ")" + type + R"(", "fields": )" + fields + "}], " +
         R"("children": )" + children + "}";
}

// Two members without braces, to be pasted into a larger fields object. The paths are absolute
// scene paths, so the marks have to exist in the loaded farm.
const char* kWalkMarks = R"("leftTransform": "/Marks/Left", "rightTransform": "/Marks/Right")";

std::string Crop(const std::string& name, float x, const std::string& voice = "null") {
  // The word null is written bare and becomes a JSON null, which means no clip. Any other name
  // gets quotes: VO_CornThanks becomes "VO_CornThanks" in the scene text.
  return CureTarget(name, "crop", "CoropsLevel4",
                    R"({"sprites": ["art/farm/corn_sick", "art/farm/corn_well"],
                    "cleanSound": "FarmCure", "voiceOver": )" +
                        (voice == "null" ? voice : "\"" + voice + "\"") + "}",
                    x);
}

std::string Cow() {
  // The std::string wrapper is needed because the literal and kWalkMarks are both char pointers,
  // and two pointers cannot be added.
  return CureTarget("Cow", "animal", "InfectedAnimal",
                    std::string(R"({"cleanSound": "FarmCure", )") + kWalkMarks + "}", 0,
                    R"(, {"type": "Animator", "fields": {"controller": "anim/cow.anim.json"}})");
}

std::string Root() {
  return CureTarget("Root", "root", "ToxicRoots",
                    R"({"sprites": ["art/farm/root_toxic", "art/farm/root_clean"],
                    "cleanSound": "FarmCure"})");
}

std::string Tomato(const std::string& fields = "") {
  // `fields` follows the marks directly, so a caller's text starts with a comma, as in `, "stop":
  // true`. The children differ from the default pair: a Smile takes the place of the Fumes.
  return CureTarget("Tomato", "vegitable", "MutantVegitable",
                    std::string(R"({"cleanSound": "FarmCure", )") + kWalkMarks + fields + "}", 0,
                    R"(, {"type": "Animator", "fields": {"controller": "anim/tomato.anim.json"}})",
                    R"([{"name": "Smile"}, {"name": "Hint"}])");
}

struct CureCase {
  const char* name;
  // A plain function pointer, so the scene text is built when the test runs. Cow and Root fit as
  // they are. Crop and Tomato take parameters, and default arguments do not carry over to a
  // pointer, hence their small lambdas below.
  std::string (*scene)();
  const char* hint;  // the child hidden once cured
  // Kept apart from the text in `shown`, because the two need not agree: the root displays 500 and
  // adds nothing to the score.
  int points;
  const char* shown;
  Color colour;
};

class CureTest : public FarmyardTest, public ::testing::WithParamInterface<CureCase> {};

TEST_P(CureTest, TwoSecondsOfSprayCureItOnceForOneTask) {
  const CureCase& c = GetParam();
  LoadFarm(c.scene());
  GameObject& target = *Find(c.name);
  // Taken before any spraying, so the checks below compare gains and do not depend on what loading
  // the farm left in the counters.
  int points = Gm().Point, tasks = Gm().trashCount;

  SprayAt(target.transform().Position().x);
  // The cure is due after 2 * kStepsPerSecond steps. Stopping 5 steps short and then running 10
  // more puts one check 5 steps before that moment and one 5 steps after it, which pins the delay
  // without demanding an exact step.
  StepPhysics(kStepsPerSecond * 2 - 5);
  EXPECT_TRUE(target.GetComponent<Collider2D>()->Enabled()) << "not yet";
  EXPECT_EQ(Gm().trashCount, tasks);
  StepPhysics(10);
  EXPECT_FALSE(target.GetComponent<Collider2D>()->Enabled());
  EXPECT_EQ(Gm().trashCount, tasks + 1);
  EXPECT_EQ(Gm().Point, points + c.points);
  EXPECT_FALSE(Find((std::string(c.name) + "/" + c.hint).c_str())->ActiveSelf());
  // An assertion, not an expectation, because the next lines index element 0 and would read past
  // the end of an empty list.
  ASSERT_EQ(FloatingTexts().size(), 1u);
  EXPECT_EQ(FloatingTexts()[0].first, c.shown);
  EXPECT_EQ(FloatingTexts()[0].second, c.colour);
  EXPECT_EQ(CountSounds("FarmCure"), 1);
  EXPECT_EQ(CountNamed("HealParticles(Clone)"), 0) << "the spray took its particles back";

  // The spray passing again finds nothing to cure, and a stray second call wins nothing.
  SprayAway();
  // The position is read again because a cured walker moves on, so the place sprayed the first
  // time may no longer be where it stands.
  SprayAt(target.transform().Position().x);
  StepPhysics(kStepsPerSecond * 3);
  // Calls the operation by name and so goes round the spray and the disabled collider; what is
  // tested is the component's own guard against a second win. The cast goes sideways from the
  // interface to Component, which CallOperation takes, and its result is used without a null
  // check.
  CallOperation(*dynamic_cast<Component*>(target.GetComponent<IInfectedTarget>()),
                "ClearInfection");
  EXPECT_EQ(Gm().trashCount, tasks + 1);
  EXPECT_EQ(Gm().Point, points + c.points);
  EXPECT_EQ(FloatingTexts().size(), 1u);
}

// The last argument turns the case name into the test's suffix, so names must be unique and hold
// just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Targets, CureTest,
    ::testing::Values(
        CureCase{"Crop", [] { return Crop("Crop", 0); }, "Hint", 500, "500", kit::kRewardWhite},
        CureCase{"Cow", Cow, "Hint", 500, "500", kit::kRewardWhite},
        CureCase{"Root", Root, "Hint", 0, "500", kit::kRewardWhite},
        CureCase{"Tomato", [] { return Tomato(); }, "Hint", 700, "+700", kit::kPointsYellow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FarmyardTest, CropsAndRootsShowTheirCuredLook) {
  // Both targets stand at x = 0, so a single spray reaches the two of them together and the task
  // count at the end is 2. Objects are joined with a comma and no brackets.
  LoadFarm(Crop("Crop", 0) + "," + Root());
  EXPECT_EQ(Find("Crop")->GetComponent<SpriteRenderer>()->sprite, "art/farm/corn_sick");
  EXPECT_EQ(Find("Root")->GetComponent<SpriteRenderer>()->sprite, "art/farm/root_toxic");
  SprayAt(0);
  // The usual two seconds plus 5 steps of margin, so the check does not sit on the exact step of
  // the cure.
  StepPhysics(kStepsPerSecond * 2 + 5);
  EXPECT_EQ(Find("Crop")->GetComponent<SpriteRenderer>()->sprite, "art/farm/corn_well");
  EXPECT_FALSE(On<CoropsLevel4>("Crop").infected);
  EXPECT_EQ(Find("Root")->GetComponent<SpriteRenderer>()->sprite, "art/farm/root_clean");
  EXPECT_FALSE(Find("Root/Fumes")->ActiveSelf()) << "its poison spray stops";
  EXPECT_EQ(Gm().trashCount, 2);
}

// Each kind of crop speaks on its first two cures only, when the channel is free.
TEST_F(FarmyardTest, EachKindOfCropSpeaksTwiceAtMost) {
  // The crops stand 3 units apart so that a spray on one does not start curing its neighbour.
  // Apart from position, corn and lettuce differ here just in object name and voice clip.
  LoadFarm(Crop("Corn1", -30, "VO_CornThanks") + "," + Crop("Corn2", -27, "VO_CornThanks") + "," +
           Crop("Corn3", -24, "VO_CornThanks") + "," + Crop("Lettuce", -21, "VO_LettuceThanks"));
  auto cure = [&](float x) {
    SprayAt(x);
    StepPhysics(kStepsPerSecond * 2 + 5);
    SprayAway();
    // Sampled before the wait that follows. After those 4.5 seconds the line would be over and the
    // answer would be false for a crop that did speak. The same wait frees the channel for the
    // next crop.
    bool spoke = VoicePlaying();
    RunSeconds(4.5);  // every line has ended
    return spoke;
  };
  EXPECT_TRUE(cure(-30));
  EXPECT_TRUE(cure(-27));
  EXPECT_FALSE(cure(-24)) << "the third corn is silent";
  EXPECT_TRUE(cure(-21)) << "lettuce counts on its own";
  // Three, although two were heard: the third corn still raises the counter and is silent because
  // of it. A limit that stopped counting at 2 would fail here.
  EXPECT_EQ(LevelVOHandler::instance->cornVOCount, 3);
  EXPECT_EQ(LevelVOHandler::instance->lettuceVOCount, 1);
}

TEST_F(FarmyardTest, ACropCuredWhileTheChannelIsBusyNeitherSpeaksNorCounts) {
  LoadFarm(Crop("Corn", 0, "VO_CornThanks"));
  // The channel is taken before the spray starts, and this line has to be still playing when the
  // crop is cured about two seconds later.
  LevelVOHandler::instance->PlayTHisVoiceOver(Assets::Load<AudioClip>("VO_SunHappy"));
  SprayAt(0);
  StepPhysics(kStepsPerSecond * 2 + 5);
  EXPECT_FALSE(On<CoropsLevel4>("Corn").infected);
  // Unlike the silent third corn above, a cure on a busy channel leaves the counter alone, so the
  // crop's two spoken lines are not used up by it.
  EXPECT_EQ(LevelVOHandler::instance->cornVOCount, 0);
}

TEST_F(FarmyardTest, ASprayedCowStandsStillAndWalksOnHappilyAtHalfSpeed) {
  LoadFarm(Cow());
  auto& cow = On<InfectedAnimal>("Cow");
  // The heading is fixed to the right so that the distance walked after the cure comes out
  // positive.
  cow.moveLeft = false;
  cow.moveRight = true;
  SprayAt(cow.transform().Position().x);
  StepPhysics(kStepsPerSecond);
  // Measured once the spray has hold of the cow; any change during the next half second of frames
  // would mean it still walks.
  float x = cow.transform().Position().x;
  RunSeconds(0.5);
  EXPECT_TRUE(cow.beingSprayed);
  EXPECT_FALSE(cow.animator->Enabled()) << "stands still";
  EXPECT_FLOAT_EQ(cow.transform().Position().x, x);
  // With the earlier second this gives at least the two seconds of spray that a cure takes.
  StepPhysics(kStepsPerSecond);
  EXPECT_TRUE(cow.animator->GetBool("happy"));
  // Half of the 2 units a second an infected cow walks, a speed the next test measures as 1 unit
  // in half a second.
  EXPECT_FLOAT_EQ(cow.moveSpeed, 1);
  SprayAway();
  x = cow.transform().Position().x;
  RunSeconds(1);
  EXPECT_NEAR(cow.transform().Position().x - x, 1, 0.05) << "one unit a second";
  EXPECT_TRUE(cow.animator->Enabled());
}

TEST_F(FarmyardTest, WalkersTurnAtTheirMarksAndFaceTheirWay) {
  LoadFarm(Cow() + "," + Tomato());
  auto& cow = On<InfectedAnimal>("Cow");
  auto& tomato = On<MutantVegitable>("Tomato");
  cow.transform().SetLocalScale({2, 2, 1});
  // Set along with the transform, since facing is checked against this size: the cow has to show
  // -2 and 2 where the tomato shows -1 and 1. A turn must flip the sign and keep the size.
  cow.initialScale = {2, 2, 1};
  for (auto* walker : {&cow.moveLeft, &tomato.moveLeft}) *walker = true;
  cow.moveRight = tomato.moveRight = false;
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(cow.transform().LocalScale().x, -2);
  EXPECT_FLOAT_EQ(tomato.transform().LocalScale().x, -1);
  EXPECT_NEAR(cow.transform().Position().x, -1, 0.05);
  // That makes 2.5 seconds of walking at 2 units a second, or 5 units if nothing stopped them. The
  // mark is 4 units off and is reached after 2 seconds, so both are already on their way back.
  RunSeconds(2);  // past the left mark at x = -4: both turn
  EXPECT_TRUE(cow.moveRight);
  EXPECT_TRUE(tomato.moveRight);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(cow.transform().LocalScale().x, 2);
  EXPECT_FLOAT_EQ(tomato.transform().LocalScale().x, 1);
  float far = 0;
  // 600 frames are 10 seconds, about 20 units of walking, enough to cross the 8 units between the
  // marks twice. One frame covers 2 / 60, about 0.03 units, so the limit of 4.1 allows for
  // stepping slightly over a mark before turning.
  for (int i = 0; i < 600; ++i) {
    engine.Frame();
    far = std::max(far, std::fabs(cow.transform().Position().x));
  }
  EXPECT_LT(far, 4.1f) << "it stays between its marks";
}

struct TomatoHoldCase {
  const char* name;
  void (*hold)(MutantVegitable&);
};

class TomatoHoldTest : public FarmyardTest, public ::testing::WithParamInterface<TomatoHoldCase> {};

TEST_P(TomatoHoldTest, TheTomatoWaits) {
  LoadFarm(Tomato());
  auto& tomato = On<MutantVegitable>("Tomato");
  RunSeconds(0.2);  // the hero has been placed at the checkpoint
  // The hold is applied before x is read, so the comparison covers just the time during which the
  // tomato should wait.
  GetParam().hold(tomato);
  float x = tomato.transform().Position().x;
  RunSeconds(1);
  EXPECT_FLOAT_EQ(tomato.transform().Position().x, x);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, TomatoHoldTest,
    ::testing::Values(TomatoHoldCase{"stop", [](MutantVegitable& t) { t.stop = true; }},
                      TomatoHoldCase{"helpShown",
                                     [](MutantVegitable& t) {
                                       // This tomato's scene text names no help panel, so the case
                                       // links the scene's own before showing it.
                                       t.helperPanel = Scene::Current()->Find("Help");
                                       t.helperPanel->SetActive(true);
                                     }},
                      TomatoHoldCase{"heroNotPlaying",
                                     [](MutantVegitable&) { Player::Instance->isPlaying = false; }},
                      TomatoHoldCase{"sprayed", [](MutantVegitable& t) { t.beingSprayed = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

struct CureTouchCase {
  const char* name;
  int powers;
  const char* objectName;
  bool kills;
  bool namesTheKiller;
};

class TomatoTouchTest : public FarmyardTest, public ::testing::WithParamInterface<CureTouchCase> {};

TEST_P(TomatoTouchTest, AnAngryTomatoKillsOnTouchUnlessShielded) {
  const CureTouchCase& c = GetParam();
  // Stopped, so that it still stands at x = 0 when the hero is put there.
  LoadFarm(Tomato(R"(, "stop": true)"));
  // Renamed after loading, because the lookup needs the old name. From here on the object answers
  // to `objectName`.
  Find("Tomato")->name = c.objectName;
  Gm().powers = c.powers;
  HeroTo(0);
  EXPECT_EQ(HeroDead(), c.kills);
  bool named = false;
  // The whole log is searched, since other messages may come before or after the one looked for.
  for (const LogLine& line : Log::Lines())
    named |= line.text == std::string(c.objectName) + " is killer";
  EXPECT_EQ(named, c.namesTheKiller);
}

// The powers 0, 1 and 2 show where the shield begins: one power still lets the hero die, two save
// him. An object called Kill Zone kills like the rest but is not written to the log as a killer.
INSTANTIATE_TEST_SUITE_P(Touches, TomatoTouchTest,
                         ::testing::Values(CureTouchCase{"plain", 0, "Tomato", true, true},
                                           CureTouchCase{"onePower", 1, "Tomato", true, true},
                                           CureTouchCase{"shield", 2, "Tomato", false, false},
                                           CureTouchCase{"killZone", 0, "Kill Zone", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FarmyardTest, ACuredTomatoSmilesAndIsHarmless) {
  LoadFarm(Tomato(R"(, "stop": true)"));
  // The scene text does not mark the Smile as inactive, so it was hidden after loading and the
  // later check shows that the cure brought it out.
  EXPECT_FALSE(Find("Tomato/Smile")->ActiveSelf());
  EXPECT_TRUE(Find("Tomato/Hint")->ActiveSelf());
  SprayAt(0);
  StepPhysics(kStepsPerSecond * 2 + 5);
  EXPECT_TRUE(Find("Tomato/Smile")->ActiveSelf());
  EXPECT_TRUE(On<MutantVegitable>("Tomato").animator->GetBool("happy"));
  HeroTo(0);
  EXPECT_FALSE(HeroDead());
}

// The game manager puts the tomatoes back when the hero continues on the farm.
TEST_F(FarmyardTest, ContinuingPutsTheTomatoBackUnlessItWasKnockedToAnotherHeight) {
  // Started at x = 1: a vegetable whose start lies at x = 0 counts as not yet started.
  const char* kids = R"([{"name": "Smile"}, {"name": "Hint"}])";
  // No marks, no Animator and empty fields: the reset needs nothing more than the start positions,
  // which differ so that the two cannot be confused.
  LoadFarm(CureTarget("Tomato", "vegitable", "MutantVegitable", "{}", 1, "", kids) + "," +
           CureTarget("Knocked", "vegitable", "MutantVegitable", "{}", 2, "", kids));
  ASSERT_EQ(Gm().enemiesL4.size(), 2u) << "both found at the start";
  RunSeconds(0.5);
  GameObject& walked = *Find("Tomato");
  GameObject& knocked = *Find("Knocked");
  // Without this the test could pass on a tomato that never moved, as it would be at its start
  // with or without a reset.
  ASSERT_NE(walked.transform().Position().x, 1);
  // The height is what counts: it started at 0.5 and now lies at 2, so the reset must leave it at
  // x = 5.
  knocked.transform().SetPosition({5, 2, 0});
  Gm().ResetEnemypositionsL4();
  EXPECT_EQ(walked.transform().Position(), (Vec3{1, 0.5f, 0}));
  EXPECT_EQ(knocked.transform().Position(), (Vec3{5, 2, 0}));
}

}  // namespace
}  // namespace fen::game::testing
