// Shared pieces of the graphics tests: an offscreen renderer whose camera maps one world unit
// to 100 pixels, with the origin at the centre of a 1280x720 frame, and pixel helpers.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"

namespace fen {

inline void PrintTo(const Rgba8& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

namespace gfxtest {

inline const Rgba8 kBlack{0, 0, 0, 255};
inline const Rgba8 kWhite{255, 255, 255, 255};
inline const Rgba8 kRed{255, 0, 0, 255};
inline const Rgba8 kGreen{0, 255, 0, 255};
inline const Rgba8 kBlue{0, 0, 255, 255};
inline const Rgba8 kMagenta{255, 0, 255, 255};

inline std::string FixtureDir() {
  return std::string(FEN_SOURCE_DIR) + "/tests/fixtures/gfx";
}

inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 4) {
  auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

#define EXPECT_PIXEL(image, x, y, colour)                                \
  EXPECT_TRUE(::fen::gfxtest::Near((image).At((x), (y)), (colour)))      \
      << "pixel (" << (x) << ", " << (y) << ") is "                      \
      << ::testing::PrintToString((image).At((x), (y))) << ", expected " \
      << ::testing::PrintToString(colour)

// Pixels in [x0, x1) x [y0, y1) for which `keep` holds.
inline int CountPixels(const Image& image, int x0, int y0, int x1, int y1,
                       const std::function<bool(Rgba8)>& keep) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (keep(image.At(x, y))) ++count;
  return count;
}

// The pixels a texture keeps for the software blitter, row by row without padding; empty when
// it keeps none.
inline std::vector<uint8_t> KeptPixels(const Texture& texture) {
  const SDL_Surface* s = texture.Pixels();
  std::vector<uint8_t> bytes;
  if (!s) return bytes;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
    bytes.insert(bytes.end(), row, row + size_t(s->w) * 4);
  }
  return bytes;
}

class OffscreenTest : public ::testing::Test {
 protected:
  static constexpr float kHalfHeight = 3.6f;  // 720 pixels / 7.2 units = 100 pixels per unit

  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    renderer = Renderer::CreateOffscreen(width, height);
    ASSERT_NE(renderer, nullptr);
    renderer->Sprites().SetRoot(FixtureDir());
    renderer->SetCamera({0, 0}, kHalfHeight);
  }

  Image Frame(const std::function<void(Renderer&)>& draw, Color clear = Color::Black()) {
    renderer->BeginFrame(clear);
    renderer->SetCamera({0, 0}, kHalfHeight);
    draw(*renderer);
    renderer->EndFrame();
    return renderer->Capture();
  }

  const Sprite* Get(const std::string& name) { return renderer->Sprites().Get(name); }

  int width = 1280;
  int height = 720;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace gfxtest
}  // namespace fen
