// A small level for the pickups, blocks and hazards: game, level and sound managers, two
// checkpoints (x = 0 and 10), a hero with a kinematic body on flat ground. Each test adds its
// own objects from a few lines of scene JSON before the first frame, so the level manager
// hands them to their checkpoints like objects of a real level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/ICanTakeDamage.h"
#include "game/player/Player.h"
#include "tests/game/Fakes.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {

inline std::string PickupFixture(const std::string& name) {
  return std::string(FEN_SOURCE_DIR) + "/tests/fixtures/pickups/" + name;
}

// Something that can be hurt, for the senders of damage: it keeps what it was given and
// switches itself off at zero health.
class DamageProbe final : public Component, public ICanTakeDamage {
 public:
  float health = 50;
  int hits = 0;
  float lastDamage = 0;
  Vec2 lastForce;
  GameObject* lastInstigator = nullptr;
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override {
    ++hits;
    lastDamage = damage;
    lastForce = force;
    lastInstigator = instigator;
    health -= damage;
    if (health <= 0) Object()->SetActive(false);
  }
};

// Sits on effect templates and notes, when the copy wakes, how far the pickup has got.
class PickupWitness final : public Component {
 public:
  bool seen = false;
  int point = 0, coin = 0, bullet = 0, powers = 0, health = 0;
  int soundsPlaying = 0;
  bool pickupActive = false;
  void Awake() override;
};

class PickupTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterFakes();
    RegisterTestType<DamageProbe>("DamageProbe",
                                  [](auto& t) { t.Field("health", &DamageProbe::health); });
    RegisterTestType<PickupWitness>("PickupWitness", [](auto&) {});
  }

  // Loads the level as `scene`, adds `objects` (a JSON array of scene objects) and lets the
  // level start: the hero stands at the first checkpoint.
  void LoadLevel(const std::string& objects = "[]", const std::string& scene = "World 1-1",
                 int buildIndex = 1) {
    ASSERT_TRUE(engine.LoadSceneFileNow(PickupFixture("level.json"), scene, buildIndex))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    Add(objects);
    RunSeconds(0.2);
    Hero().transform().SetPosition({0, 0.5f, 0});
  }

  // Scene objects from JSON, woken at once.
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

  // Puts the hero somewhere and lets the physics see him there.
  void MoveHero(float x, float y) {
    Hero().transform().SetPosition({x, y, 0});
    StepPhysics();
  }
  // Away from everything, so that the next move enters afresh.
  void HeroAway() { MoveHero(-30, 0.5f); }

  // The texts of the floating numbers shown so far, oldest first.
  std::vector<std::string> FloatingTexts() {
    std::vector<std::string> out;
    for (auto& o : engine.GetScene().Objects())
      if (o->name == "FloatingText(Clone)" && !o->IsDestroying() && o->transform().ChildCount())
        if (auto* label = o->transform().GetChild(0)->gameObject().GetComponent<FakeFloatingText>())
          out.push_back(label->text);
    return out;
  }
  int CountNamed(const std::string& name) {
    int n = 0;
    for (auto& o : engine.GetScene().Objects()) n += o->name == name && !o->IsDestroying();
    return n;
  }
  bool Logged(const std::string& text) {
    for (const auto& line : Log::Lines())
      if (line.text == text) return true;
    return false;
  }
};

inline void PickupWitness::Awake() {
  seen = true;
  if (GameManager* gm = GameManager::Instance) {
    point = gm->Point;
    coin = gm->Coin;
    bullet = gm->Bullet;
    powers = gm->powers;
  }
  if (Player::Instance) health = Player::Instance->Health;
  soundsPlaying = int(AudioEngine::Current()->System().ActiveVoices().size());
  GameObject* pickup = Scene::Current()->Find("Pickup");
  pickupActive = pickup && pickup->ActiveSelf();
}

}  // namespace fen::game::testing
