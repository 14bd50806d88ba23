/*
 * Holds a crop's state from infected to cured. Start looks up the parts and shows the infected
 * sprite; the spray works through the IInfectedTarget methods, and ClearInfection then makes the
 * change, gives the reward and may speak. The infected flag is what keeps the reward to a single
 * time.
 */
#include "game/farm/cures/CoropsLevel4.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/FarmSteps.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"
#include "game/screens/LevelVOHandler.h"

namespace fen::game {

FEN_REGISTER(CoropsLevel4) {
  t.Field("showerIcon", &CoropsLevel4::showerIcon);
  t.Field("sprites", &CoropsLevel4::sprites);
  t.Field("cropRenderer", &CoropsLevel4::cropRenderer);
  t.Field("infected", &CoropsLevel4::infected);
  t.Field("beingSprayed", &CoropsLevel4::beingSprayed);
  t.Field("infection", &CoropsLevel4::infection);
  t.Field("collider", &CoropsLevel4::collider);
  t.Field("particles", &CoropsLevel4::particles);
  t.Field("pointsToAdd", &CoropsLevel4::pointsToAdd);
  t.Field("cleanSound", &CoropsLevel4::cleanSound);
  t.Field("voiceOver", &CoropsLevel4::voiceOver);
  t.Op("ClearInfection", &CoropsLevel4::ClearInfection);
}

void CoropsLevel4::Start() {
  cropRenderer = Object()->GetComponent<SpriteRenderer>();
  ShowSprite(0);
  showerIcon = farm::ChildObject(*this, 0);
  collider = Object()->GetComponent<Collider2D>();
  // Set here because the member defaults to false, and ClearInfection does nothing while it is
  // false.
  infected = true;
}

void CoropsLevel4::ShowSprite(size_t index) {
  // A sprite list that is too short leaves the current picture in place instead of reading past
  // its end.
  if (cropRenderer && index < sprites.size()) cropRenderer->SetSprite(sprites[index]);
}

void CoropsLevel4::ClearInfection() {
  // Cured once: a second call (another contact in the same step) wins nothing more.
  if (!infected) return;
  // With the collider off, the cured crop no longer takes part in contacts.
  if (collider) collider->SetEnabled(false);
  ShowSprite(1);
  infected = false;
  kit::SetShown(showerIcon, false);
  farm::CountTask(pointsToAdd);
  kit::ShowFloatingText(std::to_string(pointsToAdd), transform().Position(), kit::kRewardWhite);
  kit::PlaySfx(cleanSound);
  SpeakLimited();
}

// Each kind of crop has its own counter, raised before asking, so a kind speaks twice at most.
void CoropsLevel4::SpeakLimited() {
  LevelVOHandler* vo = LevelVOHandler::instance;
  if (!vo || !vo->CanIPlayVO() || !voiceOver) return;
  // A reference, so the increment lands in the handler's counter, which all crops of that kind
  // share. The match is case-sensitive: a clip named "CornClean" raises cornVOCount, and a name
  // without "Corn" raises lettuceVOCount.
  int& count =
      voiceOver->name.find("Corn") != std::string::npos ? vo->cornVOCount : vo->lettuceVOCount;
  ++count;
  vo->PlayLimitedVoiceOver(voiceOver, count);
}

}  // namespace fen::game
