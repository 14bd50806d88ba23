/*
 * Gives animation events their sounds, with both voice clips held back unless the hero exists and
 * is playing.
 */
#include "game/story/wolf/howlsound.h"

#include "engine/components/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(howlsound) {
  t.Field("howlSound", &howlsound::howlSound);
  t.Field("myNoseSound", &howlsound::myNoseSound);
  t.Field("howl", &howlsound::howl);
  t.Op("playhowlSound", &howlsound::playhowlSound);
  t.Op("stophowlSound", &howlsound::stophowlSound);
  t.Op("playOhMyNoseSound", &howlsound::playOhMyNoseSound);
}

namespace {
bool HeroInPlay() {
  Player* hero = kit::Hero();
  return hero && hero->isPlaying;
}
}  // namespace

// The howl animation loops twice per howl, so only every second call sounds.
void howlsound::playhowlSound() {
  if (!HeroInPlay()) return;
  // `howl` starts false, so the first call only raises it, the second sounds and lowers it, and
  // the fourth sounds again. Calls made while the hero is not playing return earlier and leave the
  // count as it was.
  if (howl) {
    kit::PlaySfx(howlSound);
    howl = false;
  } else {
    howl = true;
  }
}

// Stops whatever `soundFx` is playing, whether or not the hero is in play.
void howlsound::stophowlSound() {
  if (SoundManager* sm = SoundManager::Instance)
    if (sm->soundFx) sm->soundFx->Stop();
}

void howlsound::playOhMyNoseSound() {
  if (HeroInPlay()) kit::PlaySfx(myNoseSound);
}

}  // namespace fen::game
