/*
 * Plays the audio source found on its own object at each entry, without looking at who entered.
 */
#include "game/story/props/SoundTriger.h"

#include "engine/components/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(SoundTriger) {}

void SoundTriger::OnTriggerEnter2D(Collider2D* /*other*/) {
  if (auto* source = Object()->GetComponent<AudioSource>()) source->Play();
}

}  // namespace fen::game
