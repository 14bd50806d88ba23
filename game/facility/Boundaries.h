// An invisible line between two areas of the facility. The hero crossing it from the left
// enters the next area, from the right the one before; the level's limits follow.
#pragma once

#include "engine/core/Component.h"
#include "game/facility/CurrentBoundary.h"

namespace fen::game {

class Boundaries final : public Component {
 public:
  CurrentBoundary myBoundary = CurrentBoundary::start;

  void NextLimits();
  void LastLimits();
  void StartToManufacturing();
  void ManufaturingToArial();
  void ArialToEvilLair();
  void EvilLayerToPysantoOffice();
  void PysantoOfficeToEnd();
  void ManufaturingToStart();
  void ArialToManufacturing();
  void EvilLairToArial();
  void PysantoOfficeToEvilLayer();

  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fen::game
