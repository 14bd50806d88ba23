// The size of the game's view in pixels: the letterboxed 16:9 area of the window (so its
// aspect is always the view's, whatever the window's shape), or 1280 x 720 when nothing is
// drawn (headless runs).
#pragma once

namespace fen {

class Screen {
 public:
  static constexpr int kHeadlessWidth = 1280;
  static constexpr int kHeadlessHeight = 720;

  static int Width();
  static int Height();
};

}  // namespace fen
