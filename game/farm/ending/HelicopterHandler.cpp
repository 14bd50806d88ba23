#include "game/farm/ending/HelicopterHandler.h"

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/ending/Helicopter.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(HelicopterHandler) {
  t.Field("heliPrefab", &HelicopterHandler::heliPrefab);
}

namespace {
constexpr float kFirstLaunch = 5;
constexpr float kSecondLaunch = 15;  // after the first
constexpr float kThirdLaunch = 25;   // after the second
}  // namespace

void HelicopterHandler::Start() {
  StartCoroutine(LaunchAll());
}

Routine HelicopterHandler::LaunchAll() {
  co_await WaitSeconds(kFirstLaunch);
  Launch();
  co_await WaitSeconds(kSecondLaunch);
  Launch();
  co_await WaitSeconds(kThirdLaunch);
  Launch();
}

// One shot brings a launched helicopter down, whatever its template says. The template may
// carry the helicopter on its root or below it, beside the marks it flies between.
void HelicopterHandler::Launch() {
  GameObject* copy = kit::SpawnIfSet(heliPrefab, transform().Position());
  auto* heli = copy ? copy->GetComponentInChildren<Helicopter>() : nullptr;
  if (!heli) return;
  if (auto* collider = heli->Object()->GetComponent<Collider2D>()) collider->SetEnabled(true);
  heli->health = 1;
}

}  // namespace fen::game
