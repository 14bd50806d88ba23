/*
 * Handles litter that a hero bullet or a stomp can collect. Start draws one index and shows that
 * sprite; OnTriggerEnter2D tells the two kinds of touch apart, and both end in Collect followed by
 * ShowPoints. Collect turns the collider off but leaves the object active, so the collected look
 * stays visible while CanBeCollected refuses later touches.
 */
#include "game/pickups/ToxicWaste.h"

#include "engine/base/Log.h"
#include "engine/components/AudioEngine.h"
#include "engine/components/Collider2D.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(ToxicWaste) {
  t.Field("stableState", &ToxicWaste::stableState);
  t.Field("destroyedState", &ToxicWaste::destroyedState);
  t.Field("coinToAdd", &ToxicWaste::coinToAdd);
  t.Field("pointToAdd", &ToxicWaste::pointToAdd);
  t.Field("Effect", &ToxicWaste::Effect);
  t.Field("r", &ToxicWaste::r);
}

namespace {
// Compared as a whole with the toucher's name, so renaming the bullet prefab would stop bullets
// from collecting litter.
constexpr const char* kHeroBullet = "P Bullet(Clone)";
constexpr int kFullPower = 2;
}  // namespace

void ToxicWaste::Start() {
  r = Random::Range(0, int(stableState.size()));
  ShowLook(stableState);
}

void ToxicWaste::ShowLook(const std::vector<std::string>& looks) {
  auto* sprite = Object()->GetComponent<SpriteRenderer>();
  // The test lets the two lists differ in length: if destroyedState has no entry r, the old sprite
  // stays.
  if (sprite && r >= 0 && r < int(looks.size())) sprite->SetSprite(looks[r]);
}

// Collected litter has its collider off. A touch already under way in the same physics pass
// still arrives, so the flag is checked here as well.
bool ToxicWaste::CanBeCollected() const {
  // Without a collider component only the active state counts.
  auto* col = Object()->GetComponent<Collider2D>();
  return Object()->ActiveInHierarchy() && (!col || col->Enabled());
}

void ToxicWaste::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !CanBeCollected()) return;
  GameObject& toucher = *other->Object();
  if (toucher.name == kHeroBullet) {
    Log::Info("Collided Object Name  " + toucher.name);
    Destroy(&toucher);
    Collect();
    ShowPoints();
    return;
  }
  GameManager* gm = GameManager::Instance;
  // A stomp needs at least 2 powers; a bullet needs none.
  if (!toucher.CompareTag("Player") || !gm || gm->powers < kFullPower) return;
  Rigidbody2D* body = other->AttachedRigidbody();
  Log::Info("Player collided with sign at super power Velocity y is " +
            kit::FormatNumber(body ? body->Velocity().y : 0.0f));
  if (!IsStomp(toucher)) return;
  // IsStomp has just returned true, so the Player component is there.
  Log::Info("Collided Object Name  " +
            kit::FormatNumber(toucher.GetComponent<Player>()->velocity.y));
  Collect();
  ShowPoints();
}

// Falling, and above the litter.
bool ToxicWaste::IsStomp(GameObject& toucher) const {
  Player* hero = toucher.GetComponent<Player>();
  // Both comparisons are strict: a hero with no vertical speed, or level with the litter, does not
  // collect it.
  return hero && hero->velocity.y < 0 &&
         toucher.transform().Position().y > transform().Position().y;
}

void ToxicWaste::Collect() {
  if (GameManager* gm = GameManager::Instance) {
    gm->AddPoint(coinToAdd);
    gm->trashCount += 1;
  }
  if (auto* col = Object()->GetComponent<Collider2D>()) col->SetEnabled(false);
  ShowLook(destroyedState);
  kit::PlaySfx(Resources::LoadAudioClip("Knock"), 0.5f);
  // Only the first child is switched on; litter without children skips this.
  if (transform().ChildCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
  kit::SpawnIfSet(Effect, transform().Position(), transform().Rotation());
}

void ToxicWaste::ShowPoints() {
  if (pointToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointToAdd), transform().Position(), Color::White());
}

}  // namespace fen::game
