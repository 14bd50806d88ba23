/*
 * Plays the wolf's scene as a small state machine stepped once a frame by Update. Walking sets
 * isWalking, the walk runs until NearTheBunny holds, and Talking then swaps that flag for
 * isTalking and starts the sound. When the sound is over the bubble goes, the game manager is
 * asked to finish the level and Idle clears the animation. The static instance set in Awake is how
 * the bunny finds the wolf to start it.
 */
#include "game/story/WolfGivingThreat.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"
#include "game/story/Rabbit.h"

namespace fen::game {

Ref<WolfGivingThreat> WolfGivingThreat::instance;

FEN_REGISTER(WolfGivingThreat) {
  t.Static("instance", &WolfGivingThreat::instance);
  t.Field("isWalking", &WolfGivingThreat::isWalking);
  t.Field("isTalking", &WolfGivingThreat::isTalking);
  t.Field("isIdle", &WolfGivingThreat::isIdle);
  t.Field("animator", &WolfGivingThreat::animator);
  t.Field("audioSource", &WolfGivingThreat::audioSource);
  t.Field("wolfThreatAudio", &WolfGivingThreat::wolfThreatAudio);
  t.Field("wolfBubble", &WolfGivingThreat::wolfBubble);
  t.Op("Walking", &WolfGivingThreat::Walking);
  t.Op("Talking", &WolfGivingThreat::Talking);
  t.Op("Idle", &WolfGivingThreat::Idle);
  t.Op("WalkUpToRabbit", &WolfGivingThreat::WalkUpToRabbit);
  t.StaticReset(&WolfGivingThreat::ResetStatics);
}

namespace {
constexpr float kWalkSpeed = 3;     // units per second, towards negative x
constexpr float kStopDistance = 1;  // how far right of the bunny the wolf stops

}  // namespace

void WolfGivingThreat::ResetStatics() {
  instance = nullptr;
}

void WolfGivingThreat::Awake() {
  instance = this;
}

void WolfGivingThreat::Start() {
  // Both references are looked up on the wolf's own object, replacing whatever the fields held
  // before.
  animator = Object()->GetComponent<Animator>();
  audioSource = Object()->GetComponent<AudioSource>();
  if (!audioSource)
    Log::Error("WolfGivingThreat on " + Object()->Path() +
               ": no AudioSource; the threat will be silent");
}

void WolfGivingThreat::Update() {
  WalkUpToRabbit();
}

void WolfGivingThreat::Walking() {
  isWalking = true;
  if (animator) animator->SetBool("walk", true);
}

// A wolf with no bunny left to walk to threatens where it stands, so the level still ends.
bool WolfGivingThreat::NearTheBunny() const {
  Rabbit* bunny = Rabbit::Instance;
  // The difference is signed, so a wolf already left of the bunny counts as near too. With the
  // bunny at x = 10 the wolf stops at 11 or just below.
  return !bunny || transform().Position().x - bunny->transform().Position().x <= kStopDistance;
}

void WolfGivingThreat::WalkUpToRabbit() {
  // The two blocks are not exclusive: Talking may set isTalking in this same call. Without an
  // audio source Speaking is false at once, and the threat starts and ends in one frame.
  if (isWalking) {
    if (NearTheBunny())
      Talking();
    else
      transform().Translate(Vec3(-kWalkSpeed * Time::DeltaTime(), 0, 0));
  }
  if (isTalking && !Speaking()) {
    kit::SetShown(wolfBubble, false);
    FinishTheLevel();
    Idle();
  }
}

// Clearing isWalking here makes the walk call this just once, so the sound is not started again on
// each frame.
void WolfGivingThreat::Talking() {
  kit::SetShown(wolfBubble, true);
  if (animator) {
    animator->SetBool("walk", false);
    // The threat plays on the "sorry" animation.
    animator->SetBool("sorry", true);
  }
  if (audioSource && wolfThreatAudio) audioSource->PlayOneShot(wolfThreatAudio);
  isWalking = false;
  isTalking = true;
}

// A missing audio source counts as silence, which lets the level finish without a voice.
bool WolfGivingThreat::Speaking() const {
  return audioSource && audioSource->IsPlaying();
}

// Runs every frame after the threat; the finished state keeps it to one finish.
void WolfGivingThreat::FinishTheLevel() {
  GameManager* gm = GameManager::Instance;
  // An inactive game manager is not asked to finish; as isTalking stays set, the question comes up
  // again next frame.
  if (gm && gm->Object()->ActiveInHierarchy() && gm->State != GameState::Finish) gm->GameFinish();
}

// Sets isIdle and leaves isTalking as it is, so the silent branch of WalkUpToRabbit keeps running.
void WolfGivingThreat::Idle() {
  isIdle = true;
  if (animator) {
    animator->SetBool("walk", false);
    animator->SetBool("sorry", false);
  }
}

}  // namespace fen::game
