// The label of the floating score text the game manager spawns where points are won; the rise
// and fade come from the template's animation.
#pragma once

#include <string>

#include "engine/components/Text.h"
#include "engine/core/Component.h"
#include "game/flow/IFloatingTextTarget.h"

namespace fen::game {

class FloatingText final : public Component, public IFloatingTextTarget {
 public:
  Ref<ui::Text> floatingText;

  void SetText(const std::string& text, Color color) override;
};

}  // namespace fen::game
