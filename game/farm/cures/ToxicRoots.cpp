/*
 * Keeps a root poisonous until its one cleaning. Start finds the parts and shows the toxic sprite;
 * ClearInfection hides the icon and the poison, counts the task and swaps the sprite. The private
 * cleaned_ flag, not a registered field, guards against counting twice.
 */
#include "game/farm/cures/ToxicRoots.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/FarmSteps.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(ToxicRoots) {
  t.Field("showerIcon", &ToxicRoots::showerIcon);
  t.Field("toxicSpray", &ToxicRoots::toxicSpray);
  t.Field("infection", &ToxicRoots::infection);
  t.Field("sprites", &ToxicRoots::sprites);
  t.Field("particles", &ToxicRoots::particles);
  t.Field("pointToAdd", &ToxicRoots::pointToAdd);
  t.Field("renderer", &ToxicRoots::renderer);
  t.Field("collider", &ToxicRoots::collider);
  t.Field("cleanSound", &ToxicRoots::cleanSound);
  t.Op("ClearInfection", &ToxicRoots::ClearInfection);
}

void ToxicRoots::Start() {
  showerIcon = farm::ChildObject(*this, 0);
  // Taken by position, so the poison effect has to stay the second child, after the icon.
  toxicSpray = farm::ChildObject(*this, 1);
  renderer = Object()->GetComponent<SpriteRenderer>();
  collider = Object()->GetComponent<Collider2D>();
  ShowSprite(0);
}

void ToxicRoots::ShowSprite(size_t index) {
  if (renderer && index < sprites.size()) renderer->SetSprite(sprites[index]);
}

void ToxicRoots::ClearInfection() {
  // Cleaned once: a second call (another contact in the same step) counts nothing more.
  if (cleaned_) return;
  cleaned_ = true;
  if (collider) collider->SetEnabled(false);
  kit::SetShown(showerIcon, false);
  kit::SetShown(toxicSpray, false);
  // Raises the task counter directly, and is skipped when there is no game manager; the root still
  // changes its look.
  if (GameManager* gm = GameManager::Instance) gm->trashCount++;
  ShowSprite(1);
  kit::PlaySfx(cleanSound);
  // The number is display only, and a value of 0 shows no text.
  if (pointToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointToAdd), transform().Position(), kit::kRewardWhite);
}

}  // namespace fen::game
