/*
 * Runs a walking hazard that can be cured. Update moves it only while Walks agrees, a touch kills
 * an unshielded hero, and ClearInfection ends the danger, pays the reward and slows it down. Start
 * records the position that ResetPosition later returns it to. The cure and the reset are
 * independent, so a cured vegetable that is sent back stays cured.
 */
#include "game/farm/cures/MutantVegitable.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/FarmSteps.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(MutantVegitable) {
  t.Field("initialPos", &MutantVegitable::initialPos);
  t.Field("infected", &MutantVegitable::infected);
  t.Field("moveLeft", &MutantVegitable::moveLeft);
  t.Field("moveRight", &MutantVegitable::moveRight);
  t.Field("beingSprayed", &MutantVegitable::beingSprayed);
  t.Field("stop", &MutantVegitable::stop);
  t.Field("moveSpeed", &MutantVegitable::moveSpeed);
  t.Field("anger", &MutantVegitable::anger);
  t.Field("leftTransform", &MutantVegitable::leftTransform);
  t.Field("rightTransform", &MutantVegitable::rightTransform);
  t.Field("collider", &MutantVegitable::collider);
  t.Field("animator", &MutantVegitable::animator);
  t.Field("particles", &MutantVegitable::particles);
  t.Field("helperPanel", &MutantVegitable::helperPanel);
  t.Field("smile", &MutantVegitable::smile);
  t.Field("showerIcon", &MutantVegitable::showerIcon);
  t.Field("points", &MutantVegitable::points);
  t.Field("cleanSound", &MutantVegitable::cleanSound);
  t.Op("ClearInfection", &MutantVegitable::ClearInfection);
  t.Op("ResetPosition", &MutantVegitable::ResetPosition);
}

namespace {
// From this value of GameManager's powers upwards, a touch does not kill the hero.
constexpr int kShieldPowers = 2;
}

void MutantVegitable::Start() {
  initialPos = transform().Position();
  // The children are taken by position, so their order in the object matters: the smile first, the
  // shower icon second.
  smile = farm::ChildObject(*this, 0);
  showerIcon = farm::ChildObject(*this, 1);
  kit::SetShown(smile, false);
  kit::SetShown(showerIcon, true);
  animator = Object()->GetComponent<Animator>();
  collider = Object()->GetComponent<Collider2D>();
  infected = true;
  moveLeft = Random::Range(0, 2) == 0;
  moveRight = !moveLeft;
}

bool MutantVegitable::Walks() const {
  Player* hero = kit::Hero();
  // With no panel set, or with one whose parent is inactive, the helper counts as hidden and does
  // not hold the vegetable still.
  bool helperShown = helperPanel && helperPanel->ActiveInHierarchy();
  // One condition is enough to stop it for this frame. Nothing is stored, so it walks on from the
  // same spot once all of them hold again.
  return !beingSprayed && hero && hero->isPlaying && !helperShown && !stop;
}

void MutantVegitable::Update() {
  if (!Walks()) return;
  farm::WalkBetween(transform(),
                    {.leftMark = leftTransform.Get(),
                     .rightMark = rightTransform.Get(),
                     .speed = moveSpeed,
                     .leftScaleX = -1,
                     .rightScaleX = 1},
                    moveLeft, moveRight);
}

void MutantVegitable::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero || !hero->isPlaying) return;
  GameManager* gm = GameManager::Instance;
  // Without a game manager no shield can be read, so the touch kills.
  if (gm && gm->powers >= kShieldPowers) return;
  Log::Info("Touched");
  if (Object()->name != "Kill Zone") Log::Info(Object()->name + " is killer");
  if (LevelManager::Instance) LevelManager::Instance->KillPlayer();
}

void MutantVegitable::ClearInfection() {
  // Cured once: a second call (another contact in the same step) wins nothing more.
  if (!infected) return;
  if (animator) animator->SetBool("happy", true);
  moveSpeed *= 0.5f;
  // This is what makes a cured vegetable harmless: OnTriggerEnter2D does not test infected, so
  // turning the collider back on would make it deadly again.
  if (collider) collider->SetEnabled(false);
  infected = false;
  kit::SetShown(smile, true);
  kit::SetShown(showerIcon, false);
  farm::CountTask(points);
  kit::ShowFloatingText("+" + std::to_string(points), transform().Position(), kit::kPointsYellow);
  kit::PlaySfx(cleanSound);
}

// Only a vegetable still on its own ground goes back: one knocked to another height stays.
void MutantVegitable::ResetPosition() {
  if (initialPos.x == 0) return;
  // The heights are compared exactly. Started at (12, -1.5) and now at (15, -1.5), it goes back to
  // x = 12; at a height of -3 it stays. Direction and speed are left as they are.
  if (transform().Position().y == initialPos.y) transform().SetPosition(initialPos);
}

}  // namespace fen::game
