/*
 * Passes the hero's entry on to two listeners: it raises fadeinOut on the shared GhostController
 * and, where the scene rules ask for it, tells the sun to look shocked.
 */
#include "game/story/cages/GhostTriggerPoints.h"

#include "engine/base/Log.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SceneRules.h"
#include "game/kit/ActorKit.h"
#include "game/story/cages/GhostController.h"
#include "game/story/cages/ISunFaces.h"

namespace fen::game {

FEN_REGISTER(GhostTriggerPoints) {}

void GhostTriggerPoints::OnTriggerEnter2D(Collider2D* other) {
  auto* box = Object()->GetComponent<BoxCollider2D>();
  // A second hero collider in the same physics pass finds the point used up.
  if ((box && !box->Enabled()) || !kit::HeroOf(other)) return;
  if (GhostController* ghost = GhostController::instance)
    ghost->fadeinOut = true;
  else
    Log::Error("GhostTriggerPoints on " + Object()->Path() + ": no GhostController in the scene");
  // The point is spent even when no controller was found, so a second entry does not repeat the
  // error. The sun is still shocked after this, on the same entry.
  if (box) box->SetEnabled(false);
  if (!SceneRules::GhostScaresTheSun()) return;
  if (ISunFaces* sun = SceneLookup::FindActive<ISunFaces>()) {
    sun->Shocked();
    Log::Info("SHOCKED");
  } else {
    Log::Error("GhostTriggerPoints on " + Object()->Path() + ": no sun in the scene to shock");
  }
}

}  // namespace fen::game
