// The effects the cures share: heal particles attached to a target, a particle sheet given new
// sprites, and a voice line on the level's voice channel when it is free.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace fen::game::cure {

// A copy of the game manager's heal particles, as a child of `target` at its position, playing;
// stored in `slot`. Nothing without a game manager or its template.
void AttachHealParticles(GameObject& target, Ref<GameObject>& slot);
// Restarts or stops the particle system on `particles`, when it is set.
void PlayParticles(const Ref<GameObject>& particles);
void StopParticles(const Ref<GameObject>& particles);
// Stops the particles and removes their object; the slot reads empty from then on.
void RemoveParticles(Ref<GameObject>& slot);
// Entry i of the sheet of the particle system on `obj` becomes sprites[i].
void GiveSheetSprites(GameObject* obj, const std::vector<std::string>& sprites);
// True when the voice channel was free and the line now plays on it.
bool SpeakIfFree(const std::shared_ptr<const AudioClip>& line);
// True while something plays on the level's voice channel.
bool VoiceBusy();
// The effect template `prefab` of the game manager copied at `position`, removed after `life`
// seconds when `life` is positive.
void SpawnEffect(const Ref<GameObject>& prefab, Vec3 position, float life = 0);

}  // namespace fen::game::cure
