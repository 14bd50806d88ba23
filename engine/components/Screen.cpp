#include "engine/components/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/components/RenderEngine.h"
#include "engine/gfx/Renderer.h"

namespace fen {
namespace {
const Renderer* CurrentRenderer() {
  RenderEngine* engine = RenderEngine::Current();
  return engine ? engine->GetRenderer() : nullptr;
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
