/*
 * Handles a piece of litter from pick-up to removal. A valid touch or shot leads to Collect, which
 * books the task and points at once, without waiting for the piece to arrive, and raises moveCoin.
 * Update then pulls the piece towards the bin and plays the bin effect until the delayed Destroy
 * removes it.
 */
#include "game/story/litter/moveToTrashBin.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneRules.h"

namespace fen::game {

FEN_REGISTER(moveToTrashBin) {
  t.Field("DustBinEffect", &moveToTrashBin::DustBinEffect);
  t.Field("speed", &moveToTrashBin::speed);
  t.Field("moveCoin", &moveToTrashBin::moveCoin);
  t.Field("target", &moveToTrashBin::target);
  t.Field("addScore", &moveToTrashBin::addScore);
}

namespace {
constexpr const char* kHeroBullet = "P Bullet(Clone)";
constexpr float kGoneAfter = 0.5f;
}  // namespace

void moveToTrashBin::Start() {
  Scene* scene = Scene::Current();
  if (!scene) return;
  // Both lookups replace whatever the registered fields held. A missing bin is logged, while a
  // missing effect is accepted silently.
  target = scene->FindWithTag("Collected");
  GameObject* effect = scene->FindWithTag("binEffect");
  DustBinEffect = effect ? effect->GetComponent<ParticleSystem>() : nullptr;
  if (!target)
    Log::Error("moveToTrashBin on " + Object()->Path() +
               ": no object tagged \"Collected\"; the piece has no bin to fly to");
}

// A collected piece has its collider off; a touch already under way in the same physics
// pass still arrives and must not count it again.
bool moveToTrashBin::Collectable() const {
  auto* col = Object()->GetComponent<Collider2D>();
  return !moveCoin && (!col || col->Enabled());
}

void moveToTrashBin::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->Object()) return;
  GameObject& toucher = *other->Object();
  // The level's rule picks one way of collecting, touch or shot. In a shot level, objects tagged
  // "sign" ignore bullets.
  bool shotLevel = SceneRules::LitterIsShot();
  if (toucher.CompareTag("Player") && !shotLevel && Collectable()) Collect();
  if (toucher.name == kHeroBullet && shotLevel && !Object()->CompareTag("sign") && Collectable()) {
    Log::Info(Object()->name);
    Collect();
  }
}

void moveToTrashBin::Collect() {
  if (GameManager* gm = GameManager::Instance) {
    gm->AddPoint(addScore);
    gm->trashCount += 1;
  }
  if (auto* col = Object()->GetComponent<Collider2D>()) col->SetEnabled(false);
  // Lets Update start the flight, and also makes Collectable refuse a piece that has no collider
  // to switch off.
  moveCoin = true;
  Destroy(Object(), kGoneAfter);
}

void moveToTrashBin::Update() {
  if (!moveCoin) return;
  if (target) {
    // A share of the distance still left, so the piece slows as it nears the bin: at speed 6 and a
    // 0.02 second frame k is 0.12, and a gap of 10 shrinks to 8.8. The upper limit of 1 keeps a
    // long frame from overshooting.
    float k = std::clamp(speed * Time::DeltaTime(), 0.0f, 1.0f);
    Vec3 at = transform().Position(), bin = target->transform().Position();
    transform().SetPosition(at + (bin - at) * k);
  }
  if (DustBinEffect) DustBinEffect->Play();
}

}  // namespace fen::game
