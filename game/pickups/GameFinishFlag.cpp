/*
 * Turns the hero's first touch into the ending that SceneRules names for the level.
 * OnTriggerEnter2D picks one handler, which finishes through the GameManager, calls the level
 * screens or wakes a story actor found through SceneLookup. A missing actor, screen object or
 * manager skips that step without an error.
 */
#include "game/pickups/GameFinishFlag.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/ILevelScreens.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SceneRules.h"
#include "game/kit/ActorKit.h"
#include "game/pickups/FinishFlagActors.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(GameFinishFlag) {}

namespace {
// The cloaked man of level 4 walks in this long after the hero reached the flag.
constexpr float kCloakManDelay = 5;
}  // namespace

void GameFinishFlag::OnTriggerEnter2D(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  if (!hero || reached_) return;
  // Set before the switch, so a further touch is refused even while a delayed ending is still
  // waiting.
  reached_ = true;
  using Ending = SceneRules::FlagEnding;
  switch (SceneRules::FinishFlagEnding()) {
    case Ending::ScreensFinish:
      FinishBunnyScene();
      break;
    case Ending::BunnyThanks:
      FinishLevel1(*hero);
      break;
    case Ending::TreeSpeaks:
      FinishLevel3(*hero);
      break;
    case Ending::CloakManLeaves:
      FinishLevel4(*hero);
      break;
    case Ending::BossBeaten:
      FinishLevel5(*hero);
      break;
    case Ending::GameFinish:
      FinishGame();
      break;
  }
}

// The story scene has no level flow of its own: its screens finish it.
void GameFinishFlag::FinishBunnyScene() {
  Log::Info(" At The End of Finish");
  if (auto* screens = SceneLookup::FindActive<ILevelScreens>()) screens->Gamefinish();
}

// The bunny's thanks start the ending, which finishes the level itself.
void GameFinishFlag::FinishLevel1(Player& hero) {
  Log::Info(" Detected Level 1");
  hero.GameFinish();
  if (auto* bunny = SceneLookup::FindActive<IBunnyThanks>()) bunny->ThankYou();
  // This path does not call the manager's GameFinish, so the timer is stopped here.
  if (GameManager::Instance) GameManager::Instance->timerStop = true;
}

void GameFinishFlag::FinishLevel3(Player& hero) {
  Log::Info(" Detected Level 3");
  if (auto* spider = SceneLookup::FindActive<ITreeSpeaks>()) spider->TreeSpeaks();
  StopHero(hero);
}

void GameFinishFlag::FinishLevel4(Player& hero) {
  Log::Info("Here is your Level4 Ending");
  Log::Info(" Detected Level 4");
  StopHero(hero);
  HelperFunctions::Invoke(
      this,
      [] {
        // The lookup runs when the five seconds are over, not at the touch, so it finds whichever
        // actor is active then.
        if (auto* cloakMan = SceneLookup::FindActive<ICloakManLeaves>()) cloakMan->StartMoving();
      },
      kCloakManDelay, true);
}

void GameFinishFlag::FinishLevel5(Player& hero) {
  StopHero(hero);
  FinishGame();
}

// Levels 3, 4 and 5 also turn the animator off; level 1 calls only hero.GameFinish and leaves it
// as it is.
void GameFinishFlag::StopHero(Player& hero) {
  hero.GameFinish();
  if (hero.anim) hero.anim->SetEnabled(false);
}

void GameFinishFlag::FinishGame() {
  if (GameManager::Instance) GameManager::Instance->GameFinish();
}

}  // namespace fen::game
