// Shared set-up for the behaviour tests of the game: an engine with its systems, fixture
// scenes and helpers that read what the audio system plays.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/components/AudioEngine.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace fen::game::testing {

constexpr double kFrame = 1.0 / 60.0;  // one frame at 60 frames a second

inline std::string FixturePath(const std::string& name) {
  return std::string(FEN_SOURCE_DIR) + "/tests/fixtures/game/" + name;
}

struct PlayedSound {
  std::string clip;
  float volume;
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    InstallEngineSystems(engine, true);
  }
  void TearDown() override { Time::SetTimeScale(1); }

  // Loads a fixture scene as the given scene of the build list.
  void Load(const std::string& file, const std::string& sceneName, int buildIndex) {
    ASSERT_TRUE(engine.LoadSceneFileNow(FixturePath(file), sceneName, buildIndex))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
  }
  void RunSeconds(double seconds) { engine.RunFrames(int(std::lround(seconds * 60.0))); }
  GameObject* Find(const char* path) { return engine.GetScene().Find(path); }
  // Runs frames until `n` more physics steps have been taken.
  void StepPhysics(int n = 1) {
    for (int i = 0; i < n; ++i) {
      double before = Time::Get().fixedTime;
      while (Time::Get().fixedTime == before) engine.Frame();
    }
  }
  // A shot of the hero's at `at`: a small kinematic trigger named as the engine names a copy of
  // his bullet template ("P Bullet(Clone)"), which is how its targets know it.
  GameObject* PlaceHeroBullet(Vec3 at) {
    GameObject* shot = engine.GetScene().CreateDormant("P Bullet(Clone)");
    shot->transform().SetPosition(at);
    auto* box = shot->AddComponent<BoxCollider2D>();
    box->size = {0.2f, 0.2f};
    box->isTrigger = true;
    shot->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    engine.GetScene().Activate({shot});
    return shot;
  }
  // "A/B/C" from the top, through children that are switched off too (scene paths find active
  // objects only).
  GameObject* FindEvenInactive(const std::string& path) {
    size_t slash = path.find('/', path.starts_with('/') ? 1 : 0);
    GameObject* obj = engine.GetScene().Find(path.substr(0, slash));
    while (obj && slash != std::string::npos) {
      size_t next = path.find('/', slash + 1);
      std::string name =
          path.substr(slash + 1, next == std::string::npos ? next : next - slash - 1);
      GameObject* found = nullptr;
      for (int i = 0; i < int(obj->transform().ChildCount()) && !found; ++i)
        if (obj->transform().GetChild(i)->gameObject().name == name)
          found = &obj->transform().GetChild(i)->gameObject();
      obj = found;
      slash = next;
    }
    return obj;
  }

  // Sounds playing now, oldest first.
  std::vector<PlayedSound> Sounds() const {
    std::vector<PlayedSound> out;
    for (const Voice& v : AudioEngine::Current()->System().ActiveVoices())
      out.push_back({v.clip.name, v.volume});
    return out;
  }
  int CountSounds(const std::string& clip) const {
    int n = 0;
    for (const PlayedSound& s : Sounds()) n += s.clip == clip;
    return n;
  }

  static void Press(Key k) { Input::QueueEvent({InputEvent::Kind::KeyDown, k, {}}); }
  static void Release(Key k) { Input::QueueEvent({InputEvent::Kind::KeyUp, k, {}}); }

  Engine engine;
};

}  // namespace fen::game::testing
