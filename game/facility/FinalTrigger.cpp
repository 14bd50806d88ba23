/*
 * Starts one of two timed sequences when the tagged player enters, chosen by the PreFinal flag.
 * Each does its first part at once and leaves the rest to a delayed call, which looks the hero or
 * the game manager up again instead of keeping a pointer across the wait. No flag records that a
 * sequence has run, so another entry starts it again.
 */
#include "game/facility/FinalTrigger.h"

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/components/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/screens/LevelVOHandler.h"

namespace fen::game {

FEN_REGISTER(FinalTrigger) {
  t.Field("particles", &FinalTrigger::particles);
  t.Field("clip", &FinalTrigger::clip);
  t.Field("PreFinal", &FinalTrigger::PreFinal);
}

namespace {
constexpr float kPauseSeconds = 12;
constexpr float kPauseTail = 1;
constexpr float kBowSeconds = 9;

void SetBow(bool bow) {
  if (Player* hero = Player::Instance; hero && hero->anim) hero->anim->SetBool("bow", bow);
}

void HaltHero() {
  if (Player* hero = Player::Instance) {
    hero->autoWalk = false;
    hero->StopMoving();
  }
}
}  // namespace

void FinalTrigger::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->Object() || !other->Object()->CompareTag("Player")) return;
  if (PreFinal)
    PreFinalStop();
  else
    FinalStop();
}

// The second wait is scheduled only when the first one ends, so they add up: autoWalk comes back
// 12 + 1 = 13 seconds after the touch.
void FinalTrigger::PreFinalStop() {
  if (Player* hero = Player::Instance) hero->autoWalk = false;
  HelperFunctions::Invoke(
      this,
      [this] {
        HelperFunctions::Invoke(
            this,
            [] {
              if (Player* hero = Player::Instance) {
                hero->isPlaying = true;
                hero->autoWalk = true;
              }
              Log::Info("Controlls Return");
            },
            kPauseTail);
      },
      kPauseSeconds);
}

void FinalTrigger::FinalStop() {
  Log::Info("Final");
  SetBow(true);
  if (Player* hero = Player::Instance) {
    hero->autoWalk = false;
    hero->endMove = true;
    hero->StopMoving();
  }
  // Unset entries are skipped, and an effect without a particle system on its own object is just
  // switched on.
  for (const Ref<GameObject>& effect : particles) {
    if (!effect) continue;
    effect->SetActive(true);
    if (auto* system = effect->GetComponent<ParticleSystem>()) system->Play();
  }
  if (LevelVOHandler::instance && clip) LevelVOHandler::instance->PlayTHisVoiceOver(clip);
  // The bow lasts 9 seconds and is cleared after GameFinish is called; without a game manager it
  // is still cleared.
  HelperFunctions::Invoke(
      this,
      [] {
        if (GameManager::Instance) GameManager::Instance->GameFinish();
        SetBow(false);
      },
      kBowSeconds);
  HaltHero();
}

}  // namespace fen::game
