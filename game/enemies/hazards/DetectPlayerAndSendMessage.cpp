#include "game/enemies/hazards/DetectPlayerAndSendMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(DetectPlayerAndSendMessage) {
  t.Field("detectSound", &DetectPlayerAndSendMessage::detectSound);
  t.Field("detectSoundVolume", &DetectPlayerAndSendMessage::detectSoundVolume);
  t.Field("Targets", &DetectPlayerAndSendMessage::Targets);
  t.Field("message", &DetectPlayerAndSendMessage::message);
}

void DetectPlayerAndSendMessage::OnTriggerEnter2D(Collider2D* other) {
  // A second hero collider in the same physics pass finds the trigger already spent.
  if (!Object()->ActiveInHierarchy() || !kit::HeroOf(other)) return;
  if (Targets.empty()) return;
  // The receivers may switch things on and off: only weak references cross the calls. A
  // target without the operation is logged by the message itself.
  std::vector<Ref<GameObject>> targets = Targets;
  for (const Ref<GameObject>& target : targets)
    if (GameObject* o = target.Get()) o->SendMessage(message);
  kit::PlaySfx(detectSound, detectSoundVolume);
  Object()->SetActive(false);
}

}  // namespace fen::game
