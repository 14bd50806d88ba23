/*
 * Dresses a plant as sick or healthy and pays out its cure. Start picks the look and finds the
 * bubble; later the spray runs toxicWaste down, sets happy and calls PlantIsHappy once. Background
 * plants skip all this: they start healthy and without a collider, so the spray never meets them.
 */
#include "game/story/spray/PlantsOutDoor.h"

#include <string>

#include "engine/components/Collider2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"
#include "game/story/spray/CureEffects.h"

namespace fen::game {

FEN_REGISTER(PlantsOutDoor) {
  t.Field("voAudiClip", &PlantsOutDoor::voAudiClip);
  t.Field("bubble", &PlantsOutDoor::bubble);
  t.Field("sprites", &PlantsOutDoor::sprites);
  t.Field("bubbleSprites", &PlantsOutDoor::bubbleSprites);
  t.Field("happy", &PlantsOutDoor::happy);
  t.Field("toxicWaste", &PlantsOutDoor::toxicWaste);
  t.Field("healing", &PlantsOutDoor::healing);
  t.Field("coinToAdd", &PlantsOutDoor::coinToAdd);
  t.Field("pointToAdd", &PlantsOutDoor::pointToAdd);
  t.Field("particleObj", &PlantsOutDoor::particleObj);
  t.Op("PlantIsHappy", &PlantsOutDoor::PlantIsHappy);
}

namespace {
// Plants drawn at this order stand in the background and are well from the start.
constexpr int kBackgroundOrder = -3;
constexpr float kBubbleLinger = 6;
constexpr float kBurstLife = 1;

// Gives null for an index out of range, so callers can ask for a child that may not exist.
GameObject* Child(GameObject* obj, int i) {
  Transform& t = obj->transform();
  return i >= 0 && i < int(t.ChildCount()) ? &t.GetChild(i)->gameObject() : nullptr;
}
}  // namespace

// Index 0 is the sick sprite, 1 the healthy one.
void PlantsOutDoor::Show(size_t look) {
  auto* sr = Object()->GetComponent<SpriteRenderer>();
  // An unset look keeps the sprite the scene gave the plant.
  if (sr && look < sprites.size() && !sprites[look].empty()) sr->SetSprite(sprites[look]);
}

void PlantsOutDoor::Start() {
  Show(0);
  auto* sr = Object()->GetComponent<SpriteRenderer>();
  if (sr && sr->sortingOrder == kBackgroundOrder) {
    Show(1);
    // No contact means no cure, and so no coins or points for a plant that was never sick.
    if (auto* c = Object()->GetComponent<Collider2D>()) c->SetEnabled(false);
    if (GameObject* sick = Child(Object(), 0)) sick->SetActive(false);
  }
  // A plant without children gives -1 here, which Child turns into an empty bubble. The lookup
  // belongs in Start, because the spray later adds heal particles as a further child.
  int last = int(transform().ChildCount()) - 1;
  bubble = Child(Object(), last);
}

void PlantsOutDoor::PlantIsHappy() {
  // The bubble gets its six seconds only when the line could not be spoken; once the line plays,
  // it is left as it is.
  if (!cure::SpeakIfFree(voAudiClip) && bubble) Destroy(bubble.Get(), kBubbleLinger);
  Show(1);
  if (GameManager* gm = GameManager::Instance) {
    gm->AddCoin(coinToAdd);
    gm->AddPoint(pointToAdd);
    cure::SpawnEffect(gm->plantsParticles, transform().Position(), kBurstLife);
  }
  // Child 0 goes away with the sickness, as it does for background plants in Start.
  if (GameObject* sick = Child(Object(), 0)) sick->SetActive(false);
  cure::GiveSheetSprites(Child(Object(), 1), bubbleSprites);
  // A plant worth no points shows no floating zero.
  if (pointToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointToAdd), transform().Position(), kit::kRewardWhite);
}

}  // namespace fen::game
