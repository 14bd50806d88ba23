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

  // Whether the window fills the screen; false without a window. Headless runs keep the wish,
  // so a setting reads back as set.
  static bool FullScreen();
  static void SetFullScreen(bool on);
  // A phone or tablet build, where the touch controls are always wanted.
  static bool IsHandheld();
};

}  // namespace fen
