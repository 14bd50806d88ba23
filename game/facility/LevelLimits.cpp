#include "game/facility/LevelLimits.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/camera/CameraFollow.h"
#include "game/flow/IFacilityBoss.h"
#include "game/flow/SceneLookup.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

Ref<LevelLimits> LevelLimits::Instance;

FEN_REGISTER(LevelLimits) {
  t.Static("Instance", &LevelLimits::Instance);
  t.Field("startLimitsMax", &LevelLimits::startLimitsMax);
  t.Field("startLimitsMin", &LevelLimits::startLimitsMin);
  t.Field("ManufacturingPlantLimitsMin", &LevelLimits::ManufacturingPlantLimitsMin);
  t.Field("ManufacturingPlantLimitsMax", &LevelLimits::ManufacturingPlantLimitsMax);
  t.Field("arialMin", &LevelLimits::arialMin);
  t.Field("arialMax", &LevelLimits::arialMax);
  t.Field("evilLairMin", &LevelLimits::evilLairMin);
  t.Field("evilLairMax", &LevelLimits::evilLairMax);
  t.Field("pysantoMin", &LevelLimits::pysantoMin);
  t.Field("pysantoMax", &LevelLimits::pysantoMax);
  t.Field("endMin", &LevelLimits::endMin);
  t.Field("endMax", &LevelLimits::endMax);
  t.Field("isAtStart", &LevelLimits::isAtStart);
  t.Field("isInPowerPlant", &LevelLimits::isInPowerPlant);
  t.Field("isInArial", &LevelLimits::isInArial);
  t.Field("isInEvilLair", &LevelLimits::isInEvilLair);
  t.Field("isInPysantoOffice", &LevelLimits::isInPysantoOffice);
  t.Field("isAtEnd", &LevelLimits::isAtEnd);
  t.Op("AtStart", &LevelLimits::AtStart);
  t.Op("AtManufacPlant", &LevelLimits::AtManufacPlant);
  t.Op("AtArial", &LevelLimits::AtArial);
  t.Op("AtEvilLair", &LevelLimits::AtEvilLair);
  t.Op("AtPysantoOffice", &LevelLimits::AtPysantoOffice);
  t.Op("AtEnd", &LevelLimits::AtEnd);
  t.Op("AllboolsFalse", &LevelLimits::AllboolsFalse);
  t.StaticReset(&LevelLimits::ResetStatics);
}

namespace {
std::string Pair(Vec2 v) {
  return "(" + kit::FormatNumber(v.x) + ", " + kit::FormatNumber(v.y) + ")";
}

CameraFollow* Camera() {
  return CameraFollow::instance.Get();
}

// While the boss fights in its locked room, the room's limits are the camera's; the areas
// take over again once it is beaten (its object gone) or the room is opened on a continue.
bool RoomHoldsTheCamera() {
  IFacilityBoss* boss = SceneLookup::FindActive<IFacilityBoss>();
  return boss && boss->IsInRoom();
}
}  // namespace

void LevelLimits::ResetStatics() {
  Instance = nullptr;
}

void LevelLimits::Awake() {
  Instance = this;
}

// The level opens with the start area's limits. The camera's own start writes a right limit of
// its own in this level: starts run in scene order, so the level places these limits after the
// camera and the area's whole upper limit stands.
void LevelLimits::Start() {
  AtStart();
}

void LevelLimits::AllboolsFalse() {
  isAtStart = isInPowerPlant = isInArial = isInEvilLair = isInPysantoOffice = isAtEnd = false;
}

void LevelLimits::EnterArea(bool& area, const char* logName, Vec2 max, Vec2 min) {
  AllboolsFalse();
  area = true;
  if (CameraFollow* camera = Camera(); camera && !RoomHoldsTheCamera()) camera->_max.y = max.y;
  Log::Info(std::string("At ") + logName + " Limits set Max is " + Pair(max) + " and Min is " +
            Pair(min));
}

void LevelLimits::AtStart() {
  EnterArea(isAtStart, "Start", startLimitsMax, startLimitsMin);
  if (CameraFollow* camera = Camera(); camera && !RoomHoldsTheCamera())
    camera->_max = startLimitsMax;
}

void LevelLimits::AtManufacPlant() {
  EnterArea(isInPowerPlant, "Manuf", ManufacturingPlantLimitsMax, ManufacturingPlantLimitsMin);
}

void LevelLimits::AtArial() {
  EnterArea(isInArial, "Arial", arialMax, arialMin);
}

void LevelLimits::AtEvilLair() {
  EnterArea(isInEvilLair, "EvilLair", evilLairMax, evilLairMin);
}

void LevelLimits::AtPysantoOffice() {
  EnterArea(isInPysantoOffice, "Pysanto Office", pysantoMax, pysantoMin);
}

void LevelLimits::AtEnd() {
  EnterArea(isAtEnd, "End", endMax, endMin);
}

}  // namespace fen::game
