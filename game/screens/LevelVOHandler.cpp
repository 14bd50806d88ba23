/*
 * Plays voice clips through the audio source on its own object, with the static instance set in
 * Awake as the way in for speakers. Whether the channel is free and whether a remark may still be
 * repeated are separate checks, and neither play method asks CanIPlayVO.
 */
#include "game/screens/LevelVOHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

Ref<LevelVOHandler> LevelVOHandler::instance;

FEN_REGISTER(LevelVOHandler) {
  t.Static("instance", &LevelVOHandler::instance);
  t.Field("voAudioSource", &LevelVOHandler::voAudioSource);
  t.Field("goblinVOCount", &LevelVOHandler::goblinVOCount);
  t.Field("cornVOCount", &LevelVOHandler::cornVOCount);
  t.Field("lettuceVOCount", &LevelVOHandler::lettuceVOCount);
  t.Field("spiderVOCount", &LevelVOHandler::spiderVOCount);
  t.StaticReset(&LevelVOHandler::ResetStatics);
}

namespace {
constexpr int kMaxPlaysOfARemark = 2;
}

void LevelVOHandler::ResetStatics() {
  instance = nullptr;
}

void LevelVOHandler::Awake() {
  instance = this;
}

void LevelVOHandler::Start() {
  // Replaces whatever source the field held, with null if the object has none.
  voAudioSource = Object()->GetComponent<AudioSource>();
}

// Without a source the channel counts as free, and PlayTHisVoiceOver then drops the clip silently.
bool LevelVOHandler::CanIPlayVO() const {
  return !voAudioSource || !voAudioSource->IsPlaying();
}

void LevelVOHandler::PlayTHisVoiceOver(const Clip& clip) {
  if (voAudioSource && clip) voAudioSource->PlayOneShot(clip);
}

void LevelVOHandler::PlayLimitedVoiceOver(const Clip& clip, int voCount) {
  // The count arrives already raised, so 1 and 2 play and 3 stays silent.
  if (voCount <= kMaxPlaysOfARemark) PlayTHisVoiceOver(clip);
}

}  // namespace fen::game
