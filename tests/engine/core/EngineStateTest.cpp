// Engines side by side: each keeps its own clock, input and random generator, the façades read
// the engine that runs, and the current engine survives any order of destruction.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace {

// Notes what the façades say while its own engine runs its frame.
class FrameWitness : public fen::Component {
 public:
  std::vector<uint64_t> frames;
  // One entry per Update, in step with frames, so an index picks out the same frame in both.
  std::vector<bool> jumpHeld;
  void Update() override {
    frames.push_back(fen::Time::FrameCount());
    jumpHeld.push_back(fen::Input::GetButton("Jump"));
  }
};
FEN_REGISTER(FrameWitness) {}

// Takes numbers from whichever engine is current at the call, so the place of a call among engine
// lifetimes decides whose sequence moves on.
std::vector<uint32_t> Draw(int n) {
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(fen::Random::NextU32());
  return out;
}

class EngineStateTest : public ::testing::Test {
 protected:
  EngineStateTest() {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
  }
  // The echo setting is static and outlasts the fixture, so it is turned back on for tests that
  // run later in the same process.
  ~EngineStateTest() override { fen::Log::SetEcho(true); }
};

TEST_F(EngineStateTest, ASecondEngineLeavesTheFirstOnesClockAlone) {
  fen::Engine first;
  auto* witness = first.GetScene().CreateObject("w")->AddComponent<FrameWitness>();
  first.RunFrames(3);
  fen::Time::SetTimeScale(0.5f);

  // Constructing an engine makes it current, so from here the façades no longer read the first
  // one, whose time scale was set just above.
  fen::Engine second({.frameLength = 1.0 / 30.0});
  second.RunFrames(2);
  EXPECT_EQ(fen::Time::FrameCount(), 2u);
  EXPECT_FLOAT_EQ(fen::Time::UnscaledDeltaTime(), 1.0f / 30.0f);
  EXPECT_EQ(fen::Time::TimeScale(), 1) << "the time scale is the first engine's";

  // Running a frame makes the first engine current again. Its count goes on from 3 to 4, and its
  // delta is the default 1/60 second times the 0.5 scale.
  first.Frame();
  EXPECT_EQ(witness->frames, (std::vector<uint64_t>{1, 2, 3, 4}));
  EXPECT_EQ(fen::Time::TimeScale(), 0.5f);
  EXPECT_FLOAT_EQ(fen::Time::DeltaTime(), 0.5f / 60.0f);
  EXPECT_EQ(second.GetClock().frame, 2u);
}

TEST_F(EngineStateTest, KeysReachOnlyTheEngineTheyWereQueuedFor) {
  fen::Engine first;
  auto* witness = first.GetScene().CreateObject("w")->AddComponent<FrameWitness>();
  first.Frame();
  // Has to come before the second engine is built, since the event goes to the engine that is
  // current now.
  fen::Input::QueueEvent({fen::InputEvent::Kind::KeyDown, fen::Key::Space, {}});

  fen::Engine second;
  second.Frame();
  EXPECT_FALSE(fen::Input::GetKey(fen::Key::Space)) << "the second engine saw no key";
  EXPECT_TRUE(fen::Input::FrameEvents().empty());

  first.Frame();
  // The first entry dates from the frame run before the key was queued; the second engine's frame
  // adds none.
  EXPECT_EQ(witness->jumpHeld, (std::vector<bool>{false, true}));
  EXPECT_TRUE(fen::Input::GetKeyDown(fen::Key::Space));
  EXPECT_EQ(fen::Input::FrameEvents().size(), 1u);
}

TEST_F(EngineStateTest, EachEngineDrawsItsOwnSeededSequence) {
  std::vector<uint32_t> expected;
  {
    fen::Engine alone({.seed = 7});
    expected = Draw(6);
  }
  fen::Engine first({.seed = 7});
  std::vector<uint32_t> drawn = Draw(3);
  {
    fen::Engine second({.seed = 7});
    EXPECT_EQ(Draw(3), std::vector<uint32_t>(expected.begin(), expected.begin() + 3))
        << "a new engine starts its own sequence";
    fen::Engine third({.seed = 8});
    EXPECT_NE(Draw(3), std::vector<uint32_t>(expected.begin(), expected.begin() + 3));
  }
  // Both inner engines are gone by now, which leaves the first one current. These are its numbers
  // 4 to 6, completing the six drawn in one go at the top.
  for (uint32_t v : Draw(3)) drawn.push_back(v);
  EXPECT_EQ(drawn, expected) << "the first engine's sequence went on where it stopped";
  EXPECT_EQ(fen::Random::CurrentSeed(), 7u);
}

TEST_F(EngineStateTest, TheCurrentEngineOutlivesAnyOrderOfDestruction) {
  auto first = std::make_unique<fen::Engine>();
  auto second = std::make_unique<fen::Engine>();
  EXPECT_EQ(fen::Engine::Current(), second.get());
  first->Frame();
  EXPECT_EQ(fen::Engine::Current(), first.get());
  EXPECT_EQ(fen::Scene::Current(), &first->GetScene());

  // The first engine is current because it ran last, so destroying it must move the current engine
  // and scene to the survivor, not leave them dangling.
  first.reset();  // not the newest: the engine left takes over
  EXPECT_EQ(fen::Engine::Current(), second.get());
  EXPECT_EQ(fen::Scene::Current(), &second->GetScene());
  second->Frame();
  EXPECT_EQ(fen::Time::FrameCount(), 1u);

  auto third = std::make_unique<fen::Engine>();
  // Building the third engine made it current; this frame hands that back to the second before the
  // third is destroyed.
  second->Frame();
  third.reset();  // gone while another engine runs: that one stays current
  EXPECT_EQ(fen::Engine::Current(), second.get());
  second.reset();
  // With no engine left the pointer is null, not stale, so code that may run outside an engine's
  // lifetime can test for it.
  EXPECT_EQ(fen::Engine::Current(), nullptr);
}

}  // namespace
