// An interface label. With `richText` on (the default), the tags <b>, <i>, <u>, <s>,
// <color=...> and <size=...> and their closing tags are stripped rather than honoured: the
// label draws in its own colour, size and weight. A tag cut short at the end of the text is
// hidden too, so a typewriter that adds one character at a time never shows "<col".
#pragma once

#include <optional>

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/components/Drawable.h"
#include "engine/core/Component.h"
#include "engine/gfx/TextStyle.h"

namespace fen::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text final : public Component, public InterfaceDrawable {
 public:
  std::string text;
  float fontSize = 24;  // logical units
  Color color;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool wrap = true;  // long lines wrap at the rectangle's width
  bool richText = true;
  // Labels let pointers through to what lies below unless asked otherwise.
  bool raycastTarget = false;

  // `text` as drawn: with rich text, the tags stripped.
  const std::string& ShownText();
  TextStyle Style() const;
  static std::string StripTags(std::string_view text);

  void DrawInterface(Renderer& renderer) override;

 private:
  std::optional<Rect> WorldRect() const;
  static constexpr float kLogicalWidth = 1280, kLogicalHeight = 720;

 private:
  std::string strippedFrom_;
  std::string stripped_;
  bool strippedValid_ = false;
};

}  // namespace fen::ui

#include "engine/core/FieldCodec.h"
FEN_ENUM_NAMES(fen::ui::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
               "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")
