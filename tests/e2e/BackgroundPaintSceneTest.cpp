// A window paints a scene's art on worker threads from the load on. Its frames must be the
// frames painting at once draws, from the first, whichever art the workers had finished; and a
// scene left while they still paint must not disturb the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/RenderEngine.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"

namespace {

// The first two frames of each scene in turn, loaded one straight after the other.
std::vector<fen::Image> FirstFrames(bool background, const std::vector<const char*>& scenes) {
  auto engine = std::make_unique<fen::Engine>();
  fen::InstallEngineSystems(*engine, true);
  engine->LoadBuildList();
  auto renderer = fen::Renderer::CreateOffscreen(1280, 720);
  renderer->Sprites().SetPaintInBackground(background);
  auto* render = engine->GetSystem<fen::RenderEngine>();
  render->SetRenderer(renderer.get());
  std::vector<fen::Image> frames;
  for (const char* scene : scenes) {
    EXPECT_TRUE(engine->LoadSceneNow(scene)) << scene;
    for (int i = 0; i < 2; ++i) {
      engine->Frame();
      frames.push_back(renderer->Capture());
    }
  }
  render->SetRenderer(nullptr);
  engine.reset();
  return frames;
}

bool Same(const fen::Image& a, const fen::Image& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Data(), a.Data() + size_t(a.Pitch()) * a.Height(), b.Data());
}

TEST(BackgroundPaintSceneTest, EveryFrameIsTheFramePaintingAtOnceDraws) {
  fen::Log::SetEcho(false);
  fen::Log::Clear();
  const std::vector<const char*> scenes = {"World 1-1", "MainMenu", "World 1-4"};
  std::vector<fen::Image> atOnce = FirstFrames(false, scenes);
  std::vector<fen::Image> background = FirstFrames(true, scenes);
  ASSERT_EQ(background.size(), atOnce.size());
  for (size_t i = 0; i < atOnce.size(); ++i)
    EXPECT_TRUE(Same(background[i], atOnce[i]))
        << scenes[i / 2] << ", frame " << i % 2 + 1 << " differs";
  for (const auto& line : fen::Log::Lines())
    EXPECT_NE(line.level, fen::LogLevel::Error) << line.text;
}

}  // namespace
