#include "game/story/litter/TrashCanCheckPoint.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"
#include "game/screens/MenuManager.h"

namespace fen::game {

FEN_REGISTER(TrashCanCheckPoint) {}

namespace {
constexpr float kPushBack = 1;  // the hero is put this far before the barrier
}

void TrashCanCheckPoint::OnTriggerEnter2D(Collider2D* other) {
  // An opened barrier may still hear a second hero collider of the same physics pass.
  Player* hero = kit::HeroOf(other);
  if (!hero || !Object()->ActiveInHierarchy()) return;
  GameManager* gm = GameManager::Instance;
  if (!gm) {
    Log::Error("TrashCanCheckPoint on " + Object()->Path() + ": no GameManager to count tasks");
    return;
  }
  if (gm->trashCount >= gm->trashToCollect) {
    Object()->SetActive(false);
    return;
  }
  if (MenuManager* menu = MenuManager::Instance; menu && menu->trashPanel)
    menu->trashPanel->SetActive(true);
  else
    Log::Error("TrashCanCheckPoint on " + Object()->Path() + ": no trashPanel to show");
  Transform& t = hero->transform();
  Vec3 at = t.Position();
  t.SetPosition({transform().Position().x - kPushBack, at.y, at.z});
}

}  // namespace fen::game
