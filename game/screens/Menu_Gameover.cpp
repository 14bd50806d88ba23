/*
 * Each time the panel is enabled it reads the saved lives, shows one more than that, and starts
 * CountDown, which shows the real number a second later. The same number then decides between the
 * continue buttons and the start-over object.
 */
#include "game/screens/Menu_Gameover.h"

#include "engine/components/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalValue.h"
#include "game/flow/LevelManager.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(Menu_Gameover) {
  t.Field("liveText", &Menu_Gameover::liveText);
  t.Field("Next", &Menu_Gameover::Next);
  t.Field("StartOver", &Menu_Gameover::StartOver);
  t.Field("Buttons", &Menu_Gameover::Buttons);
  t.Field("lives", &Menu_Gameover::lives);
}

namespace {
using S = ScreenSupport;
constexpr float kCountDownDelay = 1;
}  // namespace

void Menu_Gameover::Awake() {
  if (LevelManager::Instance && LevelManager::Instance->isLastLevelOfWorld) S::Show(Next, false);
}

void Menu_Gameover::OnEnable() {
  S::Show(Buttons, false);
  const GameManager* game = GameManager::Instance.Get();
  // No game manager, or its isNoLives flag, counts as zero lives left.
  lives = !game || game->isNoLives ? 0 : game->SavedLives();
  int reached = Prefs::GetInt(GlobalValue::WorldKey(GlobalValue::worldPlaying), 1);
  // Next needs a later level already reached in this world: with nothing saved the default is 1,
  // so level 1 does not offer it.
  S::Show(Next, GlobalValue::levelPlaying < reached);
  // With 2 lives saved the label reads "03" here and "02" after the delay.
  S::SetText(liveText, S::Digits(lives + 1, 2));
  StartCoroutine(CountDown(kCountDownDelay));
}

Routine Menu_Gameover::CountDown(float time) {
  co_await WaitSeconds(time);
  S::SetText(liveText, S::Digits(lives, 2));
  if (liveText)
    if (auto* anim = liveText->Object()->GetComponent<Animator>()) anim->SetTrigger("live");
  bool noneLeft = lives < 1;
  S::Show(StartOver, noneLeft);
  S::Show(Buttons, !noneLeft);
}

}  // namespace fen::game
