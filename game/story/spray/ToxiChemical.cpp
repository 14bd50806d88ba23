/*
 * Switches a puddle to its clean state in a single call: sprite, collider, spray object and smile
 * change at once, while the particles are destroyed a little later.
 */
#include "game/story/spray/ToxiChemical.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(ToxiChemical) {
  t.Field("sr", &ToxiChemical::sr);
  t.Field("toxic", &ToxiChemical::toxic);
  t.Field("water", &ToxiChemical::water);
  t.Field("boxCollider", &ToxiChemical::boxCollider);
  t.Field("particles", &ToxiChemical::particles);
  t.Field("smile", &ToxiChemical::smile);
  t.Field("spray", &ToxiChemical::spray);
  t.Op("ChangetoNormalWater", &ToxiChemical::ChangetoNormalWater);
}

namespace {
// The heal particles sparkle a moment over the clean water.
constexpr float kParticlesLinger = 0.4f;
}  // namespace

void ToxiChemical::ChangetoNormalWater() {
  // With an empty `water` name the old sprite stays, but the rest of the change still happens.
  if (sr && !water.empty()) sr->SetSprite(water);
  if (boxCollider) boxCollider->SetEnabled(false);
  if (spray) spray->SetActive(false);
  if (smile) smile->SetActive(true);
  if (particles) Destroy(particles.Get(), kParticlesLinger);
}

}  // namespace fen::game
