/*
 * Runs a timed sequence as one coroutine, begun in Start: each clip's own length sets how long its
 * step lasts, and the object then switches itself off. With a talk of 2 seconds and a howl of 3,
 * the handover comes after about 5.01 seconds.
 */
#include "game/story/wolf/SoundAndAnimationPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(SoundAndAnimationPlay) {
  t.Field("DogAnimator", &SoundAndAnimationPlay::DogAnimator);
  t.Field("mysource", &SoundAndAnimationPlay::mysource);
  t.Field("talingClip", &SoundAndAnimationPlay::talingClip);
  t.Field("HowlClip", &SoundAndAnimationPlay::HowlClip);
  t.Field("activeObect", &SoundAndAnimationPlay::activeObect);
}

namespace {
// A missing clip takes no time.
float LengthOf(const std::shared_ptr<const AudioClip>& clip) {
  return clip ? float(clip->length) : 0.f;
}
}  // namespace

void SoundAndAnimationPlay::Start() {
  StartCoroutine(TalkThenHowl());
}

void SoundAndAnimationPlay::PlayClip(const std::shared_ptr<const AudioClip>& clip) {
  // Without a source the clips are silent, but the waits still follow their lengths.
  if (!mysource) return;
  mysource->clip = clip;
  mysource->Play();
}

void SoundAndAnimationPlay::SetDogEnabled(bool enabled) {
  if (DogAnimator) DogAnimator->SetEnabled(enabled);
}

Routine SoundAndAnimationPlay::TalkThenHowl() {
  co_await WaitSeconds(0.01f);

  PlayClip(talingClip);
  SetDogEnabled(true);
  co_await WaitSeconds(LengthOf(talingClip));

  if (mysource) mysource->Stop();
  SetDogEnabled(true);
  if (DogAnimator) DogAnimator->Play("howlAnim");
  PlayClip(HowlClip);
  co_await WaitSeconds(LengthOf(HowlClip));

  SetDogEnabled(false);
  // No wait may come between this and the next line: the coroutine belongs to the object being
  // switched off, and the next object must still be activated.
  Object()->SetActive(false);
  if (activeObect) activeObect->SetActive(true);
}

}  // namespace fen::game
