/*
 * Checks when the text cache renders a texture and when it hands back an earlier one, using an
 * offscreen device so that no window is needed. RenderCount goes up with each render, not each
 * call, so a hit shows as an unchanged count and an evicted text as one more.
 */
#include "engine/gfx/TextCache.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Texture.h"

namespace fen {
namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    device = GraphicsDevice::CreateOffscreen(64, 64);
    ASSERT_NE(device, nullptr);
    cache = std::make_unique<TextCache>(device->Sdl());
  }
  const Texture* Get(const std::string& text, int size = 20) {
    return cache->Get(text, size, false, 0, HAlign::Left);
  }

  // Declared before the cache so that it is destroyed after it: members go in reverse order, and
  // the cache works with this device's SDL handle.
  std::unique_ptr<GraphicsDevice> device;
  std::unique_ptr<TextCache> cache;
};

TEST_F(TextCacheTest, TheSameTextIsRenderedOnce) {
  const Texture* score = Get("Score 10");
  ASSERT_NE(score, nullptr);
  EXPECT_GT(score->Width(), 0);
  EXPECT_EQ(Get("Score 10"), score);
  EXPECT_EQ(cache->RenderCount(), 1);
  // Anything that changes the pixels is a different texture.
  EXPECT_NE(Get("Score 11"), score);
  EXPECT_NE(Get("Score 10", 21), score);
  EXPECT_NE(cache->Get("Score 10", 20, true, 0, HAlign::Left), score);
  EXPECT_NE(cache->Get("Score 10", 20, false, 40, HAlign::Left), score);
  // One render for the first text and one for each of the four variants; the repeated call added
  // none.
  EXPECT_EQ(cache->RenderCount(), 5);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(TextCacheTest, TheLeastRecentlyUsedGoFirst) {
  // The byte budget is set to 64 MiB so that only the limit of three entries takes effect.
  cache->SetCapacity(3, 64u << 20);
  for (const char* t : {"a", "b", "c"}) Get(t);
  Get("a");  // now the most recent
  Get("d");  // pushes out "b"
  EXPECT_EQ(cache->Count(), 3u);
  int rendered = cache->RenderCount();
  Get("a");
  Get("c");
  Get("d");
  EXPECT_EQ(cache->RenderCount(), rendered);
  // Asked for last, because rendering "b" again pushes out another entry and would spoil the
  // checks above.
  Get("b");
  EXPECT_EQ(cache->RenderCount(), rendered + 1);
}

TEST_F(TextCacheTest, AByteBudgetBoundsTheCache) {
  // With a budget of one byte any texture is over it, so each new line pushes out the one before.
  cache->SetCapacity(100, 1);
  for (int i = 0; i < 20; ++i) ASSERT_NE(Get("line " + std::to_string(i)), nullptr);
  EXPECT_EQ(cache->Count(), 1u);  // the texture just handed out always stays
  EXPECT_LT(cache->Bytes(), 100000u);
}

TEST_F(TextCacheTest, NothingToDrawGivesNullWithoutFuss) {
  EXPECT_EQ(Get(""), nullptr);
  EXPECT_EQ(Get("x", 0), nullptr);
  EXPECT_EQ(Get("x", TextCache::kMaxPixelSize + 1), nullptr);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(TextCacheTest, AMissingFontIsReportedOnceByPath) {
  TextCache broken(device->Sdl(), "/no/fonts/here.ttf", "/no/fonts/bold.ttf");
  EXPECT_EQ(broken.Get("hello", 20, false, 0, HAlign::Left), nullptr);
  // A different text and size, so this is a fresh attempt and not a remembered result; the log
  // must still hold one line.
  EXPECT_EQ(broken.Get("again", 30, false, 0, HAlign::Left), nullptr);
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_TRUE(Log::ContainsError("/no/fonts/here.ttf"));
}

TEST_F(TextCacheTest, NewlinesAndWrappingMakeTallerText) {
  const Texture* one = Get("one line");
  const Texture* two = Get("two\nlines");
  const Texture* wrapped = cache->Get("a rather long line of words", 20, false, 80, HAlign::Center);
  ASSERT_TRUE(one && two && wrapped);
  EXPECT_GT(two->Height(), one->Height() * 3 / 2);
  EXPECT_LE(wrapped->Width(), 80);
  // More than twice the height of one line, so a single break would not be enough.
  EXPECT_GT(wrapped->Height(), one->Height() * 2);
}

}  // namespace
}  // namespace fen
