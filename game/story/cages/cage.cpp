/*
 * Takes a cage from the shot that breaks it to the reward for freeing its animals. The trigger
 * handler switches the collider off, drops the animals at once and schedules the blinking. The
 * Blink coroutine ends in Vanish, which hides the sprite, shows the hearts and books the task and
 * the points.
 */
#include "game/story/cages/cage.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(cage) {
  t.Field("animator", &cage::animator);
  t.Field("cagedAnimals", &cage::cagedAnimals);
  t.Field("afterPositionY", &cage::afterPositionY);
  t.Field("blinkCount", &cage::blinkCount);
  t.Field("heartPart", &cage::heartPart);
  t.Op("SpreadHeart", &cage::SpreadHeart);
}

namespace {
// Bullets are recognised by this exact object name, so renaming the bullet object would leave
// cages unbreakable.
constexpr const char* kHeroBullet = "P Bullet(Clone)";
constexpr float kBlinkAfter = 0.5f;
constexpr float kBlinkHalf = 0.1f;
constexpr int kBlinks = 5;
constexpr int kFreedPoints = 500;
constexpr Color kFaded{1, 1, 1, 0.5f};
}  // namespace

void cage::Start() {
  animator = Object()->GetComponent<Animator>();
  if (afterPositionY.size() < cagedAnimals.size())
    Log::Error("cage on " + Object()->Path() +
               ": fewer afterPositionY than cagedAnimals; the others stay where they are");
}

void cage::OnTriggerEnter2D(Collider2D* other) {
  GameObject* bullet = other ? other->Object() : nullptr;
  auto* own = Object()->GetComponent<Collider2D>();
  // Broken once: a second shot, also one of the same physics pass, finds the collider off.
  if (!bullet || bullet->name != kHeroBullet || (own && !own->Enabled())) return;
  if (own) own->SetEnabled(false);
  Destroy(bullet);
  if (animator) animator->SetBool("break", true);
  DropAnimals();
  HelperFunctions::Invoke(
      this, [this] { StartCoroutine(Blink()); }, kBlinkAfter);
}

void cage::DropAnimals() {
  // Animals and heights are paired by index and the shorter list ends the loop: with three animals
  // and two heights, the third stays where it is.
  for (size_t i = 0; i < cagedAnimals.size() && i < afterPositionY.size(); ++i) {
    if (!cagedAnimals[i]) continue;
    Transform& t = cagedAnimals[i]->transform();
    Vec3 at = t.Position();
    t.SetPosition({at.x, afterPositionY[i], at.z});
  }
}

// Counts up in the registered field blinkCount. From 0 it makes five blinks of 0.2 seconds each,
// so the cage vanishes about 1.5 seconds after the shot, the 0.5 second delay included. The test
// comes after the blink, so a count that starts at 5 or more still gives one.
Routine cage::Blink() {
  auto* look = Object()->GetComponent<SpriteRenderer>();
  do {
    blinkCount += 1;
    if (look) look->color = kFaded;
    co_await WaitSeconds(kBlinkHalf);
    if (look) look->color = Color::White();
    co_await WaitSeconds(kBlinkHalf);
  } while (blinkCount < kBlinks);
  Vanish();
}

void cage::Vanish() {
  if (auto* look = Object()->GetComponent<SpriteRenderer>()) look->SetEnabled(false);
  SpreadHeart();
  if (GameManager* gm = GameManager::Instance) {
    gm->trashCount += 1;
    gm->AddPoint(kFreedPoints);
  }
  kit::ShowFloatingText("+" + std::to_string(kFreedPoints), transform().Position(),
                        kit::kPointsYellow);
}

void cage::SpreadHeart() {
  if (!heartPart) {
    Log::Info("Is null");
    return;
  }
  heartPart->SetActive(true);
  if (auto* hearts = heartPart->GetComponent<ParticleSystem>()) hearts->Play();
  Log::Info("Not null Open HEart");
}

}  // namespace fen::game
