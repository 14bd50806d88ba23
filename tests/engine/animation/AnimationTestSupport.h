// Helpers shared by the animation tests: controllers from inline JSON, stepping, log capture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/base/Log.h"

namespace fen::test {

inline std::string FixturePath(std::string_view file) {
  return std::string(FEN_SOURCE_DIR) + "/tests/fixtures/animation/" + std::string(file);
}

inline std::vector<std::string> ErrorLines() {
  std::vector<std::string> out;
  for (const LogLine& l : Log::Lines())
    if (l.level == LogLevel::Error) out.push_back(l.text);
  return out;
}

// Throws (gtest reports it) rather than handing a null controller to a runtime.
inline std::shared_ptr<const AnimatorController> ControllerFrom(
    std::string_view json, const std::string& name = "test.anim.json") {
  std::shared_ptr<const AnimatorController> c = AnimatorController::LoadFromString(json, name);
  if (!c) {
    const auto errors = ErrorLines();
    throw std::runtime_error("controller refused: " + (errors.empty() ? "?" : errors.back()));
  }
  return c;
}

inline std::shared_ptr<const AnimatorController> ControllerFile(std::string_view file) {
  std::shared_ptr<const AnimatorController> c = AnimatorController::Load(FixturePath(file));
  if (!c) throw std::runtime_error("fixture refused: " + std::string(file));
  return c;
}

// One Update; the names of the events it fired, in order.
inline std::vector<std::string> Step(AnimatorRuntime& runtime, float dt) {
  std::vector<AnimationEvent> fired;
  runtime.Update(dt, fired);
  std::vector<std::string> names;
  for (const AnimationEvent& e : fired) names.push_back(e.Function());
  return names;
}

// Every event fired over `frames` Updates of `dt`, in order.
inline std::vector<std::string> StepMany(AnimatorRuntime& runtime, float dt, int frames) {
  std::vector<std::string> all;
  for (int i = 0; i < frames; ++i)
    for (std::string& name : Step(runtime, dt)) all.push_back(std::move(name));
  return all;
}

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
};

}  // namespace fen::test
