/*
 * Runs the count on the finish panel. Start picks the score and the seconds, then Count moves one
 * second into the score per step and starts its own next step until timer reaches zero. The end of
 * the count and the skip in StopCoruntine both show the buttons and lead to the hero's speech. The
 * scene recognised by name as the bunny scene takes its score from the saved preferences and its
 * seconds from a constant; the others read both from the managers.
 */
#include "game/screens/Menu_Gamefinish.h"

#include "engine/core/Engine.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SceneRules.h"
#include "game/kit/ActorKit.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(Menu_Gamefinish) {
  t.Field("StopMusic", &Menu_Gamefinish::StopMusic);
  t.Field("scoreText", &Menu_Gamefinish::scoreText);
  t.Field("timerText", &Menu_Gamefinish::timerText);
  t.Field("Buttons", &Menu_Gamefinish::Buttons);
  t.Field("Next", &Menu_Gamefinish::Next);
  t.Field("soundCouting", &Menu_Gamefinish::soundCouting);
  t.Field("heroSpeaks", &Menu_Gamefinish::heroSpeaks);
  t.Field("soundCoutingVolume", &Menu_Gamefinish::soundCoutingVolume);
  t.Field("countingSpeed", &Menu_Gamefinish::countingSpeed);
  t.Field("score", &Menu_Gamefinish::score);
  t.Field("timer", &Menu_Gamefinish::timer);
  t.Field("voiceText", &Menu_Gamefinish::voiceText);
  t.Op("StopCoruntine", &Menu_Gamefinish::StopCoruntine);
}

namespace {
using S = ScreenSupport;
constexpr int kBunnySceneSeconds = 200;
constexpr std::string_view kBunnySceneScore = "Level2SCORE";
constexpr std::string_view kSecondLevelScore = "SCORE";
// The finale's level: the hero's closing speech follows the count at once.
bool InFacility() {
  return SceneRules::HeroSpeaksAtTheFinishCount();
}
}  // namespace

void Menu_Gamefinish::Awake() {
  if (SceneRules::InBunnySceneByName()) {
    S::Show(Next, true);
    return;
  }
  // The buttons stay hidden until the count ends or is skipped. The bunny scene returns above and
  // so never hides them.
  S::Show(Buttons, false);
  if (LevelManager::Instance && LevelManager::Instance->isLastLevelOfWorld) S::Show(Next, false);
}

void Menu_Gamefinish::Start() {
  if (SceneRules::InBunnySceneByName()) {
    // The starting score comes from the preferences here, and the fixed 200 seconds add 200 to it
    // if the count runs to its end.
    score = Prefs::GetInt(kBunnySceneScore, 0);
    timer = kBunnySceneSeconds;
    // The second level ends in the wolf's cave with no finish of its own: the coins its
    // manager holds are stored here, or they would be lost.
    if (GameManager* game = GameManager::Instance.Get()) game->SetSavedCoins(game->Coin);
    StartCoroutine(Count(NextWait()));
    S::Show(Buttons, true);
  } else {
    const GameManager* game = GameManager::Instance.Get();
    score = game ? game->Point : 0;
    timer = LevelManager::Instance ? LevelManager::Instance->currentTimer : 0;
    StartCoroutine(Count(NextWait()));
    S::Show(StopMusic, false);
    // This stores the game's points without the seconds, since Count raises only this panel's own
    // score.
    if (game && SceneRules::FinishStoresTheSecondLevelScore())
      Prefs::SetInt(kSecondLevelScore, game->Point);
  }
  // With 45 seconds left this fires after 45.1 seconds. Count also shows the speech when it ends;
  // showing the same objects again changes nothing.
  if (InFacility()) ShowHeroSpeechAfter(float(timer) + 0.1f);
}

float Menu_Gamefinish::NextWait() const {
  // With the default factor of 0.5 the wait is half the last frame's time, short enough to be over
  // by the next frame.
  return countingSpeed * Time::DeltaTime();
}

// One step of the count; each step starts the next, so the count moves one second a frame.
Routine Menu_Gamefinish::Count(float wait) {
  co_await WaitSeconds(wait);
  // A timer that starts at zero or below comes here on the first step, so the score stays as it
  // was and its label is not written.
  if (timer <= 0) {
    S::Show(Buttons, true);
    if (InFacility())
      ShowHeroSpeech();
    else
      ShowHeroSpeechAfter(wait);
    co_return;
  }
  // From 1200 points and 45 seconds, the first step shows "0001201" and "044", and the last one
  // "0001245" and "000".
  score += 1;
  timer -= 1;
  S::SetText(timerText, S::Digits(timer, 3));
  S::SetText(scoreText, S::Digits(score, 7));
  kit::PlaySfx(soundCouting, soundCoutingVolume);
  StartCoroutine(Count(NextWait()));
}

void Menu_Gamefinish::StopCoruntine() {
  S::SetText(scoreText, S::Digits(score, 7));
  S::Show(Buttons, true);
  // Drops the waiting Count step; as each step starts the next, this ends the whole chain.
  StopAllCoroutines();
  if (InFacility())
    ShowHeroSpeech();
  else
    ShowHeroSpeechAfter(0);
}

void Menu_Gamefinish::ShowHeroSpeech() {
  S::Show(heroSpeaks, true);
  S::Show(voiceText, true);
}

void Menu_Gamefinish::ShowHeroSpeechAfter(float seconds) {
  HelperFunctions::Invoke(
      this, [this] { ShowHeroSpeech(); }, seconds);
}

}  // namespace fen::game
