/*
 * Plays the trapped-wolf scene as a script driven from Update: the walk, the hero's line, the
 * wolf's apology, then the scene change. Until `loaded` is set, each frame past the stop point
 * calls FennickTalks and then BunnyScene, and the flags decide which of them has something to do.
 * FennickTalks starts the line once and, when the sound is over, schedules IamSorry; the `isSorry`
 * set there lets BunnyScene act once the apology has been heard. Both lines share one AudioSource,
 * so Speaking covers either.
 */
#include "game/story/wolf/HeroTrapsWolf.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(HeroTrapsWolf) {
  t.Field("anim", &HeroTrapsWolf::anim);
  t.Field("wolfAnim", &HeroTrapsWolf::wolfAnim);
  t.Field("wolf", &HeroTrapsWolf::wolf);
  t.Field("isSorry", &HeroTrapsWolf::isSorry);
  t.Field("bunnyCalled", &HeroTrapsWolf::bunnyCalled);
  t.Field("fennickTalking", &HeroTrapsWolf::fennickTalking);
  t.Field("loaded", &HeroTrapsWolf::loaded);
  t.Field("iamSorryClip", &HeroTrapsWolf::iamSorryClip);
  t.Field("fennickAudio", &HeroTrapsWolf::fennickAudio);
  t.Field("audioSource", &HeroTrapsWolf::audioSource);
  t.Field("sorryBubble", &HeroTrapsWolf::sorryBubble);
  t.Field("fennickBubble", &HeroTrapsWolf::fennickBubble);
  t.Op("FennickTalks", &HeroTrapsWolf::FennickTalks);
  t.Op("IamSorry", &HeroTrapsWolf::IamSorry);
  t.Op("BunnyScene", &HeroTrapsWolf::BunnyScene);
}

namespace {
constexpr float kStopX = 3;          // the hero speaks from here
constexpr float kWalkSpeed = 3;      // units per second, to the right
constexpr float kSorryDelay = 0.5f;  // the wolf answers this long after the hero's line
constexpr float kSceneStep = 1;      // each of the two steps towards the bunny's scene
constexpr const char* kNextScene = "BunnyScene";

void SetActive(const Ref<GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}
}  // namespace

void HeroTrapsWolf::Start() {
  anim = Object()->GetComponent<Animator>();
  if (wolf) wolfAnim = wolf->GetComponent<Animator>();
  audioSource = Object()->GetComponent<AudioSource>();
  if (!audioSource)
    Log::Error("HeroTrapsWolf on " + Object()->Path() +
               ": no AudioSource; the lines are silent and follow at once");
  SetActive(sorryBubble, false);
}

void HeroTrapsWolf::Update() {
  if (loaded) return;
  // The test is strict: at exactly 3 he takes one more step, about 0.05 units at 60 frames per
  // second.
  if (transform().Position().x > kStopX) {
    SetHeroBool("walk", false);
    FennickTalks();
    BunnyScene();
  } else {
    SetHeroBool("walk", true);
    transform().Translate(Vec3(kWalkSpeed * Time::DeltaTime(), 0, 0));
  }
}

void HeroTrapsWolf::SetHeroBool(const char* name, bool v) {
  if (anim) anim->SetBool(name, v);
}

// False without a source, so no step waits for sound then; only the fixed delays space the scene.
bool HeroTrapsWolf::Speaking() const {
  return audioSource && audioSource->IsPlaying();
}

void HeroTrapsWolf::FennickTalks() {
  if (!fennickTalking) {
    SetHeroBool("walk", false);
    SetHeroBool("talk", true);
    if (audioSource && fennickAudio) audioSource->PlayOneShot(fennickAudio);
    fennickTalking = true;
    SetActive(fennickBubble, true);
    SetActive(sorryBubble, false);
  }
  // Asked every frame until the wolf answers; the answer itself happens once.
  if (!isSorry && !Speaking()) {
    SetHeroBool("talk", false);
    // At 60 frames per second about 30 calls queue up in the half second before the first one
    // lands; the check in IamSorry lets a single one through.
    HelperFunctions::Invoke(
        this, [this] { IamSorry(); }, kSorryDelay, true);
  }
}

// Answers still on their way when the scene's script is over are dropped, so a short
// apology is never said twice.
void HeroTrapsWolf::IamSorry() {
  if (isSorry || loaded) return;
  if (wolfAnim) wolfAnim->SetBool("sorry", true);
  SetHeroBool("talk", false);
  SetActive(sorryBubble, true);
  SetActive(fennickBubble, false);
  if (audioSource && iamSorryClip) audioSource->PlayOneShot(iamSorryClip);
  isSorry = true;
}

void HeroTrapsWolf::BunnyScene() {
  // IamSorry raises `isSorry` after starting its clip, so silence here means the apology is over,
  // not that it has yet to begin.
  if (!isSorry || Speaking()) return;
  if (audioSource) audioSource->SetEnabled(false);
  loaded = true;
  if (wolfAnim) wolfAnim->SetBool("sorry", false);
  SetActive(sorryBubble, false);
  HelperFunctions::Invoke(
      this,
      [this] {
        if (bunnyCalled) return;
        bunnyCalled = true;
        HelperFunctions::Invoke(
            this, [] { CallTheBunnyScene(); }, kSceneStep, true);
      },
      kSceneStep, true);
  // With `isSorry` down again, `loaded` alone holds back the IamSorry calls still queued, so it
  // must stay set.
  isSorry = false;
}

void HeroTrapsWolf::CallTheBunnyScene() {
  Log::Info("Bunny Scene is Called");
  SceneManager::LoadScene(kNextScene);
}

}  // namespace fen::game
