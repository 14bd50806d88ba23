// The cleansing spray and what it cures, in a small level: a game manager with its effect
// objects, a voice channel, a parked hero, flat ground and a spray nozzle (rate 2) that each
// test moves onto its targets.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/components/AudioSource.h"
#include "engine/components/Collider2D.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/screens/LevelVOHandler.h"
#include "game/story/spray/BeeToxic.h"
#include "game/story/spray/ChildCoughing.h"
#include "game/story/spray/IInfectedTarget.h"
#include "game/story/spray/ManSpraying.h"
#include "game/story/spray/PlantsOutDoor.h"
#include "game/story/spray/ToxiChemical.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {
namespace {

// A farm target as the spray sees it: a countdown, a flag and a particle slot.
class InfectedProbe final : public Component, public IInfectedTarget {
 public:
  bool beingSprayed = false;
  // Handed out by reference, so the spray counts it down directly; the probe itself never changes
  // it.
  float infection = 1;
  Ref<GameObject> particles;
  int clears = 0;
  void SetBeingSprayed(bool sprayed) override { beingSprayed = sprayed; }
  float& SprayCountdown() override { return infection; }
  Ref<GameObject>& HealParticlesSlot() override { return particles; }
  // Switching the collider off ends the contact with the nozzle, which is how the spray comes to
  // reset the flag and the particle slot afterwards. The counter shows whether the cure arrived
  // more than once.
  void ClearInfection() override {
    ++clears;
    if (auto* c = Object()->GetComponent<Collider2D>()) c->SetEnabled(false);
  }
};

// Registered before the tests run, so that scene text can name the component. Only infection is
// exposed as a field, which lets a level start a target at 0.2, for example.
const bool kProbeRegistered = [] {
  auto t = RegisterType<InfectedProbe>("InfectedProbe");
  t.Field("infection", &InfectedProbe::infection);
  return true;
}();

// A target with a trigger collider at x = 0, y = 3, and whatever children it needs.
std::string Target(const std::string& name, const std::string& tag, const std::string& type,
                   const std::string& fields = "{}", const std::string& extra = "") {
  // The pieces are pasted in as raw JSON: `fields` must be a whole object, and `extra` must begin
  // with a comma because it follows the last component. The three children are always present,
  // whichever of them the tested type uses.
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [0, 3],
    "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 1], "isTrigger": true}},
                   {"type": "SpriteRenderer", "fields": {"sprite": "sick"}},
                   {"type": ")" +
         type + R"(", "fields": )" + fields + "}" + extra + "]" +
         R"(, "children": [{"name": "Sick"},
                           {"name": "Sparkles", "components": [{"type": "ParticleSystem"}]},
                           {"name": "Bubble"}]})";
}

class SprayTest : public GameTest {
 protected:
  // Loads the base level first, then builds the given objects into the same scene and activates
  // them. The one frame lets them start before play begins, so start-up effects are visible on
  // return. Several objects are passed as one string, separated by commas.
  void LoadLevel(const std::string& objects, const std::string& scene = "World 1-1",
                 int buildIndex = 1) {
    std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/story/spray/level.json";
    ASSERT_TRUE(engine.LoadSceneFileNow(path, scene, buildIndex))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    auto doc = nlohmann::json::parse(R"({"scene": "Extra", "objects": [)" + objects + "]}");
    SceneFileResult built = BuildSceneJson(engine.GetScene(), doc, "extra.json");
    ASSERT_TRUE(built.ok) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    engine.GetScene().Activate(built.roots);
    engine.Frame();
    GameManager::Instance->State = GameState::Playing;
  }
  GameObject& Nozzle() { return *Find("SprayNozzle"); }
  // Height 3 is where the targets stand, so only x decides the contact. The single physics step is
  // the one in which contact begins or ends; at x -10 the nozzle is clear of everything at x 0.
  void SprayAt(float x) {
    Nozzle().transform().SetPosition({x, 3, 0});
    StepPhysics();
  }
  void SprayAway() { SprayAt(-10); }
  // Skips objects already marked for destruction, which can still be in the scene's list.
  int CountNamed(const std::string& name) {
    int n = 0;
    for (auto& o : engine.GetScene().Objects()) n += o->name == name && !o->IsDestroying();
    return n;
  }
  // Hides the inherited lookup so that inactive objects are found as well; the tests often ask
  // whether a hidden child is really inactive.
  GameObject* Find(const char* path) { return FindEvenInactive(path); }
  template <class T>
  T& On(const char* path) {
    return *Find(path)->GetComponent<T>();
  }
  GameManager& Gm() { return *GameManager::Instance; }
  // Occupies the voice channel with a long clip, so that a line wanting to speak next finds it
  // busy.
  void SpeakSomethingLong() {
    LevelVOHandler::instance->PlayTHisVoiceOver(Assets::Load<AudioClip>("audio/MusicPark.ogg"));
  }
};

// One physics step is 0.02 s, and the healing times below are converted to steps with this.
constexpr int kStepsPerSecond = 50;

TEST_F(SprayTest, APlantHealsOverSeveralContactsAndIsCuredOnce) {
  LoadLevel(Target("Plant", "MakeMeHappy", "PlantsOutDoor",
                   R"({"sprites": ["sick", "well"], "bubbleSprites": ["heart"]})"));
  auto& plant = On<PlantsOutDoor>("Plant");
  // Rewards are checked as differences from these values, so the level's starting amounts don't
  // matter.
  int coins = Gm().Coin, points = Gm().Point;

  // Contact counts from the step after the one that entered.
  SprayAt(0);
  // Fifteen steps of 0.02 s at rate 2 remove 0.6 from the starting 1 and leave 0.4.
  StepPhysics(kStepsPerSecond * 3 / 10);  // 0.3 s at rate 2
  EXPECT_NEAR(plant.toxicWaste, 0.4f, 1e-4f);
  EXPECT_TRUE(plant.healing);
  ASSERT_TRUE(plant.particleObj);
  // Kept to prove later that a second contact restarts this object and doesn't create another one.
  GameObject* particles = plant.particleObj.Get();
  SprayAway();
  EXPECT_FALSE(particles->GetComponent<ParticleSystem>()->IsEmitting()) << "stopped on leaving";
  EXPECT_FALSE(plant.happy);

  SprayAt(0);
  StepPhysics();
  EXPECT_EQ(plant.particleObj.Get(), particles) << "the same particles restart";
  EXPECT_TRUE(particles->GetComponent<ParticleSystem>()->IsPlaying());
  // The step above and these eight remove 9 x 0.04 = 0.36 of the remaining 0.4, leaving 0.04,
  // which is one step's worth. The next two steps cover that and any rounding error.
  StepPhysics(kStepsPerSecond / 5 - 2);
  EXPECT_FALSE(plant.happy) << "0.02 s short";
  StepPhysics(2);
  EXPECT_TRUE(plant.happy);
  EXPECT_EQ(CountNamed("HealParticles(Clone)"), 0) << "removed once cured";
  EXPECT_EQ(Gm().Coin, coins + 10);
  EXPECT_EQ(Gm().Point, points + 100);
  EXPECT_EQ(Find("Plant")->GetComponent<SpriteRenderer>()->sprite, "well");
  EXPECT_FALSE(Find("Plant/Sick")->ActiveSelf());
  EXPECT_EQ(On<ParticleSystem>("Plant/Sparkles").sprites.at(0), "heart");
  EXPECT_FALSE(Find("Plant")->GetComponent<Collider2D>()->Enabled());

  SprayAway();
  SprayAt(0);
  // A full second is twice what a sick plant needs at this rate, so a second payment would have
  // had time to come.
  StepPhysics(kStepsPerSecond);
  EXPECT_EQ(Gm().Coin, coins + 10) << "a cured plant never pays again";
}

TEST_F(SprayTest, ABackgroundPlantIsWellFromTheStartAndCannotBeSprayed) {
  LoadLevel(Target("Plant", "MakeMeHappy", "PlantsOutDoor", R"({"sprites": ["sick", "well"]})"));
  // Sorting order -3 marks a background plant; set before the plant starts.
  LoadLevel(R"({"name": "Far", "tag": "MakeMeHappy", "position": [0, 3], "components": [
      {"type": "BoxCollider2D", "fields": {"size": [1, 1], "isTrigger": true}},
      {"type": "SpriteRenderer", "fields": {"sprite": "sick", "sortingOrder": -3}},
      {"type": "PlantsOutDoor", "fields": {"sprites": ["sick", "well"]}}],
    "children": [{"name": "Sick"}, {"name": "Sparkles"}, {"name": "Bubble"}]})");
  // The second entry of the sprite list is the healthy picture. It is already in place without any
  // spraying, and the collider is off.
  EXPECT_EQ(Find("Far")->GetComponent<SpriteRenderer>()->sprite, "well");
  EXPECT_FALSE(Find("Far")->GetComponent<Collider2D>()->Enabled());
  EXPECT_FALSE(Find("Far/Sick")->ActiveSelf());
  EXPECT_EQ(On<PlantsOutDoor>("Far").bubble.Get(), Find("Far/Bubble"));
  SprayAt(0);
  // Long enough to cure an ordinary plant twice over, yet the waste stays at 1 because the
  // disabled collider never meets the nozzle.
  StepPhysics(kStepsPerSecond);
  EXPECT_FLOAT_EQ(On<PlantsOutDoor>("Far").toxicWaste, 1);
}

TEST_F(SprayTest, ABlockedSprayHoldsPlantsAndBeesButTheFarmStillCountsDown) {
  LoadLevel(Target("Bee", "bee", "BeeToxic") + "," +
            R"({"name": "Crop", "tag": "crop", "position": [0, 3], "components": [
                {"type": "BoxCollider2D", "fields": {"size": [1, 1], "isTrigger": true}},
                {"type": "InfectedProbe", "fields": {"infection": 0.2}}]})");
  // The hero's block lifts by itself after half a second: the crop is cured well before.
  Player::Instance->sprayCollided = true;
  SprayAt(0);
  auto& crop = On<InfectedProbe>("Crop");
  EXPECT_TRUE(crop.beingSprayed);
  EXPECT_TRUE(crop.particles) << "heal particles attached on entering";
  // Eleven steps are 0.22 s, just past the crop's 0.2 at one unit a second. The bee has been in
  // the same spray all the while and must not have lost anything.
  StepPhysics(kStepsPerSecond / 5 + 1);
  EXPECT_FLOAT_EQ(On<BeeToxic>("Bee").toxicWaste, 1) << "the bee waits";
  EXPECT_EQ(crop.clears, 1) << "one unit a second, whatever the spray's rate";
  EXPECT_FALSE(crop.beingSprayed) << "its collider went off, which ended the contact";
  EXPECT_FALSE(crop.particles);

  Player::Instance->sprayCollided = false;
  // The nozzle hasn't moved, so the bee's contact from before simply resumes. From 1 at rate 2 it
  // needs 0.5 s, or 25 steps, and one more covers rounding.
  StepPhysics(kStepsPerSecond / 2 + 1);
  auto& bee = On<BeeToxic>("Bee");
  EXPECT_TRUE(bee.happy);
  EXPECT_EQ(Find("Bee")->GetComponent<SpriteRenderer>()->color, Color::White());
  EXPECT_TRUE(Find("Bee")->GetComponent<Collider2D>()->Enabled()) << "a cured bee flies on";
}

TEST_F(SprayTest, ABeeIsGreyUntilCured) {
  LoadLevel(Target("Bee", "bee", "BeeToxic"));
  // The extra brackets keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ(Find("Bee")->GetComponent<SpriteRenderer>()->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

struct ChildCase {
  const char* name;
  bool voiceBusy;
  // Whether the child is expected to say its line aloud; if not, its bubble has to appear.
  bool speaks;
};

class ChildTest : public SprayTest, public ::testing::WithParamInterface<ChildCase> {};

// Unlike plants and bees, the child is cured by the first contact, so the single step inside
// SprayAt is enough.
TEST_P(ChildTest, ThanksOnceThenGoesIdle) {
  LoadLevel(Target("Child", "child", "ChildCoughing",
                   R"({"thankAudio": "audio/Coin.wav", "thankBubble": "/Child/Bubble"})",
                   R"(, {"type": "Animator", "fields": {"controller": null}})"));
  auto& child = On<ChildCoughing>("Child");
  // The shared target text creates the bubble active, so it is hidden first; otherwise its
  // appearance would prove nothing.
  Find("Child/Bubble")->SetActive(false);
  // Has to come before the spray, because the child finds the channel free or busy at the moment
  // of contact.
  if (GetParam().voiceBusy) SpeakSomethingLong();
  SprayAt(0);
  EXPECT_TRUE(child.thanked);
  EXPECT_EQ(child.audioPlaying, GetParam().speaks);
  EXPECT_FALSE(Find("Child")->GetComponent<Collider2D>()->Enabled());
  EXPECT_FALSE(Find("Child/Sparkles")->ActiveSelf());
  if (!GetParam().speaks) {
    // The bubble is checked only after a frame has run, while the flags above are already set in
    // the physics step.
    engine.Frame();
    EXPECT_TRUE(Find("Child/Bubble")->ActiveSelf()) << "the bubble speaks instead";
    EXPECT_FALSE(child.audioPlaying);
    return;
  }
  EXPECT_FALSE(Find("Child/Bubble")->ActiveSelf());
  RunSeconds(1.5);  // the line has ended
  EXPECT_FALSE(child.audioPlaying);
}

INSTANTIATE_TEST_SUITE_P(Voice, ChildTest,
                         ::testing::Values(ChildCase{"free", false, true},
                                           ChildCase{"busy", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SprayTest, APuddleTurnsToWaterOnce) {
  LoadLevel(R"({"name": "Puddle", "tag": "ToxiChemical", "position": [0, 3], "components": [
      {"type": "BoxCollider2D", "fields": {"size": [2, 0.5], "isTrigger": true}},
      {"type": "SpriteRenderer", "fields": {"sprite": "toxic"}},
      {"type": "ToxiChemical", "fields": {"sr": "/Puddle", "toxic": "toxic", "water": "water",
        "boxCollider": "/Puddle", "smile": "/Puddle/Smile", "spray": "/Puddle/Fumes"}}],
    "children": [{"name": "Smile", "active": false}, {"name": "Fumes"}]})");
  // One step of contact is enough: sprite, collider, smile and fumes all change together, with no
  // countdown.
  SprayAt(0);
  EXPECT_EQ(Find("Puddle")->GetComponent<SpriteRenderer>()->sprite, "water");
  EXPECT_FALSE(Find("Puddle")->GetComponent<Collider2D>()->Enabled());
  EXPECT_TRUE(Find("Puddle/Smile")->ActiveSelf());
  EXPECT_FALSE(Find("Puddle/Fumes")->ActiveSelf());
  EXPECT_EQ(CountNamed("HealParticles(Clone)"), 1);
  // Leaves a margin of 0.1 s after the particles' own end.
  RunSeconds(0.5);
  EXPECT_EQ(CountNamed("HealParticles(Clone)"), 0) << "gone 0.4 s later";
}

struct SprayManCase {
  const char* scene;
  int buildIndex;
  // Decides whether the test fires a second time; the first shot must count as a hit in either
  // scene.
  int shotsToDefeat;
  // The total is 100 in both scenes although one needs two shots and the other a single one, so it
  // must not grow with the number of shots.
  int pointsInAll;  // pointsToAdd is 50
  int tasks;
};

class SprayManTest : public SprayTest, public ::testing::WithParamInterface<SprayManCase> {
 protected:
  // Puts the bullet straight onto the man at (0, 3), so no flight or aim is involved. Two steps
  // let the contact happen and take effect.
  void Shoot() {
    PlaceHeroBullet({0, 3, 0});
    StepPhysics(2);
  }
};

TEST_P(SprayManTest, ShotsDefeatHimAndTheFarmCountsATask) {
  const SprayManCase& c = GetParam();
  LoadLevel(R"({"name": "Man", "position": [0, 3], "components": [
      {"type": "BoxCollider2D", "fields": {"size": [1, 2], "isTrigger": true}},
      {"type": "Animator"},
      {"type": "ManSpraying", "fields": {"pointsToAdd": 50, "angryFace": "/Man/Angry",
        "walnutIcon": "/Man/Walnut"}}],
    "children": [{"name": "Hit", "active": false},
                 {"name": "Sparkles", "components": [{"type": "ParticleSystem"}]},
                 {"name": "Angry"}, {"name": "Walnut"}]})",
            c.scene, c.buildIndex);
  auto& man = On<ManSpraying>("Man");
  // The scene text leaves the face active, so finding it hidden shows that the man put it away
  // when he started.
  EXPECT_FALSE(Find("Man/Angry")->ActiveSelf());
  int points = Gm().Point, tasks = Gm().trashCount;

  Shoot();
  EXPECT_EQ(man.hitCount, 1);
  EXPECT_EQ(CountNamed("P Bullet(Clone)"), 0) << "the bullet is spent";
  EXPECT_TRUE(Find("Man/Hit")->ActiveSelf());
  EXPECT_TRUE(Find("Man/Angry")->ActiveSelf());
  // After the second hit he can't be shot any more and his angry face is gone. In the single-shot
  // scene the test goes straight to the end of the animation.
  if (c.shotsToDefeat == 2) {
    Shoot();
    EXPECT_FALSE(Find("Man")->GetComponent<Collider2D>()->Enabled());
    EXPECT_FALSE(Find("Man/Angry")->ActiveSelf());
  }
  // Called by hand, so the test doesn't depend on an animation reaching its end. Points and tasks
  // are compared after it, when the whole reward must have been given.
  man.OnDead();  // the end of his death animation
  EXPECT_EQ(Gm().Point, points + c.pointsInAll);
  EXPECT_EQ(Gm().trashCount, tasks + c.tasks);
  // The walnut and the farm's task exclude each other: it shows only where the defeat adds nothing
  // to the count.
  EXPECT_EQ(Find("Man/Walnut")->ActiveSelf(), c.tasks == 0);
  RunSeconds(1.1);
  EXPECT_EQ(CountNamed("Man"), 0);
}

// The cases are named by build index because GoogleTest names may not contain the space and hyphen
// of the scene names. The indices must therefore stay different from each other.
INSTANTIATE_TEST_SUITE_P(Scenes, SprayManTest,
                         ::testing::Values(SprayManCase{.scene = "World 1-3",
                                                        .buildIndex = 3,
                                                        .shotsToDefeat = 2,
                                                        .pointsInAll = 100,
                                                        .tasks = 0},
                                           SprayManCase{.scene = "World 1-4",
                                                        .buildIndex = 6,
                                                        .shotsToDefeat = 1,
                                                        .pointsInAll = 100,
                                                        .tasks = 1}),
                         [](const auto& info) { return std::to_string(info.param.buildIndex); });

}  // namespace
}  // namespace fen::game::testing
