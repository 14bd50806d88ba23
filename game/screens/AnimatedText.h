// A speech text that types itself out letter by letter, with an optional cursor after the last
// letter. Waits are in game time: a paused game pauses the typing.
#pragma once

#include <string>

#include "engine/components/Text.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace fen::game {

class AnimatedText final : public Component {
 public:
  // The text elements of this object, found at start: a label with rich text off is the plain
  // one, a label with rich text on the rich one.
  Ref<ui::Text> _text;
  Ref<ui::Text> _tmpProText;
  std::string writer;  // the whole text, taken from the element at start
  float delayBeforeStart = 0;
  float timeBtwChars = 0.1f;
  std::string leadingChar;  // the cursor
  bool leadingCharBeforeDelay = false;
  Ref<GameObject> winpopup;  // rich text only: shown 1 s after the text is complete

  void Start() override;

 private:
  Routine TypeWriter(Ref<ui::Text> element, bool rich);
  void CutCursor(ui::Text& element) const;
};

}  // namespace fen::game
