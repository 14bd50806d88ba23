/*
 * Holds the helpers through which the spray and its targets show a cure. Templates come from the
 * game manager and voice lines go to the level's voice handler; when either is absent, the helpers
 * quietly do nothing. Heal particles live in a slot owned by the target: attaching fills it,
 * removing empties it.
 */
#include "game/story/spray/CureEffects.h"

#include "engine/components/ParticleSystem.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/GameManager.h"
#include "game/screens/LevelVOHandler.h"

namespace fen::game::cure {

void AttachHealParticles(GameObject& target, Ref<GameObject>& slot) {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->healParticles) return;
  GameObject* copy = Instantiate(gm->healParticles.Get());
  if (!copy) return;
  // The scene may park its effect objects switched off; a copy put to use is on.
  copy->SetActive(true);
  slot = copy;
  copy->transform().SetParent(&target.transform());
  // Placed after parenting, so the copy sits on the target wherever the template stood.
  copy->transform().SetPosition(target.transform().Position());
  PlayParticles(slot);
}

void PlayParticles(const Ref<GameObject>& particles) {
  if (!particles) return;
  if (auto* ps = particles->GetComponent<ParticleSystem>()) ps->Play();
}

void StopParticles(const Ref<GameObject>& particles) {
  if (!particles) return;
  if (auto* ps = particles->GetComponent<ParticleSystem>()) ps->Stop();
}

void RemoveParticles(Ref<GameObject>& slot) {
  if (!slot) return;
  StopParticles(slot);
  Destroy(slot.Get());
  // Emptied at once, so a second removal does nothing and no caller reaches the removed object.
  slot = nullptr;
}

void GiveSheetSprites(GameObject* obj, const std::vector<std::string>& sprites) {
  if (!obj) return;
  auto* ps = obj->GetComponent<ParticleSystem>();
  if (!ps) return;
  // The sheet grows when needed but never shrinks: two new sprites on a sheet of four replace
  // entries 0 and 1 and leave 2 and 3.
  if (ps->sprites.size() < sprites.size()) ps->sprites.resize(sprites.size());
  for (size_t i = 0; i < sprites.size(); ++i) ps->sprites[i] = sprites[i];
}

bool VoiceBusy() {
  // Without a handler the channel counts as not busy, so callers waiting for silence are not held
  // up; SpeakIfFree still returns false then.
  return LevelVOHandler::instance && !LevelVOHandler::instance->CanIPlayVO();
}

bool SpeakIfFree(const std::shared_ptr<const AudioClip>& line) {
  LevelVOHandler* vo = LevelVOHandler::instance;
  if (!vo || !vo->CanIPlayVO() || !line) return false;
  vo->PlayTHisVoiceOver(line);
  return true;
}

void SpawnEffect(const Ref<GameObject>& prefab, Vec3 position, float life) {
  if (!prefab) return;
  GameObject* copy = Instantiate(prefab.Get(), position, 0);
  if (!copy) return;
  copy->SetActive(true);
  // A life of zero, the default, leaves the copy's removal to others.
  if (life > 0) Destroy(copy, life);
}

}  // namespace fen::game::cure
