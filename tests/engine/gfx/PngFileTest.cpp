#include "engine/gfx/PngFile.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace fen {
namespace {

std::string FixturePng() {
  std::ifstream in(std::string(FEN_SOURCE_DIR) + "/tests/fixtures/gfx/quads.png", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture with its header declaring another size (the header's checksum is then wrong,
// which must not matter: the size is refused before anything is decoded).
std::string Declaring(uint32_t w, uint32_t h) {
  std::string png = FixturePng();
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = char(w >> (24 - 8 * i));
    png[20 + i] = char(h >> (24 - 8 * i));
  }
  return png;
}

// Hostile art: each is refused from its bytes alone, before pixels are allocated or a decoder
// other than the PNG one sees them (a truncated file hung the game in the decoder's warnings,
// a 74-byte header claiming 30000 x 30000 cost 3.5 GB, a BMP named .png asked for terabytes).
TEST(PngFileTest, HostileBytesAreRefusedBeforeDecoding) {
  const struct {
    const char* name;
    std::string bytes;
    const char* error;
  } cases[] = {
      {.name = "truncated", .bytes = FixturePng().substr(0, 74), .error = "cut short"},
      {.name = "header only", .bytes = FixturePng().substr(0, 33), .error = "cut short"},
      {.name = "30000 x 30000", .bytes = Declaring(30000, 30000), .error = "past the limit"},
      {.name = "8192 x 8193", .bytes = Declaring(8192, 8193), .error = "past the limit"},
      {.name = "zero width", .bytes = Declaring(0, 16), .error = "past the limit"},
      {.name = "BMP",
       .bytes = std::string("BM\x36\x00\x0C\x00", 6) + std::string(64, '\0'),
       .error = "not a PNG file"},
      {.name = "XCF",
       .bytes = std::string("gimp xcf v011\0", 14) + std::string(64, '\xff'),
       .error = "not a PNG file"},
      {.name = "empty", .bytes = "", .error = "not a PNG file"},
  };
  for (const auto& c : cases) {
    std::string error;
    SDL_Surface* image = PngFile::Decode(c.bytes, error);
    EXPECT_EQ(image, nullptr) << c.name;
    if (image) SDL_FreeSurface(image);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
}

TEST(PngFileTest, SizeComesFromTheHeaderAndMatchesTheDecodedImage) {
  const std::string path = std::string(FEN_SOURCE_DIR) + "/tests/fixtures/gfx/quads.png";
  std::string error;
  auto size = PngFile::ReadSize(path, error);
  ASSERT_TRUE(size) << error;
  SDL_Surface* image = PngFile::Load(path, error);
  ASSERT_NE(image, nullptr) << error;
  EXPECT_EQ(size->width, image->w);
  EXPECT_EQ(size->height, image->h);
  SDL_FreeSurface(image);
  // The caps themselves are sizes a header may declare.
  EXPECT_TRUE(PngFile::HeaderSize(Declaring(8192, 8192), error));
  EXPECT_FALSE(PngFile::ReadSize(path + ".missing", error));
}

}  // namespace
}  // namespace fen
