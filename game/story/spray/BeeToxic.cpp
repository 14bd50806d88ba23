/*
 * Shows a bee as sick by tinting its sprite grey, and carries out the reward when it is cured. The
 * countdown in toxicWaste and the flags healing and happy are kept here but driven by the spray,
 * which calls BeeIsHappy once toxicWaste is used up.
 */
#include "game/story/spray/BeeToxic.h"

#include <string>

#include "engine/components/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"
#include "game/story/spray/CureEffects.h"

namespace fen::game {

FEN_REGISTER(BeeToxic) {
  t.Field("sprites", &BeeToxic::sprites);
  t.Field("happy", &BeeToxic::happy);
  t.Field("toxicWaste", &BeeToxic::toxicWaste);
  t.Field("healing", &BeeToxic::healing);
  t.Field("coinToAdd", &BeeToxic::coinToAdd);
  t.Field("pointToAdd", &BeeToxic::pointToAdd);
  t.Field("particleObj", &BeeToxic::particleObj);
  t.Field("audioClip", &BeeToxic::audioClip);
  t.Field("childNumber", &BeeToxic::childNumber);
  t.Op("BeeIsHappy", &BeeToxic::BeeIsHappy);
}

namespace {
constexpr Color kSickGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kBurstLife = 1;
}  // namespace

void BeeToxic::Start() {
  if (auto* sr = Object()->GetComponent<SpriteRenderer>()) sr->color = kSickGrey;
}

// Does not check happy itself: the caller sets that flag first and must call this once, or coins
// and points are paid again.
void BeeToxic::BeeIsHappy() {
  if (auto* sr = Object()->GetComponent<SpriteRenderer>()) sr->color = Color::White();
  Transform& t = transform();
  // With three children, childNumber may be 0 to 2; any other value leaves the particle sprites as
  // they are.
  if (childNumber >= 0 && childNumber < int(t.ChildCount()))
    cure::GiveSheetSprites(&t.GetChild(childNumber)->gameObject(), sprites);
  // Without a game manager there are no coins, points or burst, but the voice line and the
  // floating number still come.
  if (GameManager* gm = GameManager::Instance) {
    gm->AddCoin(coinToAdd);
    gm->AddPoint(pointToAdd);
    cure::SpawnEffect(gm->plantsParticles, t.Position(), kBurstLife);
  }
  if (audioClip) cure::SpeakIfFree(audioClip);
  if (pointToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointToAdd), t.Position(), kit::kRewardWhite);
}

}  // namespace fen::game
