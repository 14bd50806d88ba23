/*
 * Moves an animal between its marks and handles its cure. Update reads beingSprayed each frame to
 * choose between freezing and walking, while ClearInfection changes the animation, speed and
 * reward once. Update does not look at infected, so a cured animal goes on walking through the
 * same path, only slower.
 */
#include "game/farm/cures/InfectedAnimal.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/FarmSteps.h"
#include "game/kit/ActorKit.h"
#include "game/story/spray/CureEffects.h"

namespace fen::game {

FEN_REGISTER(InfectedAnimal) {
  t.Field("showerIcon", &InfectedAnimal::showerIcon);
  t.Field("infected", &InfectedAnimal::infected);
  t.Field("moveLeft", &InfectedAnimal::moveLeft);
  t.Field("moveRight", &InfectedAnimal::moveRight);
  t.Field("beingSprayed", &InfectedAnimal::beingSprayed);
  t.Field("moveSpeed", &InfectedAnimal::moveSpeed);
  t.Field("infection", &InfectedAnimal::infection);
  t.Field("leftTransform", &InfectedAnimal::leftTransform);
  t.Field("rightTransform", &InfectedAnimal::rightTransform);
  t.Field("collider", &InfectedAnimal::collider);
  t.Field("animator", &InfectedAnimal::animator);
  t.Field("particles", &InfectedAnimal::particles);
  t.Field("pointsToAdd", &InfectedAnimal::pointsToAdd);
  t.Field("cleanSound", &InfectedAnimal::cleanSound);
  t.Field("voiceOver", &InfectedAnimal::voiceOver);
  t.Field("initialScale", &InfectedAnimal::initialScale);
  t.Op("ClearInfection", &InfectedAnimal::ClearInfection);
}

void InfectedAnimal::Start() {
  showerIcon = farm::ChildObject(*this, 0);
  // Kept before any walking, since the facing scale passed in Update is derived from it.
  initialScale = transform().LocalScale();
  animator = Object()->GetComponent<Animator>();
  collider = Object()->GetComponent<Collider2D>();
  infected = true;
  // A random first direction; the second flag is the opposite, so exactly one of them starts true.
  moveLeft = Random::Range(0, 2) == 0;
  moveRight = !moveLeft;
}

void InfectedAnimal::Update() {
  if (beingSprayed) {
    // Switching the animator off holds the current pose, and returning early skips the walk.
    // Whoever sets beingSprayed has to clear it again, even after the cure, or the animal stays
    // frozen.
    if (animator) animator->SetEnabled(false);
    return;
  }
  if (animator) animator->SetEnabled(true);
  // The left-facing scale mirrors the starting one: an initial x of 0.8 gives -0.8, so the animal
  // keeps its size.
  farm::WalkBetween(transform(),
                    {.leftMark = leftTransform.Get(),
                     .rightMark = rightTransform.Get(),
                     .speed = moveSpeed,
                     .leftScaleX = -initialScale.x,
                     .rightScaleX = std::nullopt},
                    moveLeft, moveRight);
}

void InfectedAnimal::ClearInfection() {
  // Cured once: a second call (another contact in the same step) wins nothing more.
  if (!infected) return;
  if (collider) collider->SetEnabled(false);
  if (animator) {
    // Spraying may have left the animator off, so it is switched on before the happy state is set.
    animator->SetEnabled(true);
    animator->SetBool("happy", true);
  }
  infected = false;
  // Multiplies the current value, 2 becoming 1, so it relies on the infected check above to run
  // only once.
  moveSpeed *= 0.5f;
  kit::SetShown(showerIcon, false);
  farm::CountTask(pointsToAdd);
  kit::ShowFloatingText(std::to_string(pointsToAdd), transform().Position(), kit::kRewardWhite);
  kit::PlaySfx(cleanSound);
  cure::SpeakIfFree(voiceOver);
}

}  // namespace fen::game
