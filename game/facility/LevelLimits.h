// The facility's areas and the upper camera limit of each, so the camera never shows the next
// area before the hero gets there. One per scene; the area entered last is the one flagged.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace fen::game {

class LevelLimits final : public Component {
 public:
  static Ref<LevelLimits> Instance;
  Vec2 startLimitsMax;
  Vec2 startLimitsMin;
  Vec2 ManufacturingPlantLimitsMin;
  Vec2 ManufacturingPlantLimitsMax;
  Vec2 arialMin;
  Vec2 arialMax;
  Vec2 evilLairMin;
  Vec2 evilLairMax;
  Vec2 pysantoMin;
  Vec2 pysantoMax;
  Vec2 endMin;
  Vec2 endMax;
  bool isAtStart = false;
  bool isInPowerPlant = false;
  bool isInArial = false;
  bool isInEvilLair = false;
  bool isInPysantoOffice = false;
  bool isAtEnd = false;

  void AtStart();
  void AtManufacPlant();
  void AtArial();
  void AtEvilLair();
  void AtPysantoOffice();
  void AtEnd();
  void AllboolsFalse();

  void Awake() override;
  void Start() override;

  static void ResetStatics();

 private:
  // Flags `area` alone, raises the camera's upper y limit to `max.y` and logs the area.
  void EnterArea(bool& area, const char* logName, Vec2 max, Vec2 min);
};

}  // namespace fen::game
