#include "game/story/Rabbit.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SceneRules.h"
#include "game/kit/ActorKit.h"
#include "game/story/WolfGivingThreat.h"

namespace fen::game {

Ref<Rabbit> Rabbit::Instance;

FEN_REGISTER(Rabbit) {
  t.Static("Instance", &Rabbit::Instance);
  t.Field("dialogueBubble", &Rabbit::dialogueBubble);
  t.Field("animator", &Rabbit::animator);
  t.Field("audioSource", &Rabbit::audioSource);
  t.Field("bunnyThanksAudio", &Rabbit::bunnyThanksAudio);
  t.Field("thanked", &Rabbit::thanked);
  t.Op("ThankYou", &Rabbit::ThankYou);
  t.StaticReset(&Rabbit::ResetStatics);
}

void Rabbit::ResetStatics() {
  Instance = nullptr;
}

void Rabbit::Awake() {
  Instance = this;
}

void Rabbit::Start() {
  animator = Object()->GetComponent<Animator>();
  audioSource = Object()->GetComponent<AudioSource>();
  if (audioSource)
    audioSource->loop = false;
  else
    Log::Error("Rabbit on " + Object()->Path() + ": no AudioSource; the bunny cannot thank");
}

// A disabled audio source is the bunny's "already thanked" mark: it is switched off when the
// thanks end, and a scene may start it off to keep the bunny silent.
bool Rabbit::CanThank() const {
  if (thanked || !audioSource || !audioSource->Enabled()) return false;
  return !(animator && animator->GetBool("Thank"));
}

void Rabbit::ThankYou() {
  if (!CanThank()) return;
  audioSource->SetEnabled(true);
  if (bunnyThanksAudio) audioSource->PlayOneShot(bunnyThanksAudio);
  if (animator) animator->SetBool("Thank", true);
  thanked = true;
  kit::SetShown(dialogueBubble, true);
}

void Rabbit::Update() {
  bool speaking = audioSource && audioSource->IsPlaying();
  if (thanked && !speaking) EndThanks();
}

void Rabbit::EndThanks() {
  if (animator) {
    animator->SetBool("Thank", false);
    animator->SetEnabled(false);
  }
  thanked = false;
  kit::SetShown(dialogueBubble, false);
  if (audioSource) audioSource->SetEnabled(false);
  // Only the park level has the wolf waiting behind the bunny.
  if (SceneRules::BunnyThanksCallTheWolf()) SendTheWolf();
}

void Rabbit::SendTheWolf() const {
  if (WolfGivingThreat* wolf = WolfGivingThreat::instance) {
    wolf->Walking();
    return;
  }
  // Without the wolf nothing finishes the level: a set-up error of the scene.
  Log::Error("Rabbit on " + Object()->Path() + ": no WolfGivingThreat in " + SceneRules::Name() +
             "; the level cannot finish");
}

}  // namespace fen::game
