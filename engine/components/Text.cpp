/*
 * Draws a label, hiding rich-text tags on the way. DrawInterface takes the text from ShownText,
 * which keeps the stripped copy until the source text changes, then finds a rectangle on the
 * canvas or, failing that, through the main camera, and hands both to the renderer with the style.
 * StripTags scans left to right, asking IsTag about closed brackets and CouldBecomeTag about an
 * unclosed one.
 */
#include "engine/components/Text.h"

#include <algorithm>

#include "engine/components/Camera.h"

#include <array>
#include <cctype>

#include "engine/components/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"

namespace fen {
void LinkText() {}
}  // namespace fen

namespace fen::ui {

FEN_REGISTER(Text) {
  t.Field("text", &Text::text);
  t.Field("fontSize", &Text::fontSize);
  t.Field("color", &Text::color);
  t.Field("alignment", &Text::alignment);
  t.Field("bold", &Text::bold);
  t.Field("wrap", &Text::wrap);
  t.Field("richText", &Text::richText);
  t.Field("raycastTarget", &Text::raycastTarget);
}

namespace {

struct TagName {
  std::string_view name;
  bool takesValue;  // <color=#ff0000>, <size=30>
};
constexpr std::array<TagName, 6> kTags = {
    {{"b", false}, {"i", false}, {"u", false}, {"s", false}, {"color", true}, {"size", true}}};

// Only `a` is folded to lower case, so `b` must already be lower case, as the names in kTags are.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

bool StartsWithLetters(std::string_view whole, std::string_view prefix) {
  return whole.size() >= prefix.size() && SameLetters(whole.substr(0, prefix.size()), prefix);
}

// `inner` is what stands between '<' and '>'.
bool IsTag(std::string_view inner) {
  bool closing = !inner.empty() && inner[0] == '/';
  if (closing) inner.remove_prefix(1);
  for (const TagName& tag : kTags) {
    if (SameLetters(inner, tag.name)) return closing || !tag.takesValue;
    // The value needs at least one character: "color=" alone is no tag and "<color=>" is drawn as
    // typed. A '<' inside the value also rules it out, so in "<color=<b>" only "<b>" is stripped.
    if (!closing && tag.takesValue && inner.size() > tag.name.size() + 1 &&
        StartsWithLetters(inner, tag.name) && inner[tag.name.size()] == '=')
      return inner.find('<') == std::string_view::npos;
  }
  return false;
}

// `rest` follows a '<' that has no '>' yet: could more typing make it a tag?
bool CouldBecomeTag(std::string_view rest) {
  bool closing = !rest.empty() && rest[0] == '/';
  if (closing) rest.remove_prefix(1);
  for (const TagName& tag : kTags) {
    // An empty rest matches too, so a lone '<' at the end stays hidden, while in "a < b" the rest
    // " b" fits no name and the '<' is drawn.
    if (rest.size() <= tag.name.size() && SameLetters(rest, tag.name.substr(0, rest.size())))
      return true;
    if (!closing && tag.takesValue && rest.size() > tag.name.size() &&
        StartsWithLetters(rest, tag.name) && rest[tag.name.size()] == '=')
      return rest.find('<') == std::string_view::npos;
  }
  return false;
}

}  // namespace

std::string Text::StripTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      out += text[i++];
      continue;
    }
    size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) {
      if (CouldBecomeTag(text.substr(i + 1))) break;  // a tag still being typed
      out += text[i++];
      continue;
    }
    if (IsTag(text.substr(i + 1, close - i - 1))) {
      i = close + 1;
    } else {
      // Only the '<' is copied, not the whole bracket, so a tag starting inside it is still found:
      // "<<b>" gives "<".
      out += text[i++];
    }
  }
  return out;
}

const std::string& Text::ShownText() {
  if (!richText) return text;
  // `text` is a public field that can be written without notice, so the copy is checked by
  // comparing contents.
  if (!strippedValid_ || strippedFrom_ != text) {
    strippedFrom_ = text;
    stripped_ = StripTags(text);
    strippedValid_ = true;
  }
  return stripped_;
}

TextStyle Text::Style() const {
  TextStyle style;
  style.size = fontSize;
  style.colour = color;
  // Relies on TextAnchor listing three columns per row: LowerCenter is 7, giving column 7 % 3 = 1
  // and row 7 / 3 = 2.
  int a = int(alignment);
  style.horizontal = HAlign(a % 3);
  style.vertical = VAlign(a / 3);
  style.wrap = wrap;
  style.bold = bold;
  return style;
}

// A label outside any canvas stands in the world (a floating score): it is drawn at its
// object's place as the main camera sees it, at its own font size.
std::optional<Rect> Text::WorldRect() const {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  Vec3 at = camera->WorldToViewportPoint(Object()->transform().Position());
  Vec2 size{std::max(200.0f, fontSize * 12.0f), fontSize * 2.0f};
  if (const auto* rt = Object()->GetComponent<RectTransform>()) size = rt->sizeDelta;
  // Viewport y grows upwards and logical y downwards, hence the flip: (0.5, 0.75) becomes (640,
  // 180).
  float x = at.x * kLogicalWidth, y = (1 - at.y) * kLogicalHeight;
  return Rect{x - size.x / 2, y - size.y / 2, size.x, size.y};
}

void Text::DrawInterface(Renderer& renderer) {
  if (!Enabled()) return;
  const std::string& shown = ShownText();
  if (shown.empty()) return;
  std::optional<Rect> rect = RectTransform::ViewRectOf(*Object());
  if (!rect) rect = WorldRect();
  // Written as !(w > 0) so that a NaN size is rejected along with zero and negative ones.
  if (!rect || !(rect->w > 0) || !(rect->h > 0)) return;
  renderer.DrawText(shown, *rect, Style());
}

}  // namespace fen::ui
