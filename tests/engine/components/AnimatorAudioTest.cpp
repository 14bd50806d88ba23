/*
 * Runs components inside a headless Engine by stepping frames and then reading their state. One
 * test drives an Animator from a fixture file and counts the calls its animation event makes on a
 * listener component; the other plays an AudioSource and checks that it stops by itself. Each test
 * gets a fresh engine with an AudioEngine already added.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioEngine.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace {

class MeleeListener : public fen::Component {
 public:
  int calls = 0;
  void MoveAgain() { ++calls; }
};
// Registration makes the method callable by its name as text, which is how data can refer to it.
FEN_REGISTER(MeleeListener) {
  t.Op("MoveAgain", &MeleeListener::MoveAgain);
}

class ComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    engine.AddSystem(std::make_unique<fen::AudioEngine>(true));
  }
  fen::Engine engine;
};

TEST_F(ComponentsTest, AnimationEventCallsOperationOnceAndDisabledAnimatorHolds) {
  auto controller = fen::Assets::Load<fen::AnimatorController>(
      std::string(FEN_SOURCE_DIR) + "/tests/fixtures/animation/hero.anim.json");
  ASSERT_TRUE(controller);
  auto* hero = engine.GetScene().CreateObject("hero");
  auto* listener = hero->AddComponent<MeleeListener>();
  auto* anim = hero->AddComponent<fen::Animator>();
  anim->controller = controller;
  engine.Frame();
  anim->SetTrigger("melee_attack");
  // Running on for 60 frames gives a repeated event time to show up as a second call.
  engine.RunFrames(60);
  EXPECT_EQ(listener->calls, 1);
  EXPECT_EQ(anim->CurrentSprite().rfind("hero_", 0), 0u);

  // The parameter is set while the animator still runs, but no frame passes before it is disabled.
  // The value must survive the pause, so that enabling leads to Run within two frames.
  anim->SetFloat("speed", 1);
  anim->SetEnabled(false);
  engine.RunFrames(10);
  EXPECT_FALSE(anim->IsInState("Run"));
  anim->SetEnabled(true);
  engine.RunFrames(2);
  EXPECT_TRUE(anim->IsInState("Run"));
}

TEST_F(ComponentsTest, AudioSourcePlaysForTheClipLengthHeadless) {
  auto clip = fen::Resources::LoadAudioClip("Knock");
  ASSERT_TRUE(clip);
  ASSERT_GT(clip->length, 0);
  auto* o = engine.GetScene().CreateObject("voice");
  auto* src = o->AddComponent<fen::AudioSource>();
  src->clip = clip;
  engine.Frame();
  src->Play();
  EXPECT_TRUE(src->IsPlaying());
  // Counts 60 frames to the second; the cast rounds down and the 3 extra frames cover that. A clip
  // of 0.5 s would give 33.
  int frames = int(clip->length * 60) + 3;
  engine.RunFrames(frames);
  EXPECT_FALSE(src->IsPlaying());
  // Deactivating the object stops its sound.
  src->Play();
  o->SetActive(false);
  EXPECT_FALSE(src->IsPlaying());
}

}  // namespace
