/*
 * Begins with the first sprite and waits for a shot of the hero. The trigger passes the first one
 * to Cleared, which uses up the bullet, scores, counts the task and changes the stall's look. The
 * stall's own collider doubles as the record of being cleared: Cleared switches it off, and the
 * trigger turns away later shots when it finds it so.
 */
#include "game/farm/shots/VeggieStalls.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/FarmSteps.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(VeggieStalls) {
  t.Field("sprites", &VeggieStalls::sprites);
  t.Field("coinToAdd", &VeggieStalls::coinToAdd);
  t.Field("pointToAdd", &VeggieStalls::pointToAdd);
  t.Field("Effect", &VeggieStalls::Effect);
  t.Field("walnutIcon", &VeggieStalls::walnutIcon);
  t.Field("renderer", &VeggieStalls::renderer);
  t.Field("particle", &VeggieStalls::particle);
}

namespace {
constexpr float kEffectScale = 5;
}

void VeggieStalls::Start() {
  renderer = Object()->GetComponent<SpriteRenderer>();
  ShowSprite(0);
}

// An index past the end of the list leaves the picture as it is, so a stall with a single sprite
// can still be cleared.
void VeggieStalls::ShowSprite(size_t index) {
  if (renderer && index < sprites.size()) renderer->SetSprite(sprites[index]);
}

void VeggieStalls::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !farm::IsHeroBullet(*other->Object())) return;
  // Cleared once: a second shot of the same physics step finds the collider off.
  auto* own = Object()->GetComponent<Collider2D>();
  if (own && !own->Enabled()) return;
  Cleared(*other->Object());
}

void VeggieStalls::Cleared(GameObject& bullet) {
  Log::Info("Collided Object Name  " + bullet.name);
  // The bullet's name is logged before this, while the object is still in use.
  Destroy(&bullet);
  if (GameManager* gm = GameManager::Instance) {
    // The score rises by coinToAdd, 1 by default, whereas the floating text further down shows
    // pointToAdd, 500 by default.
    gm->AddPoint(coinToAdd);
    gm->trashCount++;
  }
  if (auto* own = Object()->GetComponent<Collider2D>()) own->SetEnabled(false);
  kit::SetShown(walnutIcon, false);
  ShowSprite(1);
  farm::PlayKnock();
  // The first child is the object that appears once the stall is cleared.
  if (GameObject* cleanLook = farm::ChildObject(*this, 0)) cleanLook->SetActive(true);
  kit::SetShown(particle, false);
  if (GameObject* burst = kit::SpawnIfSet(Effect, transform().Position(), transform().Rotation())) {
    Vec3 s = burst->transform().LocalScale();
    // Multiplies the scale the effect came with, so its proportions are kept: (1, 2, 1) becomes
    // (5, 10, 5).
    burst->transform().SetLocalScale({s.x * kEffectScale, s.y * kEffectScale, s.z * kEffectScale});
  }
  if (pointToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointToAdd), transform().Position(), kit::kRewardWhite);
}

}  // namespace fen::game
