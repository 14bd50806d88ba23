// Labels and images as drawn: rich-text tags, text typed a character at a time, fill amounts
// clamped only when drawn. Drawing goes to the offscreen renderer, 1280x720 pixels for the
// 1280x720 logical view.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/components/Canvas.h"
#include "engine/components/Image.h"
#include "engine/components/RectTransform.h"
#include "engine/components/Text.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Renderer.h"

namespace {

using fen::Rgba8;
using fen::Vec2;
using fen::ui::ImageFillMethod;
using fen::ui::Text;

// Checks what labels and images show, partly on plain values and partly on pixels. The text tests
// compare the strings left once tags are removed, including for each prefix of a text being typed.
// The drawing tests place elements under a canvas, draw a single component into an offscreen frame
// and read the captured pixels back. Aspect fitting needs no engine or renderer and is checked as
// arithmetic on rectangles.
TEST(UiTextTest, RichTextTagsAreStrippedAndUnknownOnesShown) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"<color=#ff8800>Hi</color> there", "Hi there"},
      {"<b>Bold</b> and <i>it</i><u>u</u><s>s</s>", "Bold and itus"},
      {"<size=40>Big</size>", "Big"},
      {"<B>caps</B><COLOR=red>too</Color>", "capstoo"},
      {"a < b and 3<4", "a < b and 3<4"},
      {"<3 <blink>x</blink>", "<3 <blink>x</blink>"},
      {"<color>no value</color>", "<color>no value"},
      {"<>", "<>"},
      {"", ""},
  };
  // A tag name counts in either case, but an opening color tag without a value is shown as typed
  // while its closing tag is still removed.
  for (const auto& c : cases) EXPECT_EQ(Text::StripTags(c.text), c.shown) << c.text;

  Text label;
  label.text = "<b>x</b>";
  label.richText = false;
  EXPECT_EQ(label.ShownText(), "<b>x</b>");
  // Only the flag changes here, not the text, so a result remembered from the call before must not
  // be returned again.
  label.richText = true;
  EXPECT_EQ(label.ShownText(), "x");
  label.text = "<b>y</b>";  // the cached result follows the text
  EXPECT_EQ(label.ShownText(), "y");
}

TEST(UiTextTest, TextTypedACharacterAtATimeNeverShowsHalfATag) {
  const std::string writer = "<color=#ff8800>Hi</color> <b>x</b><3";
  const std::string final = "Hi x<3";
  // Exact steps worth naming, by the number of characters typed.
  const struct {
    size_t typed;
    // The opening color tag is 15 characters long, so the first letter shows at 16. At 35 the text
    // ends in a lone "<", which may still begin a tag and is held back; at 36 the "3" rules that
    // out and both characters appear together.
    const char* shown;
  } named[] = {{1, ""},      {7, ""},      {15, ""},     {16, "H"},     {17, "Hi"},
               {18, "Hi"},   {20, "Hi"},   {25, "Hi"},   {26, "Hi "},   {28, "Hi "},
               {30, "Hi x"}, {34, "Hi x"}, {35, "Hi x"}, {36, "Hi x<3"}};
  Text label;
  std::string previous;
  for (size_t typed = 0; typed <= writer.size(); ++typed) {
    label.text = writer.substr(0, typed);
    const std::string shown = label.ShownText();
    SCOPED_TRACE("typed \"" + label.text + "\"");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // shown text is a prefix of the final one. With the length check below, text already shown can
    // neither change nor vanish.
    EXPECT_EQ(final.rfind(shown, 0), 0u) << "shows \"" << shown << "\"";
    EXPECT_GE(shown.size(), previous.size()) << "text never shrinks while typing";
    previous = shown;
    for (const auto& n : named)
      if (n.typed == typed) {
        EXPECT_EQ(shown, n.shown);
      }
  }
}

class UiDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    renderer = fen::Renderer::CreateOffscreen(1280, 720);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so Draw can use the renderer
    // without checking it.
    ASSERT_NE(renderer, nullptr);
    canvas = engine.GetScene().CreateObject("Canvas");
    canvas->AddComponent<fen::ui::Canvas>();
  }

  // An element at a top-left corner and size in the view.
  fen::GameObject* Element(const char* name, fen::Rect r) {
    auto* o = engine.GetScene().CreateObject(name, &canvas->transform());
    auto* rt = o->AddComponent<fen::ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.w, r.h};
    return o;
  }

  // Draws this one component directly rather than the whole scene, so elements sharing a rectangle
  // do not appear in each other's frames. The capture comes after EndFrame, when the frame is
  // complete.
  fen::Image Draw(fen::InterfaceDrawable& drawable) {
    renderer->BeginFrame(fen::Color::Black());
    renderer->SetCamera({0, 0}, 3.6f);
    drawable.DrawInterface(*renderer);
    renderer->EndFrame();
    return renderer->Capture();
  }

  // Relies on the black background set in Draw. Alpha is ignored, and even a faint edge pixel
  // counts as lit.
  static bool Lit(Rgba8 c) { return c.r > 0 || c.g > 0 || c.b > 0; }

  fen::Engine engine;
  std::unique_ptr<fen::Renderer> renderer;
  fen::GameObject* canvas = nullptr;
};

TEST_F(UiDrawTest, FillAmountsAreClampedWhenDrawnNotWhenStored) {
  auto* image = Element("Bar", {100, 100, 200, 100})->AddComponent<fen::ui::Image>();
  image->color = {0, 1, 0, 1};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    ImageFillMethod method;
    float amount;
    bool leftQuarter, rightQuarter;
  } cases[] = {
      {ImageFillMethod::Horizontal, -0.5f, false, false},
      {ImageFillMethod::Horizontal, 0.5f, true, false},
      {ImageFillMethod::Horizontal, 1.7f, true, true},
      {ImageFillMethod::Horizontal, nan, false, false},
      {ImageFillMethod::Radial360, 3, true, true},
      {ImageFillMethod::Radial360, -1, false, false},
      {ImageFillMethod::None, 0, true, true},  // no fill method: the amount plays no part
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.method)) + " at " + std::to_string(c.amount));
    image->fillMethod = c.method;
    image->fillAmount = c.amount;
    fen::Image frame = Draw(*image);
    // The bar covers x 100 to 300, so the samples lie a quarter and three quarters of the way
    // along. Half filled, it ends at 200, between them. An unclamped 1.7 would reach 440 and light
    // the third sample at 310.
    EXPECT_EQ(Lit(frame.At(150, 150)), c.leftQuarter);
    EXPECT_EQ(Lit(frame.At(250, 150)), c.rightQuarter);
    EXPECT_FALSE(Lit(frame.At(310, 150))) << "nothing outside the rectangle";
    // NaN is unequal even to itself, so the comparison would fail for a value stored correctly.
    if (!std::isnan(c.amount)) {
      EXPECT_EQ(image->fillAmount, c.amount) << "the stored value stays";
    }
  }
  image->SetEnabled(false);
  // With no fill method the full rectangle would be drawn whatever the amount, so a dark pixel can
  // only come from the disabled state.
  image->fillMethod = ImageFillMethod::None;
  EXPECT_FALSE(Lit(Draw(*image).At(150, 150))) << "a disabled image draws nothing";
}

TEST_F(UiDrawTest, ARichLabelDrawsExactlyLikeItsPlainText) {
  auto* rich = Element("Rich", {100, 100, 600, 80})->AddComponent<Text>();
  rich->text = "<color=#ff0000>Score</color> <b>9</b>";
  rich->fontSize = 40;
  auto* plain = Element("Plain", {100, 100, 600, 80})->AddComponent<Text>();
  plain->text = "Score 9";
  plain->fontSize = 40;
  fen::Image a = Draw(*rich), b = Draw(*plain);
  int lit = 0, differ = 0;
  // The scan goes 10 pixels beyond the label's rectangle on each side, so stray drawing just
  // outside it is compared too.
  for (int y = 90; y < 190; ++y)
    for (int x = 90; x < 710; ++x) {
      lit += Lit(b.At(x, y));
      differ += !(a.At(x, y) == b.At(x, y));
    }
  // Two blank frames would also be identical; this keeps the comparison below from passing on
  // nothing.
  EXPECT_GT(lit, 100) << "the label draws";
  EXPECT_EQ(differ, 0);
}

TEST(UiImageTest, KeepingTheAspectFitsTheSpriteInsideCentred) {
  const struct {
    fen::Rect rect;
    float w, h;
    fen::Rect fitted;
  } cases[] = {
      {{0, 0, 200, 100}, 50, 50, {50, 0, 100, 100}},       // square in a wide box
      {{10, 20, 100, 300}, 200, 100, {10, 145, 100, 50}},  // wide in a tall box
      {{0, 0, 100, 100}, 0, 50, {0, 0, 100, 100}},         // no size: left alone
  };
  for (const auto& c : cases) {
    // The smaller of the two ratios sets the scale. For the tall box, 100/200 = 0.5 beats 300/100
    // = 3, so the sprite becomes 100 by 50, and the spare height of 250 is split evenly: y = 20 +
    // 125 = 145.
    fen::Rect r = fen::ui::Image::FitAspect(c.rect, c.w, c.h);
    EXPECT_FLOAT_EQ(r.x, c.fitted.x);
    EXPECT_FLOAT_EQ(r.y, c.fitted.y);
    EXPECT_FLOAT_EQ(r.w, c.fitted.w);
    EXPECT_FLOAT_EQ(r.h, c.fitted.h);
  }
}

}  // namespace
