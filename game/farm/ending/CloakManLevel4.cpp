/*
 * Plays the ending as a sequence driven by Update: walk, laugh, message, finish. Nothing happens
 * until StartMoving sets move; after that the laughed, talked and finished_ flags let each later
 * step run once, and delay times the last two. The distance is tested before anything else in each
 * frame.
 */
#include "game/farm/ending/CloakManLevel4.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/ILevelScreens.h"
#include "game/flow/SceneLookup.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

Ref<CloakManLevel4> CloakManLevel4::instance;

FEN_REGISTER(CloakManLevel4) {
  t.Static("instance", &CloakManLevel4::instance);
  t.Field("animator", &CloakManLevel4::animator);
  t.Field("move", &CloakManLevel4::move);
  t.Field("laughed", &CloakManLevel4::laughed);
  t.Field("talked", &CloakManLevel4::talked);
  t.Field("delay", &CloakManLevel4::delay);
  t.Field("audioSource", &CloakManLevel4::audioSource);
  t.Field("laughingClip", &CloakManLevel4::laughingClip);
  t.Field("messageCanvas", &CloakManLevel4::messageCanvas);
  t.Op("StartMoving", &CloakManLevel4::StartMoving);
  t.StaticReset(&CloakManLevel4::ResetStatics);
}

namespace {
constexpr float kStopDistance = 5;  // he walks until he is this close to the hero
constexpr float kWalkSpeed = 5;
constexpr float kTalkAfter = 2;
constexpr float kFinishAfter = 5;
}  // namespace

void CloakManLevel4::ResetStatics() {
  // A static member outlives the objects of a scene, so it is cleared here rather than left to
  // refer to an earlier one.
  instance = nullptr;
}

void CloakManLevel4::Awake() {
  instance = this;
}

void CloakManLevel4::Start() {
  animator = Object()->GetComponent<Animator>();
  audioSource = Object()->GetComponent<AudioSource>();
}

void CloakManLevel4::Update() {
  Player* hero = kit::Hero();
  if (!move || !hero) return;
  // The difference is signed, so a hero level with him or to his right also ends the walk. With
  // the man at x = 20 and the hero standing at 10, he walks 5 units in about one second. If the
  // hero moves off again after the laugh, the walk resumes and delay stands still meanwhile.
  if (transform().Position().x - hero->transform().Position().x > kStopDistance) {
    transform().Translate({-kWalkSpeed * Time::DeltaTime(), 0, 0});
    return;
  }
  if (!laughed) {
    if (animator) animator->SetBool("LHU", true);
    if (audioSource && laughingClip) audioSource->PlayOneShot(laughingClip);
    laughed = true;
    // Leaves before delay is increased, so counting starts on the frame after the laugh.
    return;
  }
  delay += Time::DeltaTime();
  if (delay > kTalkAfter && !talked) {
    if (animator) animator->SetBool("THU", true);
    kit::SetShown(messageCanvas, true);
    talked = true;
  }
  // The finish screen is asked for once, not again each frame after. The level is won through
  // the game manager first: the screen alone would leave the coins, points and progress unstored.
  if (delay > kFinishAfter && !finished_) {
    finished_ = true;
    if (GameManager::Instance) GameManager::Instance->FinishLevel();
    if (auto* screens = SceneLookup::FindActive<ILevelScreens>()) screens->Gamefinish();
    // Freezes him in his last pose once the finish has been asked for.
    if (animator) animator->SetEnabled(false);
  }
}

}  // namespace fen::game
