/*
 * Remembers the start position, and on a hit of whatever damage leaves an effect and a sound and
 * switches the object off. The object is kept, so a respawn can bring it back.
 */
#include "game/enemies/hazards/FishAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"

namespace fen::game {

FEN_REGISTER(FishAI) {
  t.Field("DestroyEffect", &FishAI::DestroyEffect);
  t.Field("deadSound", &FishAI::deadSound);
  t.Field("deadSoundVolume", &FishAI::deadSoundVolume);
  t.Field("_oldPosition", &FishAI::_oldPosition);
}

void FishAI::Start() {
  _oldPosition = transform().Position();
}

void FishAI::TakeDamage(float, Vec2, GameObject*) {
  kit::SpawnIfSet(DestroyEffect, transform().Position(), transform().Rotation());
  kit::PlaySfx(deadSound, deadSoundVolume);
  Object()->SetActive(false);
}

void FishAI::OnPlayerRespawnInThisCheckPoint(CheckPoint*, Player*) {
  // Moved before it is switched on, so it does not reappear where it was killed.
  transform().SetPosition(_oldPosition);
  Object()->SetActive(true);
}

}  // namespace fen::game
