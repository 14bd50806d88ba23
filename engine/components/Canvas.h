// The root of a screen-space interface: its subtree is laid out in the 1280 x 720 logical
// view, which the renderer scales into the letterboxed window. A Canvas below another starts
// again from the whole view.
#pragma once

#include "engine/components/Button.h"
#include "engine/core/Component.h"

namespace fen::ui {

class Canvas final : public Component {
 public:
  // Out of line, so that making one in code links the registration with it.
  ~Canvas() override;

  static constexpr float kWidth = 1280;
  static constexpr float kHeight = 720;

  // Called when Escape is pressed, for the topmost active canvas that has one (a menu's
  // "back"). No target: Escape does nothing here.
  ButtonBinding cancelTarget;
};

}  // namespace fen::ui
