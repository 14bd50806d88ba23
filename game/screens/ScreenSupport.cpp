/*
 * Null-tolerant wrappers around objects, labels and the sound manager, so that screens can call
 * them without checking their references first.
 */
#include "game/screens/ScreenSupport.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "game/flow/SoundManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

void ScreenSupport::Show(const Ref<GameObject>& obj, bool shown) {
  kit::SetShown(obj, shown);
}

bool ScreenSupport::Shown(const Ref<GameObject>& obj) {
  return obj && obj->ActiveSelf();
}

void ScreenSupport::SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void ScreenSupport::ShowLabel(const Ref<ui::Text>& label, bool shown) {
  if (label) label->Object()->SetActive(shown);
}

std::string ScreenSupport::Digits(int value, int digits) {
  // Widened before taking the absolute value, because the lowest int has no positive counterpart
  // in an int.
  long long magnitude = std::llabs(static_cast<long long>(value));
  std::string out = std::to_string(magnitude);
  // Pads but never cuts: (45, 3) gives "045", while (12345, 3) stays "12345". The sign comes on
  // top of the digit count.
  if (int(out.size()) < digits) out.insert(0, size_t(digits) - out.size(), '0');
  return value < 0 ? "-" + out : out;
}

void ScreenSupport::PlayClick() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySfx(sound->soundClick, 0.5f);
}

}  // namespace fen::game
