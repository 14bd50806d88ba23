// Art painted on worker threads: what a frame shows must be what painting at once shows, however
// far the workers have got.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "GfxTestSupport.h"
#include "engine/base/Log.h"
#include "engine/gfx/PaintQueue.h"
#include "engine/gfx/RasterCache.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/Texture.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

// A worker held at a gate, so a test knows which jobs no worker has taken.
class Gate {
 public:
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    reached_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  void AwaitReached() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return reached_; });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool reached_ = false, open_ = false;
};

TEST(PaintQueueTest, AJobNeededBeforeAWorkerTakesItRunsOnTheThreadThatNeedsIt) {
  Gate gate;
  PaintQueue queue(1);
  auto blocker = queue.Submit([&] { gate.Wait(); });
  gate.AwaitReached();  // the only worker is busy from here on
  std::thread::id ranOn;
  std::atomic<int> dropped = 0;
  auto needed = queue.Submit([&] { ranOn = std::this_thread::get_id(); });
  auto cancelled = queue.Submit([&] { ++dropped; });
  queue.Cancel(*cancelled);
  EXPECT_TRUE(queue.Done(*cancelled));

  queue.Finish(*needed);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(queue.Done(*needed));
  EXPECT_FALSE(queue.Done(*blocker));

  gate.Open();
  queue.Finish(*blocker);  // running on the worker: waited for
  EXPECT_TRUE(queue.Done(*blocker));
  EXPECT_EQ(dropped, 0);
}

TEST(PaintQueueTest, JobsShownFirstGoAheadAndAreTheOnesAWaitingThreadTakesOn) {
  Gate gate;
  PaintQueue queue(1);
  auto running = queue.Submit([&] { gate.Wait(); });
  gate.AwaitReached();
  std::mutex orderMutex;
  std::vector<char> order;
  auto note = [&](char c) {
    std::lock_guard<std::mutex> lock(orderMutex);
    order.push_back(c);
  };
  std::atomic<bool> laterRanHere = false;
  const std::thread::id here = std::this_thread::get_id();
  std::promise<void> laterRan;
  queue.Submit([&] {
    laterRanHere = std::this_thread::get_id() == here;
    note('c');
    laterRan.set_value();
  });
  queue.Submit([&] { note('a'); }, true);
  auto opener = queue.Submit(
      [&] {
        note('b');
        gate.Open();  // only a waiting thread is free to run it before the gate opens
      },
      true);
  queue.Finish(*running);  // runs a, then b, and leaves c to the worker
  EXPECT_TRUE(queue.Done(*opener));
  laterRan.get_future().wait();  // on the worker, once the gate let it go
  EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c'}));
  EXPECT_FALSE(laterRanHere);
}

TEST(PaintQueueTest, GoingAwayWaitsForTheRunningJob) {
  Gate gate;
  std::atomic<int> ran = 0;
  std::thread opener;
  {
    PaintQueue queue(1);
    queue.Submit([&] {
      gate.Wait();
      ++ran;
    });
    gate.AwaitReached();
    for (int i = 0; i < 5; ++i) queue.Submit([&] { ran += 100; });
    opener = std::thread([&] { gate.Open(); });
  }
  opener.join();
  EXPECT_EQ(ran % 100, 1);  // queued jobs may or may not have run, but none runs later
}

constexpr const char* kHalfCovered =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
    R"(<rect width="30" height="20" fill="#204080"/><circle cx="20" cy="10" r="8" )"
    R"(fill="#f0c020" fill-opacity="0.5"/></svg>)";
constexpr const char* kSolid =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="30">)"
    R"(<rect width="50" height="30" fill="#30a050"/><rect x="10" y="5" width="20" height="10" )"
    R"(fill="#ffffff"/></svg>)";
// Its root element gives its size, so it is measured at once and fails only when painted.
constexpr const char* kBrokenBody =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16"><rect width=</svg>)";

class BackgroundPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    char pattern[] = "/tmp/fen_background_paint_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    std::ofstream(root / "half.svg") << kHalfCovered;
    std::ofstream(root / "solid.svg") << kSolid;
    std::ofstream(root / "broken.svg") << kBrokenBody;
    // Enough art that the workers are still busy when the first of it is needed.
    for (int i = 0; i < 12; ++i) {
      std::string other = kSolid;
      other.replace(other.find("#30a050"), 7, "#30a0" + std::to_string(10 + i));
      std::ofstream(root / ("more" + std::to_string(i) + ".svg")) << other;
    }
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  std::unique_ptr<Renderer> MakeRenderer(bool background, const std::string& cache = "") {
    auto renderer = Renderer::CreateOffscreen(320, 180);
    renderer->Sprites().SetRoot(root.string());
    if (!cache.empty()) renderer->Sprites().SetRasterCache(std::make_unique<RasterCache>(cache));
    renderer->Sprites().SetPaintInBackground(background);
    return renderer;
  }

  // The art asked for ahead, as a scene's load does, then drawn in one frame, needed or not.
  Image DrawAll(Renderer& renderer) {
    for (int i = 0; i < 12; ++i) renderer.Sprites().PaintAhead("more" + std::to_string(i) + ".svg");
    renderer.Sprites().PaintAhead("half.svg");
    renderer.Sprites().PaintAhead("solid.svg");
    renderer.BeginFrame(Color::Black());
    renderer.SetCamera({0, 0}, 0.9f);
    renderer.DrawSprite(renderer.Sprites().Get("half.svg"), {-0.5f, 0.2f});
    renderer.DrawSprite(renderer.Sprites().Get("solid.svg"), {0.4f, -0.2f}, 30.0f);
    renderer.DrawSprite(renderer.Sprites().Get("solid.svg"), {40, 40});  // out of view
    renderer.EndFrame();
    return renderer.Capture();
  }

  static bool SameImage(const Image& a, const Image& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + size_t(a.Pitch()) * a.Height(), b.Data());
  }

  fs::path root;
};

TEST_F(BackgroundPaintTest, AFrameShowsWhatPaintingAtOnceShowsWithOrWithoutTheCache) {
  const std::string cache = (root / "cache").string();
  auto atOnce = MakeRenderer(false);
  const Image expected = DrawAll(*atOnce);
  const Texture& half = *atOnce->Sprites().Get("half.svg")->texture;
  const Texture& solid = *atOnce->Sprites().Get("solid.svg")->texture;
  ASSERT_FALSE(half.Opaque());
  ASSERT_TRUE(solid.Opaque());

  const struct {
    const char* name;
    std::string cache;
    int painted;  // of the 14 asked for
  } cases[] = {
      {.name = "no cache", .cache = "", .painted = 14},
      {.name = "an empty cache", .cache = cache, .painted = 14},
      {.name = "the cache that run filled", .cache = cache, .painted = 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto background = MakeRenderer(true, c.cache);
    EXPECT_TRUE(SameImage(DrawAll(*background), expected));
    SpriteLibrary& sprites = background->Sprites();
    // Each piece of art shown that frame is uploaded whole, opacity and all.
    for (const char* name : {"half.svg", "solid.svg"}) {
      const Sprite* sprite = sprites.Get(name);
      const Texture& want = std::string(name) == "half.svg" ? half : solid;
      EXPECT_FALSE(sprite->placeholder);
      EXPECT_EQ(sprite->texture->Width(), want.Width());
      EXPECT_EQ(sprite->texture->Opaque(), want.Opaque());
      EXPECT_EQ(gfxtest::KeptPixels(*sprite->texture), gfxtest::KeptPixels(want));
    }
    sprites.SetPaintInBackground(false);  // brings in the rest
    EXPECT_EQ(sprites.PendingCount(), 0u);
    EXPECT_EQ(sprites.RasterCount(), c.painted);
    if (sprites.GetRasterCache()) sprites.GetRasterCache()->Flush();
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines()[0].text;
  }
}

// A scene keeps only its own art: the scene before's pictures are let go at the next load, and
// one drawn again, asked for ahead or not, comes back whole in the frame that draws it.
TEST_F(BackgroundPaintTest, ASceneLetsGoOfArtItCannotShowAndGetsItBackWhenItDoes) {
  const std::string cache = (root / "cache").string();
  const Image expected = DrawAll(*MakeRenderer(false));
  for (bool askedAhead : {false, true}) {
    SCOPED_TRACE(askedAhead ? "asked for ahead" : "only drawn");
    auto renderer = MakeRenderer(true, cache);
    SpriteLibrary& sprites = renderer->Sprites();
    sprites.BeginScene();
    ASSERT_TRUE(SameImage(DrawAll(*renderer), expected));
    sprites.DropUnusedArt();  // the same scene asked for everything it holds
    EXPECT_EQ(sprites.HeldArtCount(), 14u);

    // The next scene shows one picture of them.
    const Sprite* half = sprites.Get("half.svg");
    sprites.BeginScene();
    sprites.PaintAhead("more0.svg");
    sprites.DropUnusedArt();
    EXPECT_EQ(sprites.HeldArtCount(), 1u);
    EXPECT_EQ(half->texture->Sdl(), nullptr);
    EXPECT_EQ(sprites.Get("half.svg"), half);  // sprites stay valid

    // Back to the first: its art is painted again (from the cache) and draws as before.
    sprites.BeginScene();
    if (askedAhead) {
      EXPECT_TRUE(SameImage(DrawAll(*renderer), expected));
    } else {
      renderer->BeginFrame(Color::Black());
      renderer->SetCamera({0, 0}, 0.9f);
      renderer->DrawSprite(half, {-0.5f, 0.2f});
      renderer->DrawSprite(sprites.Get("solid.svg"), {0.4f, -0.2f}, 30.0f);
      renderer->EndFrame();
      EXPECT_TRUE(SameImage(renderer->Capture(), expected));
    }
    EXPECT_NE(half->texture->Sdl(), nullptr);
  }
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(BackgroundPaintTest, ArtAskedForBeforeTheFirstFrameIsPaintedAtTheScaleThatFrameSets) {
  auto renderer = MakeRenderer(true);
  SpriteLibrary& sprites = renderer->Sprites();
  const Sprite* half = sprites.Get("half.svg");
  sprites.SetPixelsPerWorldUnit(250);  // the first frame's camera
  ASSERT_TRUE(sprites.Ready(*half));
  EXPECT_EQ(half->texture->Width(), 100);
  EXPECT_EQ(half->texture->ArtWidth(), 40);

  auto atOnce = MakeRenderer(false);
  atOnce->Sprites().SetPixelsPerWorldUnit(250);
  EXPECT_EQ(gfxtest::KeptPixels(*half->texture),
            gfxtest::KeptPixels(*atOnce->Sprites().Get("half.svg")->texture));
}

TEST_F(BackgroundPaintTest, APaintThatFailsIsReportedOnceAndShowsTheChecker) {
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "in the background" : "at once");
    Log::Clear();
    auto renderer = MakeRenderer(background);
    const Sprite* broken = renderer->Sprites().Get("broken.svg");
    renderer->BeginFrame(Color::Black());
    renderer->SetCamera({0, 0}, 0.9f);
    renderer->DrawSprite(broken, {0, 0});
    renderer->EndFrame();
    Image shown = renderer->Capture();
    EXPECT_TRUE(broken->placeholder);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::ContainsError((root / "broken.svg").string() + ": cannot load sprite image"))
        << Log::Lines()[0].text;
    int checker = gfxtest::CountPixels(shown, 0, 0, shown.Width(), shown.Height(),
                                       [](Rgba8 p) { return gfxtest::Near(p, gfxtest::kMagenta); });
    EXPECT_GT(checker, 0);
    EXPECT_EQ(renderer->Sprites().Get("broken.svg"), broken);
    EXPECT_EQ(Log::Lines().size(), 1u);
  }
}

TEST_F(BackgroundPaintTest, ALibraryGoingAwayWithArtStillPaintingLeavesNothingBehind) {
  for (int pass = 0; pass < 2; ++pass) {
    auto renderer = MakeRenderer(true, (root / "cache").string());
    for (int i = 0; i < 12; ++i)
      renderer->Sprites().PaintAhead("more" + std::to_string(i) + ".svg");
    if (pass == 1) renderer->Sprites().Ready(*renderer->Sprites().Get("more11.svg"));
  }
  std::error_code ignored;
  for (const auto& e : fs::directory_iterator(root / "cache", ignored))
    EXPECT_EQ(e.path().extension(), ".raster") << "no temporary left: " << e.path();
  EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
}  // namespace fen
