#include "game/story/litter/LitterPoint.h"

#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/story/litter/LitterController.h"

namespace fen::game {

FEN_REGISTER(LitterPoint) {}

void LitterPoint::OnTriggerEnter2D(Collider2D* other) {
  auto* box = Object()->GetComponent<BoxCollider2D>();
  // A second hero collider in the same physics pass finds the trigger used up.
  if ((box && !box->Enabled()) || !kit::HeroOf(other)) return;
  if (LitterController* litter = LitterController::instance)
    litter->isLittering = true;
  else
    Log::Error("LitterPoint on " + Object()->Path() + ": no LitterController in the scene");
  if (box) box->SetEnabled(false);
}

}  // namespace fen::game
