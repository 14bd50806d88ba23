/*
 * Swaps two objects on the hero's first touch, switching ShowImage on and HideImage off, and plays
 * the impact sound if both clip and source exist.
 */
#include "game/story/props/ChangeImageOnColllider.h"

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(ChangeImageOnColllider) {
  t.Field("ShowImage", &ChangeImageOnColllider::ShowImage);
  t.Field("HideImage", &ChangeImageOnColllider::HideImage);
  t.Field("hasTrue", &ChangeImageOnColllider::hasTrue);
  t.Field("impact", &ChangeImageOnColllider::impact);
  t.Field("audioSource", &ChangeImageOnColllider::audioSource);
}

namespace {
constexpr float kImpactVolume = 0.7f;
}  // namespace

void ChangeImageOnColllider::Start() {
  // ShowImage is not touched here, so it has to be inactive in the scene for the swap to be
  // visible.
  if (HideImage) HideImage->SetActive(true);
  audioSource = Object()->GetComponent<AudioSource>();
}

void ChangeImageOnColllider::OnTriggerEnter2D(Collider2D* other) {
  if (hasTrue || !other || !other->Object()->CompareTag("Player")) return;
  hasTrue = true;
  if (ShowImage) ShowImage->SetActive(true);
  if (HideImage) HideImage->SetActive(false);
  if (impact && audioSource) audioSource->PlayOneShot(impact, kImpactVolume);
}

}  // namespace fen::game
