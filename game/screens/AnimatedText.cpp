/*
 * Types a label's text one UTF-8 character at a time. Start picks the labels, takes the text into
 * writer, blanks the label and starts the TypeWriter coroutine, which rebuilds the text with
 * leadingChar kept at its end. CutCursor takes that cursor off before the next character goes in
 * and once more when the typing is done.
 */
#include "game/screens/AnimatedText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(AnimatedText) {
  t.Field("_text", &AnimatedText::_text);
  t.Field("_tmpProText", &AnimatedText::_tmpProText);
  t.Field("writer", &AnimatedText::writer);
  t.Field("delayBeforeStart", &AnimatedText::delayBeforeStart);
  t.Field("timeBtwChars", &AnimatedText::timeBtwChars);
  t.Field("leadingChar", &AnimatedText::leadingChar);
  t.Field("leadingCharBeforeDelay", &AnimatedText::leadingCharBeforeDelay);
  t.Field("winpopup", &AnimatedText::winpopup);
}

namespace {
constexpr float kPopupDelay = 1;

// Bytes of the UTF-8 character that starts at `i`, so a letter is never typed half.
size_t CharLength(const std::string& s, size_t i) {
  auto lead = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length: 0xC3 means 2 bytes, 0xE2 means 3, 0xF0 means 4. A stray
  // continuation byte (0x80 to 0xBF) counts as 1, so the typing loop still advances.
  size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A character cut off at the end of the string yields just the bytes that are left.
  return std::min(n, s.size() - i);
}
}  // namespace

void AnimatedText::Start() {
  _text = nullptr;
  _tmpProText = nullptr;
  for (ui::Text* label : Object()->GetComponents<ui::Text>()) {
    Ref<ui::Text>& slot = label->richText ? _tmpProText : _text;
    // The first label of each kind wins; later ones keep their text.
    if (!slot) slot = label;
  }
  if (_text) {
    writer = _text->text;
    _text->text.clear();
    StartCoroutine(TypeWriter(_text, false));
  }
  if (_tmpProText) {
    writer = _tmpProText->text;
    _tmpProText->text.clear();
    StartCoroutine(TypeWriter(_tmpProText, true));
  }
}

void AnimatedText::CutCursor(ui::Text& element) const {
  // Cuts by byte count without looking at the content. The min keeps the unsigned subtraction from
  // wrapping when the text is shorter than the cursor.
  element.text.resize(element.text.size() - std::min(element.text.size(), leadingChar.size()));
}

Routine AnimatedText::TypeWriter(Ref<ui::Text> element, bool rich) {
  if (!element) co_return;
  element->text = leadingCharBeforeDelay ? leadingChar : std::string();
  co_await WaitSeconds(delayBeforeStart);
  const std::string full = writer;
  for (size_t i = 0; i < full.size();) {
    size_t n = CharLength(full, i);
    if (!element) co_return;
    // With leadingCharBeforeDelay off, the first pass finds an empty text, which has no cursor to
    // cut.
    if (!element->text.empty()) CutCursor(*element);
    element->text += full.substr(i, n);
    element->text += leadingChar;
    i += n;
    co_await WaitSeconds(timeBtwChars);
  }
  if (rich && winpopup) {
    co_await WaitSeconds(kPopupDelay);
    winpopup->SetActive(true);
    // The label sits on this same object, so hiding it hides this component's object too.
    if (element) element->Object()->SetActive(false);
  }
  if (element && !leadingChar.empty()) CutCursor(*element);
}

}  // namespace fen::game
