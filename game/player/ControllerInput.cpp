/*
 * Passes button presses, registered as named operations, on to the hero. Nearly all of them go
 * through Active first, so presses outside play or without a hero are dropped. Scene rules change
 * what some buttons mean: on the farm's stair, jump climbs and letting go of it halts the climb.
 * Spraying is the one action with state here: Spray sets sprayPressed, Update keeps repeating the
 * spray from it, and StopSpray clears it.
 */
#include "game/player/ControllerInput.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SceneRules.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

Ref<ControllerInput> ControllerInput::instance;

FEN_REGISTER(ControllerInput) {
  t.Static("instance", &ControllerInput::instance);
  t.Field("rangeAttack", &ControllerInput::rangeAttack);
  t.Field("Player", &ControllerInput::Player);
  t.Field("sprayPressed", &ControllerInput::sprayPressed);
  t.Op("MoveLeft", &ControllerInput::MoveLeft);
  t.Op("MoveRight", &ControllerInput::MoveRight);
  t.Op("StopMove", &ControllerInput::StopMove);
  t.Op("FallDown", &ControllerInput::FallDown);
  t.Op("Jump", &ControllerInput::Jump);
  t.Op("JumpOff", &ControllerInput::JumpOff);
  t.Op("MoveUp", &ControllerInput::MoveUp);
  t.Op("MoveDown", &ControllerInput::MoveDown);
  t.Op("StopMoveUPDown", &ControllerInput::StopMoveUPDown);
  t.Op("MeleeAttack", &ControllerInput::MeleeAttack);
  t.Op("RangeAttack", &ControllerInput::RangeAttack);
  t.Op("Spray", &ControllerInput::Spray);
  t.Op("StopSpray", &ControllerInput::StopSpray);
  t.StaticReset(&ControllerInput::ResetStatics);
}

namespace {
// The top of the farm's stair.
constexpr float kStairTop = 6.5f;
// Compared with the hero's sideways velocity in both directions: at 0.5 a held spray goes on, at 3
// it waits.
constexpr float kSprayStillSpeed = 0.9f;
constexpr Key kSprayKey = Key::E;
}  // namespace

void ControllerInput::ResetStatics() {
  instance = nullptr;
}

void ControllerInput::Awake() {
  // The component that wakes last is the one others reach through `instance`.
  instance = this;
  // A level starts with the player's bindings and game speed.
  GameSettings::ApplyInput();
  GameSettings::ApplyGameSpeed(true);
}

void ControllerInput::Start() {
  Player = SceneLookup::FindActive<game::Player>();
  // Play goes on without a hero: Player stays null, and Active then turns the buttons into no-ops.
  if (!Player) Log::Error("There are no Player character on scene");
}

void ControllerInput::Update() {
  if (rangeAttack && GameManager::Instance)
    rangeAttack->SetActive(GameManager::Instance->Bullet > 0);
  // The spray key (and a gamepad's right trigger) is the spray pad held down.
  if (Input::GetKeyDown(kSprayKey)) Spray();
  if (Input::GetKeyUp(kSprayKey)) StopSpray();
  // A held spray button sprays again once walking has (nearly) stopped.
  if (sprayPressed && Player && Player->velocity.x > -kSprayStillSpeed &&
      Player->velocity.x < kSprayStillSpeed)
    Spray();
}

bool ControllerInput::Active() const {
  return Player && kit::GameIsPlaying();
}

bool ControllerInput::HeroFacesRight() const {
  // Facing is read from the sign of the horizontal scale, which is negative when the hero is
  // mirrored to the left.
  return Player && Player->transform().LocalScale().x > 0;
}

bool ControllerInput::OnFarmStair() const {
  return SceneRules::ButtonsClimbStairs() && Player && Player->climbStair;
}

void ControllerInput::MoveLeft() {
  if (!Active()) return;
  Player->MoveLeft();
  // This also clears sprayPressed, so Update does not take the spray up again when the hero stops.
  // In scenes without the rule, the held spray resumes by itself.
  if (SceneRules::ButtonWalkStopsSpray()) StopSpray();
}

void ControllerInput::MoveRight() {
  if (!Active()) return;
  Player->MoveRight();
  if (SceneRules::ButtonWalkStopsSpray()) StopSpray();
}

void ControllerInput::StopMove() {
  if (!Active()) return;
  Player->StopMove();
  // Where buttons climb stairs, letting go of a walk button ends movement up or down as well.
  if (SceneRules::ButtonsClimbStairs()) Player->StopMovingUPDOWN();
}

void ControllerInput::FallDown() {
  if (Active()) Player->FallDown();
}

void ControllerInput::Jump() {
  if (!Active()) return;
  if (!OnFarmStair()) {
    Player->Jump();
    return;
  }
  GameManager* gm = GameManager::Instance;
  // Ends the climb at the top: at a height of 6.4 the button still climbs, at 6.6 it does nothing.
  if (!gm->Player || gm->Player->transform().Position().y > kStairTop) return;
  if (kit::GameIsPlaying() && HeroFacesRight()) Player->MoveUP();
}

void ControllerInput::JumpOff() {
  if (!Active()) return;
  if (!OnFarmStair()) {
    Player->JumpOff();
    return;
  }
  // The release of the jump button, which on the stair means stop climbing rather than cut a jump
  // short.
  if (HeroFacesRight()) StopMoveUPDown();
}

void ControllerInput::MoveUp() {
  // Up and down work only while the hero faces right; facing left, the press is ignored.
  if (Active() && HeroFacesRight()) Player->MoveUP();
}

void ControllerInput::MoveDown() {
  if (Active() && HeroFacesRight()) Player->MoveDown();
}

void ControllerInput::StopMoveUPDown() {
  if (Active()) Player->StopMovingUPDOWN();
}

void ControllerInput::MeleeAttack() {
  if (Active()) Player->MeleeAttack();
}

void ControllerInput::RangeAttack() {
  if (Active()) Player->RangeAttack();
}

void ControllerInput::Spray() {
  if (!Active()) return;
  // Set whatever Spraying makes of the call, so Update tries again while the button is held.
  sprayPressed = true;
  Player->Spraying();
}

void ControllerInput::StopSpray() {
  if (!Active()) return;
  Player->StopSpraying();
  sprayPressed = false;
}

}  // namespace fen::game
