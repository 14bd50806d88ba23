/*
 * Answers size and full-screen questions from the current render engine's renderer, which is
 * looked up afresh on every call. Without one, fixed sizes and a remembered wish stand in.
 */
#include "engine/components/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/components/RenderEngine.h"
#include "engine/gfx/Renderer.h"

namespace fen {
namespace {
Renderer* CurrentRenderer() {
  RenderEngine* engine = RenderEngine::Current();
  return engine ? engine->GetRenderer() : nullptr;
}
bool& FullScreenWish() {
  static bool wish = false;
  return wish;
}
}  // namespace

int Screen::Width() {
  const Renderer* r = CurrentRenderer();
  return r ? std::max(1, int(std::lround(r->View().ViewportPixels().w))) : kHeadlessWidth;
}

int Screen::Height() {
  const Renderer* r = CurrentRenderer();
  return r ? std::max(1, int(std::lround(r->View().ViewportPixels().h))) : kHeadlessHeight;
}

}  // namespace fen

namespace fen {

bool Screen::FullScreen() {
  const Renderer* r = CurrentRenderer();
  return r ? r->IsFullscreen() : FullScreenWish();
}

void Screen::SetFullScreen(bool on) {
  FullScreenWish() = on;
  Renderer* r = CurrentRenderer();
  // The renderer is switched by a toggle, so a repeated SetFullScreen(true) has to stop here or it
  // would leave full screen again.
  if (r && r->IsFullscreen() != on) r->ToggleFullscreen();
}

bool Screen::IsHandheld() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  return true;
#else
  return false;
#endif
}

}  // namespace fen
