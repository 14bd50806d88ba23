// A small stretch of the facility, played as "World 1-5": game, level and sound managers, the
// voice channel, the level screens, checkpoints at x = 0 and 60, the hero on flat ground at
// x = 0 and the follow camera. Each test adds the pieces it needs from the fixture files: the
// boss room (gate at x = 6, entrance at 8, walls at 7 and 24, the boss at 20 with 20 health),
// the areas' lines or the finale's stops.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/JsonFile.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "game/camera/CameraFollow.h"
#include "game/facility/BossFight.h"
#include "game/facility/BossRoomMonitor.h"
#include "game/facility/RoomTrigger.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SceneRules.h"
#include "game/player/Player.h"
#include "tests/game/Fakes.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {

inline std::string FacilityFixture(const std::string& name) {
  return std::string(FEN_SOURCE_DIR) + "/tests/fixtures/facility/" + name;
}

class FacilityTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterFakes();
  }

  // Loads the stretch with the pieces of `files` (JSON arrays of scene objects) and runs until
  // the start screen has handed over: the game is playing, the hero stands at x = 0.
  void StartLevel(std::initializer_list<const char*> files,
                  const std::function<void()>& beforeStart = {}) {
    ASSERT_TRUE(
        engine.LoadSceneFileNow(FacilityFixture("level.json"), "World 1-5", SceneRules::kFacility))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    for (const char* file : files) AddFile(file);
    if (beforeStart) beforeStart();
    RunSeconds(2.2);
    ASSERT_EQ(Gm().State, GameState::Playing);
    for (const LogLine& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }

  void AddFile(const std::string& file) {
    std::string err;
    std::optional<nlohmann::json> objects = ReadJsonFile(FacilityFixture(file), err);
    ASSERT_TRUE(objects) << err;
    Add(objects->dump());
  }
  std::vector<GameObject*> Add(const std::string& objects) {
    auto doc = nlohmann::json::parse(R"({"scene": "Extra", "objects": )" + objects + "}");
    SceneFileResult built = BuildSceneJson(engine.GetScene(), doc, "extra.json");
    EXPECT_TRUE(built.ok) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    engine.GetScene().Activate(built.roots);
    return built.roots;
  }

  GameManager& Gm() { return *GameManager::Instance; }
  LevelManager& Lm() { return *LevelManager::Instance; }
  Player& Hero() { return *Player::Instance; }
  BossFight& Boss() { return *BossFight::Instance; }
  CameraFollow& Camera() { return *CameraFollow::instance; }
  float HeroX() { return Hero().transform().Position().x; }
  float BossX() { return Boss().transform().Position().x; }

  // Where the hero's middle is when he stands on the floor.
  static constexpr float kHeroY = -2.6f;
  void MoveHero(float x, float y = kHeroY) {
    Hero().transform().SetPosition({x, y, 0});
    StepPhysics();
  }
  // Over to `x` a unit at a time: the trigger pass of a resting body misses a hero put down
  // far from where he was.
  void StepHeroTo(float x) {
    float from = HeroX();
    int steps = int(std::ceil(std::fabs(x - from)));
    for (int i = 1; i <= steps; ++i) MoveHero(from + (x - from) * float(i) / float(steps));
  }
  // Into the room past the gate and the entrance, where the fight starts.
  void EnterRoom(float x = 12) {
    for (float at : {6.0f, 8.0f, x}) MoveHero(at);
  }
  bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < int(maxSeconds * 60); ++i) {
      engine.Frame();
      if (done()) return true;
    }
    return false;
  }
  // A copy of the hero's bullet at a point, as his gun would make it.
  GameObject* HeroBullet(Vec3 at) {
    return Instantiate(Assets::Load<Template>("../tests/fixtures/game/PBullet.json"), at);
  }
  int CountNamed(const std::string& name) {
    int n = 0;
    for (auto& o : engine.GetScene().Objects()) n += o->name == name && !o->IsDestroying();
    return n;
  }
  int CountLogged(const std::string& text) {
    int n = 0;
    for (const auto& line : Log::Lines()) n += line.text == text;
    return n;
  }
};

}  // namespace fen::game::testing
