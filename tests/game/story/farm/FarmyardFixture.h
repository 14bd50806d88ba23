// The farm in a small scene: a game manager with a floating-text template, a level manager with
// one checkpoint, the voice channel, a sound manager, fake level screens with a hidden help
// panel, a parked hero at x = -15 (the farm holds him right of -18), flat ground, a spray nozzle
// (rate 2) parked at x = -10 and walk marks at x = -4 and 4. Each test adds its actors and steps
// the scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"
#include "game/screens/LevelVOHandler.h"
#include "tests/game/Fakes.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {

constexpr int kStepsPerSecond = 50;

class FarmyardTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterFakes();
  }
  // The farm fixture as `scene`, with `objects` (a JSON list's entries) added before it starts.
  void LoadFarm(const std::string& objects, const std::string& scene = "World 1-4",
                int buildIndex = 6) {
    std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/story/farm/level.json";
    ASSERT_TRUE(engine.LoadSceneFileNow(path, scene, buildIndex))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    if (!objects.empty()) Add(objects);
    engine.Frame();
    // "BunnyScene" has no game manager of its own.
    if (GameManager::Instance) GameManager::Instance->State = GameState::Playing;
    for (const LogLine& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  // More objects, now.
  void Add(const std::string& objects) {
    auto doc = nlohmann::json::parse(R"({"scene": "Extra", "objects": [)" + objects + "]}");
    SceneFileResult built = BuildSceneJson(engine.GetScene(), doc, "extra.json");
    ASSERT_TRUE(built.ok) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    engine.GetScene().Activate(built.roots);
  }
  void SprayAt(float x, float y = 0.5f) {
    Find("SprayNozzle")->transform().SetPosition({x, y, 0});
    StepPhysics();
  }
  void SprayAway() { SprayAt(-10, 3); }
  // One of the hero's shots, appearing at (x, y).
  void Shoot(float x, float y = 0.5f) {
    Add(R"js({"name": "P Bullet(Clone)", "position": [)js" + std::to_string(x) + ", " +
        std::to_string(y) + R"js(], "components": [
          {"type": "BoxCollider2D", "fields": {"size": [0.2, 0.2], "isTrigger": true}},
          {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})js");
    StepPhysics(2);
  }
  void HeroTo(float x, float y = 0.5f) {
    Player::Instance->transform().SetPosition({x, y, 0});
    StepPhysics(2);
  }
  int CountNamed(const std::string& name) {
    int n = 0;
    for (auto& o : engine.GetScene().Objects()) n += o->name == name && !o->IsDestroying();
    return n;
  }
  // The numbers shown so far, oldest first, with their colours.
  std::vector<std::pair<std::string, Color>> FloatingTexts() {
    std::vector<std::pair<std::string, Color>> out;
    for (auto& o : engine.GetScene().Objects())
      if (auto* label = o->GetComponent<FakeFloatingText>())
        out.push_back({label->text, label->color});
    return out;
  }
  // A path of object names; children switched off are found too.
  GameObject* Find(const char* path) { return FindEvenInactive(path); }
  template <class T>
  T& On(const char* path) {
    return *Find(path)->GetComponent<T>();
  }
  GameManager& Gm() { return *GameManager::Instance; }
  FakeLevelScreens& Screens() { return On<FakeLevelScreens>("Screens"); }
  bool VoicePlaying() { return !LevelVOHandler::instance->CanIPlayVO(); }
  bool HeroDead() { return Gm().State == GameState::Dead; }
};

}  // namespace fen::game::testing
