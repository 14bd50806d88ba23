/*
 * A hit by the hero's bullet fires the death animation, uses up the bullet and pays the points at
 * once. The machine itself stays until OnDead runs, which is registered by name so that data can
 * refer to it.
 */
#include "game/facility/WeedMixer.h"

#include <string>

#include "engine/components/AudioEngine.h"
#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(WeedMixer) {
  t.Field("anim", &WeedMixer::anim);
  t.Field("pointsToAdd", &WeedMixer::pointsToAdd);
  t.Op("OnDead", &WeedMixer::OnDead);
}

namespace {
constexpr const char* kHeroBullet = "P Bullet(Clone)";
}  // namespace

void WeedMixer::Start() {
  anim = Object()->GetComponent<Animator>();
}

// Every bullet that gets here before the machine is gone scores: the machine stays hittable
// while its "dead" animation plays.
void WeedMixer::OnTriggerEnter2D(Collider2D* other) {
  // The match is on the exact object name, so renaming the bullet template would make the machine
  // ignore shots.
  if (!other || !other->Object() || other->Object()->name != kHeroBullet) return;
  if (anim) anim->SetTrigger("dead");
  Destroy(other->Object());
  if (GameManager* gm = GameManager::Instance) gm->AddPoint(pointsToAdd);
  kit::PlaySfx(Resources::LoadAudioClip("Knock"));
  // A machine worth 0 still knocks and dies but shows no number.
  if (pointsToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointsToAdd), transform().Position(), kit::kRewardWhite);
}

void WeedMixer::OnDead() {
  Destroy(Object());
}

}  // namespace fen::game
