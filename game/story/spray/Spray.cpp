/*
 * Sorts whatever the spray touches by tag and cures it. Children and puddles are dealt with at the
 * first contact; plants, bees and farm targets need lasting contact, counted down in
 * OnTriggerStay2D. The countdowns are stored on the targets, so a plant or bee that is left half
 * cured goes on from there at the next contact. Farm targets are reached through IInfectedTarget,
 * the others through their own components.
 */
#include "game/story/spray/Spray.h"

#include <string_view>

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"
#include "game/story/spray/BeeToxic.h"
#include "game/story/spray/ChildCoughing.h"
#include "game/story/spray/CureEffects.h"
#include "game/story/spray/IInfectedTarget.h"
#include "game/story/spray/PlantsOutDoor.h"
#include "game/story/spray/ToxiChemical.h"

namespace fen::game {

FEN_REGISTER(Spray) {
  t.Field("toxicWaste", &Spray::toxicWaste);
}

namespace {
// The farm's targets, each tag with its own component.
bool IsFarmTag(std::string_view tag) {
  return tag == "vegitable" || tag == "crop" || tag == "animal" || tag == "root";
}

IInfectedTarget* FarmTarget(GameObject& obj) {
  // The tag is tested first, so a component is searched for only on farm objects.
  return IsFarmTag(obj.tag) ? obj.GetComponent<IInfectedTarget>() : nullptr;
}

// One step of a plant's or a bee's cure; true when it is cured by this step.
template <class Sick>
bool HealStep(Sick& sick, GameObject& obj, float rate, float dt) {
  // With toxicWaste at 1 and a rate of 2, a frame of 0.02 seconds takes 0.04, so the cure needs
  // about half a second of contact.
  sick.toxicWaste -= dt * rate;
  if (!sick.healing) cure::AttachHealParticles(obj, sick.particleObj);
  // healing is set only once a copy exists; until then each step tries to attach one again.
  // Playing it on every step also restarts particles that were stopped when the spray left.
  if (sick.particleObj) {
    cure::PlayParticles(sick.particleObj);
    sick.healing = true;
  }
  return sick.toxicWaste <= 0;
}
}  // namespace

// Without a hero nothing blocks the spray. Plants and bees obey this check; farm targets do not
// ask.
bool Spray::SprayBlocked() {
  Player* hero = kit::Hero();
  return hero && hero->sprayCollided;
}

void Spray::OnTriggerEnter2D(Collider2D* other) {
  GameObject* obj = other ? other->Object() : nullptr;
  if (!obj) return;
  const std::string& tag = obj->tag;
  if (tag == "child") {
    if (auto* child = obj->GetComponent<ChildCoughing>()) child->Thanking();
    // Done here as well as in Thanking, so an object tagged "child" without the component is also
    // met only once.
    other->SetEnabled(false);
  } else if (tag == "ToxiChemical") {
    if (auto* puddle = obj->GetComponent<ToxiChemical>()) {
      cure::AttachHealParticles(*obj, puddle->particles);
      puddle->ChangetoNormalWater();
    }
  } else if (IInfectedTarget* target = FarmTarget(*obj)) {
    target->SetBeingSprayed(true);
    // Farm targets get their particles on entry and lose them on exit, so each contact starts with
    // a fresh copy.
    cure::AttachHealParticles(*obj, target->HealParticlesSlot());
  }
}

void Spray::OnTriggerStay2D(Collider2D* other) {
  GameObject* obj = other ? other->Object() : nullptr;
  if (!obj) return;
  float dt = Time::DeltaTime();
  const std::string& tag = obj->tag;
  if (tag == "MakeMeHappy") {
    auto* plant = obj->GetComponent<PlantsOutDoor>();
    if (!plant || SprayBlocked() || plant->happy) return;
    if (HealStep(*plant, *obj, toxicWaste, dt)) {
      // Set before the reward, so that later contacts stop at the check above and cannot pay
      // twice.
      plant->happy = true;
      plant->PlantIsHappy();
      other->SetEnabled(false);
      cure::RemoveParticles(plant->particleObj);
    }
  } else if (tag == "bee") {
    auto* bee = obj->GetComponent<BeeToxic>();
    if (!bee || SprayBlocked() || bee->happy) return;
    if (HealStep(*bee, *obj, toxicWaste, dt)) {
      // The bee's collider stays on and the spray keeps touching it, so this flag alone prevents a
      // second reward.
      bee->happy = true;
      bee->BeeIsHappy();
      cure::RemoveParticles(bee->particleObj);
    }
  } else if (IInfectedTarget* target = FarmTarget(*obj)) {
    // A reference into the target, so the subtraction is kept there: a countdown of 2 lasts two
    // seconds of contact.
    float& left = target->SprayCountdown();
    left -= dt;
    // Relies on ClearInfection switching the collider off; otherwise it would be called again on
    // each further step.
    if (left <= 0) target->ClearInfection();
  }
}

void Spray::OnTriggerExit2D(Collider2D* other) {
  GameObject* obj = other ? other->Object() : nullptr;
  if (!obj) return;
  const std::string& tag = obj->tag;
  if (tag == "MakeMeHappy") {
    auto* plant = obj->GetComponent<PlantsOutDoor>();
    // Only stopped, not removed: the copy stays in its slot and HealStep plays it again when the
    // spray returns.
    if (plant && !SprayBlocked() && !plant->happy) cure::StopParticles(plant->particleObj);
  } else if (tag == "bee") {
    auto* bee = obj->GetComponent<BeeToxic>();
    if (bee && !SprayBlocked() && !bee->happy) cure::StopParticles(bee->particleObj);
  } else if (IInfectedTarget* target = FarmTarget(*obj)) {
    target->SetBeingSprayed(false);
    cure::RemoveParticles(target->HealParticlesSlot());
  }
}

}  // namespace fen::game
