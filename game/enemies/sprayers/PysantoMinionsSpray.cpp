/*
 * Hurts an unshielded hero who enters the cloud, then runs a chain of delayed calls: Freeze half a
 * second after the hit and Resume three seconds after that. The collider decides whether the cloud
 * can hurt and the emission whether it is seen to spray, so the two are switched separately.
 */
#include "game/enemies/sprayers/PysantoMinionsSpray.h"

#include "engine/components/Collider2D.h"
#include "engine/components/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/sprayers/AttackingEnemy.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(PysantoMinionsSpray) {}

namespace {
constexpr float kHarmlessAtFirst = 0.35f;
constexpr float kFreezeAfter = 0.5f;
constexpr float kFrozenFor = 3;
constexpr int kShieldPowers = 2;
}  // namespace

void PysantoMinionsSpray::OnEnable() {
  SetCloudCollider(false);
  HelperFunctions::Invoke(
      this, [this] { SetCloudCollider(true); }, kHarmlessAtFirst);
}

void PysantoMinionsSpray::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero || !hero->isPlaying) return;
  if (GameManager::Instance && GameManager::Instance->powers >= kShieldPowers) return;
  hero->DamageEffect(Object());
  // Switched off at the moment of the hit, so the cloud cannot hurt again before Resume, about 3.5
  // seconds later.
  SetCloudCollider(false);
  HelperFunctions::Invoke(
      this, [this] { Freeze(); }, kFreezeAfter);
}

// The minion stands still and its cloud goes quiet, then both go on.
void PysantoMinionsSpray::Freeze() {
  // Disabling the component stops the minion's Update, so it neither walks nor turns meanwhile.
  if (AttackingEnemy* minion = Minion()) minion->SetEnabled(false);
  SetEmission(false);
  HelperFunctions::Invoke(
      this, [this] { Resume(); }, kFrozenFor);
}

void PysantoMinionsSpray::Resume() {
  if (AttackingEnemy* minion = Minion()) minion->SetEnabled(true);
  SetEmission(true);
  SetCloudCollider(true);
}

void PysantoMinionsSpray::SetCloudCollider(bool enabled) {
  if (auto* c = Object()->GetComponent<Collider2D>()) c->SetEnabled(enabled);
}

void PysantoMinionsSpray::SetEmission(bool on) {
  if (auto* p = Object()->GetComponent<ParticleSystem>()) p->emissionEnabled = on;
}

// The minion is expected on the direct parent. Without one the cloud still falls silent and
// resumes alone.
AttackingEnemy* PysantoMinionsSpray::Minion() const {
  Transform* parent = transform().Parent();
  return parent ? parent->gameObject().GetComponent<AttackingEnemy>() : nullptr;
}

}  // namespace fen::game
