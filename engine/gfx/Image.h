// A frame read back from the renderer: 8-bit RGBA pixels, row by row from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fen {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Outside the image reads as transparent black, so probes near an edge need no guard.
  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 colour);
  uint8_t* Data() { return bytes_.data(); }
  const uint8_t* Data() const { return bytes_.data(); }
  int Pitch() const { return width_ * 4; }

  // Writes a PNG; false, with an error line naming the path, when it cannot.
  bool SavePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> bytes_;
};

}  // namespace fen
