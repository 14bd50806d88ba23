/*
 * Switches the level limits when the hero crosses a line between two sections of the facility.
 * Each line carries in `myBoundary` the section that ends at it on the right. `OnTriggerEnter2D`
 * works out the direction, `NextLimits` or `LastLimits` picks the transition for that section, and
 * the transition tells `LevelLimits` which section now applies.
 */
#include "game/facility/Boundaries.h"

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/facility/LevelLimits.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(Boundaries) {
  t.Field("myBoundary", &Boundaries::myBoundary);
  t.Op("NextLimits", &Boundaries::NextLimits);
  t.Op("LastLimits", &Boundaries::LastLimits);
  t.Op("StartToManufacturing", &Boundaries::StartToManufacturing);
  t.Op("ManufaturingToArial", &Boundaries::ManufaturingToArial);
  t.Op("ArialToEvilLair", &Boundaries::ArialToEvilLair);
  t.Op("EvilLayerToPysantoOffice", &Boundaries::EvilLayerToPysantoOffice);
  t.Op("PysantoOfficeToEnd", &Boundaries::PysantoOfficeToEnd);
  t.Op("ManufaturingToStart", &Boundaries::ManufaturingToStart);
  t.Op("ArialToManufacturing", &Boundaries::ArialToManufacturing);
  t.Op("EvilLairToArial", &Boundaries::EvilLairToArial);
  t.Op("PysantoOfficeToEvilLayer", &Boundaries::PysantoOfficeToEvilLayer);
}

namespace {
// The first line pushes the hero on past itself, so that he does not stand in it.
constexpr float kPushPastStart = 2;

// Shifts the hero sideways by `dx`, positive to the right; without a hero nothing moves.
void MoveHero(float dx) {
  if (Player* hero = kit::Hero()) hero->transform().Translate({dx, 0, 0});
}

// May be null, in which case a transition changes no limits.
LevelLimits* Limits() {
  return LevelLimits::Instance.Get();
}
}  // namespace

void Boundaries::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->Object() || !other->Object()->CompareTag("Player")) return;
  // The side his position is on when he touches the line tells the way he is going.
  if (other->Object()->transform().Position().x < transform().Position().x) {
    Log::Info("Next Limits");
    // Reached when the hero is strictly left of the line and so heading right. With equal x he
    // counts as coming from the right.
    NextLimits();
  } else {
    Log::Info("Last Limits");
    LastLimits();
  }
}

// Crossing to the right enters the section after `myBoundary`: the line marked `Arial` leads to
// the evil lair.
void Boundaries::NextLimits() {
  switch (myBoundary) {
    case CurrentBoundary::start:
      StartToManufacturing();
      break;
    case CurrentBoundary::ManufacturingPlant:
      ManufaturingToArial();
      break;
    case CurrentBoundary::Arial:
      ArialToEvilLair();
      break;
    case CurrentBoundary::EvilLair:
      EvilLayerToPysantoOffice();
      break;
    case CurrentBoundary::PysantoOffice:
      PysantoOfficeToEnd();
      break;
  }
}

// Crossing to the left goes back into `myBoundary` itself, so the transition names are one step
// off from those in `NextLimits`: the line marked `Arial` runs `EvilLairToArial`.
void Boundaries::LastLimits() {
  switch (myBoundary) {
    case CurrentBoundary::start:
      ManufaturingToStart();
      break;
    case CurrentBoundary::ManufacturingPlant:
      ArialToManufacturing();
      break;
    case CurrentBoundary::Arial:
      EvilLairToArial();
      break;
    case CurrentBoundary::EvilLair:
      PysantoOfficeToEvilLayer();
      break;
    case CurrentBoundary::PysantoOffice:
      break;  // nothing lies beyond the end
  }
}

void Boundaries::StartToManufacturing() {
  Log::Info("StartToManufacturing");
  // A hero touching the line at x 9.5 lands at 11.5. Of the transitions, only the two at this
  // first line move him.
  MoveHero(kPushPastStart);
  if (LevelLimits* l = Limits()) l->AtManufacPlant();
}

void Boundaries::ManufaturingToArial() {
  Log::Info("ManufaturingToArial");
  if (LevelLimits* l = Limits()) l->AtArial();
}

void Boundaries::ArialToEvilLair() {
  Log::Info("ArialToEvilLair");
  if (LevelLimits* l = Limits()) l->AtEvilLair();
}

void Boundaries::EvilLayerToPysantoOffice() {
  Log::Info("EvilLayerToPysantoOffice");
  if (LevelLimits* l = Limits()) l->AtPysantoOffice();
}

void Boundaries::PysantoOfficeToEnd() {
  Log::Info("PysantoOfficeToEnd");
  if (LevelLimits* l = Limits()) l->AtEnd();
}

void Boundaries::ManufaturingToStart() {
  Log::Info("ManufaturingToStart");
  // The same push the other way, so that he ends up on the start side of the line.
  MoveHero(-kPushPastStart);
  if (LevelLimits* l = Limits()) l->AtStart();
}

void Boundaries::ArialToManufacturing() {
  Log::Info("ArialToManufacturing");
  if (LevelLimits* l = Limits()) l->AtManufacPlant();
}

void Boundaries::EvilLairToArial() {
  Log::Info("EvilLairToArial");
  if (LevelLimits* l = Limits()) l->AtArial();
}

void Boundaries::PysantoOfficeToEvilLayer() {
  // Sets the same limits as `ArialToEvilLair`: a section has one set, whichever side the hero
  // enters from.
  Log::Info("PysantoOfficeToEvilLayer");
  if (LevelLimits* l = Limits()) l->AtEvilLair();
}

}  // namespace fen::game
