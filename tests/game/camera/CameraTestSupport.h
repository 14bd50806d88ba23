// Shared set-up of the camera tests: an engine with its systems and the fixture scenes of
// tests/fixtures/camera. The headless view is 1280 x 720, so a camera of half-height 5 is
// 5 * 16 / 9 wide on either side.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace fen::game::testing {

inline constexpr float kHalfWidth = 5.0f * 16.0f / 9.0f;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    InstallEngineSystems(engine, true);
  }

  void Load(const std::string& file, const std::string& scene = "World 1-1", int buildIndex = 1) {
    std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/camera/" + file;
    ASSERT_TRUE(engine.LoadSceneFileNow(path, scene, buildIndex))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
  }
  GameObject* Find(const char* path) { return engine.GetScene().Find(path); }
  template <class T>
  T* Get(const char* path) {
    GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  Engine engine;
};

}  // namespace fen::game::testing
