/*
 * Runs coroutines on a Host component and checks in which frame each wait ends and what stops a
 * routine early. A routine runs at once up to its first wait; after that it moves on while the
 * engine runs frames. The frame counts follow from 60 frames making one second, so 0.1 s is 6
 * frames. The fixture gives its tests an engine with one object, whose Host owns the routines.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WaitFor.h"

namespace {

class Host : public fen::Component {};
FEN_REGISTER(Host) {}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    obj = engine.GetScene().CreateObject("host");
    host = obj->AddComponent<Host>();
  }
  fen::Engine engine;
  fen::GameObject* obj;
  Host* host;
};

// The coroutine keeps just the reference to out, so the caller's vector must live until the
// routine has finished or been stopped.
fen::Routine Steps(std::vector<int>& out) {
  out.push_back(1);
  co_await fen::NextFrame();
  out.push_back(2);
  co_await fen::WaitSeconds(0.5f);
  out.push_back(3);
}

fen::Routine Outer(std::vector<int>& out) {
  out.push_back(10);
  co_await Steps(out);
  out.push_back(20);
}

TEST_F(RoutineTest, FirstStepRunsAtOnceThenWaits) {
  std::vector<int> out;
  host->StartCoroutine(Steps(out));
  EXPECT_EQ(out, std::vector<int>{1});
  engine.Frame();
  EXPECT_EQ(out, (std::vector<int>{1, 2}));
  // The 0.5 s wait begins in the first frame and lasts 30 frames: 29 leave it pending and one more
  // ends it.
  engine.RunFrames(29);
  EXPECT_EQ(out.size(), 2u);
  engine.Frame();
  EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(engine.GetScene().RoutineCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsInsideOuter) {
  std::vector<int> out;
  host->StartCoroutine(Outer(out));
  engine.RunFrames(40);
  EXPECT_EQ(out, (std::vector<int>{10, 1, 2, 3, 20}));
}

TEST_F(RoutineTest, InvokeZeroRunsOnNextResumeNotInsideTheCall) {
  int calls = 0;
  fen::HelperFunctions::Invoke(
      host, [&] { ++calls; }, 0, true);
  EXPECT_EQ(calls, 0);
  engine.Frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, SameDelaySharesOneCachedWaitAndBothRun) {
  int calls = 0;
  fen::HelperFunctions::Invoke(
      host, [&] { ++calls; }, 0.25f, true);
  // The equal address below shows that both calls wait on one request object, so it can't belong
  // to either routine alone. A delay of 0.25 s is 15 frames, and the sixteenth leaves room for
  // rounding.
  const fen::WaitRequest* first = &fen::WaitFor::Seconds(0.25f);
  fen::HelperFunctions::Invoke(
      host, [&] { ++calls; }, 0.25f, true);
  EXPECT_EQ(first, &fen::WaitFor::Seconds(0.25f));
  engine.RunFrames(16);
  EXPECT_EQ(calls, 2);
}

TEST_F(RoutineTest, DestroyingOwnerHalfwayDropsTheAction) {
  int calls = 0;
  fen::HelperFunctions::Invoke(
      host, [&] { ++calls; }, 1.0f, true);
  engine.RunFrames(30);
  fen::Destroy(obj);
  engine.RunFrames(60);
  EXPECT_EQ(calls, 0);
}

TEST_F(RoutineTest, DeactivatingStopsButDisablingDoesNot) {
  int a = 0;
  fen::HelperFunctions::InvokeRepeating(
      host, [&] { ++a; }, 0, 0.1f, true);
  host->SetEnabled(false);
  engine.RunFrames(13);
  EXPECT_GE(a, 2);
  int before = a;
  obj->SetActive(false);
  engine.RunFrames(30);
  EXPECT_EQ(a, before);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsNotRealOnes) {
  int scaled = 0, real = 0;
  // The counter is passed as a parameter because the lambda object dies at the end of this
  // statement: captures would dangle after the first wait, while parameters are kept in the
  // coroutine's own frame.
  host->StartCoroutine([](int& n) -> fen::Routine {
    co_await fen::WaitSeconds(0.1f);
    ++n;
  }(scaled));
  host->StartCoroutine([](int& n) -> fen::Routine {
    co_await fen::WaitRealSeconds(0.1f);
    ++n;
  }(real));
  fen::Time::SetTimeScale(0);
  // These 20 frames are about 0.33 s of real time, well past the 0.1 s wait, but no scaled time.
  // The 8 frames at scale 1 later add about 0.13 s, enough for the scaled wait.
  engine.RunFrames(20);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  fen::Time::SetTimeScale(1);
  engine.RunFrames(8);
  EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  int a = 0, b = 0;
  auto ha = fen::HelperFunctions::InvokeRepeating(
      host, [&] { ++a; }, 0, 0.05f);
  fen::HelperFunctions::InvokeRepeating(
      host, [&] { ++b; }, 0, 0.05f);
  host->StopCoroutine(ha);
  engine.RunFrames(10);
  EXPECT_EQ(a, 0);
  EXPECT_GT(b, 0);
  host->StopAllCoroutines();
  int bb = b;
  engine.RunFrames(10);
  EXPECT_EQ(b, bb);
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
  std::vector<std::string> order;
  host->StartCoroutine([](std::vector<std::string>& o) -> fen::Routine {
    co_await fen::EndOfFrame();
    o.push_back("end");
    co_await fen::NextFixedStep();
    o.push_back("fixed");
  }(order));
  // When the end-of-frame wait is over, this frame's fixed step has already passed, so the second
  // wait ends in the next frame.
  engine.Frame();
  EXPECT_EQ(order, std::vector<std::string>{"end"});
  engine.Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"end", "fixed"}));
}

TEST(HelperFunctionsTest, SettersAndRefresh) {
  fen::Log::SetEcho(false);
  fen::Log::Clear();
  fen::Engine engine;
  auto* o = engine.GetScene().CreateObject("o");
  o->transform().SetPosition({1, 2, 3});
  fen::HelperFunctions::SetY(&o->transform(), 5);
  fen::HelperFunctions::SizeX(&o->transform(), -1);
  EXPECT_EQ(o->transform().Position(), fen::Vec3(1, 5, 3));
  EXPECT_EQ(o->transform().LocalScale(), fen::Vec3(-1, 1, 1));
  fen::HelperFunctions::SetY(nullptr, 3);
  EXPECT_TRUE(fen::Log::ContainsError("transform is null"));

  std::vector<fen::Ref<fen::GameObject>> list;
  for (int i = 0; i < 4; ++i)
    list.push_back(engine.GetScene().CreateObject(std::string(1, 'x').append(std::to_string(i))));
  // Two neighbours are removed so that a Refresh which skipped the entry after an erased one would
  // be noticed. The refs read null only after the frame has run.
  fen::Destroy(list[1].Get());
  fen::Destroy(list[2].Get());
  engine.Frame();
  fen::HelperFunctions::Refresh(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->name, "x0");
  EXPECT_EQ(list[1]->name, "x3");
}

}  // namespace
