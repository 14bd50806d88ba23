/*
 * Switches one shared audio source between two clips on request, so starting one clip replaces the
 * other.
 */
#include "game/story/wolf/LoopHowlingSoundANim.h"

#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(LoopHowlingSoundANim) {
  t.Field("mysource", &LoopHowlingSoundANim::mysource);
  t.Field("talkingClip", &LoopHowlingSoundANim::talkingClip);
  t.Field("HowlClip", &LoopHowlingSoundANim::HowlClip);
  t.Op("PlayHowlSound", &LoopHowlingSoundANim::PlayHowlSound);
  t.Op("PlayHowAmIDoing", &LoopHowlingSoundANim::PlayHowAmIDoing);
}

void LoopHowlingSoundANim::Start() {
  if (mysource) mysource->SetEnabled(false);
}

void LoopHowlingSoundANim::PlayHowlSound() {
  if (!mysource) return;
  mysource->SetEnabled(true);
  mysource->clip = talkingClip;
  mysource->Play();
}

// Unlike PlayHowlSound, this does not enable the source that Start turned off, so it relies on
// PlayHowlSound having run first.
void LoopHowlingSoundANim::PlayHowAmIDoing() {
  if (!mysource) return;
  mysource->clip = HowlClip;
  mysource->Play();
}

}  // namespace fen::game
