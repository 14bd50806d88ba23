// Shows the on-screen pad when it is wanted: always on phones, otherwise after a touch, and
// gone again after a key or gamepad press, unless the options force it on or off. The stair
// buttons appear only in the scene whose stair the pad climbs.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class TouchControls final : public Component {
 public:
  Ref<GameObject> pad;     // the buttons
  Ref<GameObject> stairs;  // the stair buttons, inside the pad

  void Start() override;
  void Update() override;

  // Whether the pad shows now, from the setting and the last input.
  static bool PadWanted();

 private:
  void Show();
};

}  // namespace fen::game
