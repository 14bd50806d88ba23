/*
 * Performs one frame of the cloaked man's act, choosing the stage from his distance to the goal
 * and from the caller's Progress. The walk returns early each frame; after it, the laugh starts
 * once and the finish waits for its sound to end.
 */
#include "game/story/cages/CloakManWalk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/flow/ILevelScreens.h"
#include "game/flow/SceneLookup.h"
#include "game/story/cages/CloakManCues.h"

namespace fen::game {

namespace {
constexpr float kWalkSpeed = 2;
}

void CloakManWalk::Step(const ICloakManCue& cue, Progress& progress) const {
  GameObject* goal = cue.CalledTo();
  if (progress.finished || !goal) return;
  if (auto* goalAnim = goal->GetComponent<Animator>()) goalAnim->SetEnabled(false);
  Transform& t = man.transform();
  // The distance is signed, so a man already left of his goal laughs at once.
  if (t.Position().x - goal->transform().Position().x >= stopDistance) {
    t.Translate({-kWalkSpeed * Time::DeltaTime(), 0, 0});
    return;
  }
  if (!progress.laughed && !(animator && animator->GetBool("Laugh"))) {
    if (animator) animator->SetBool("Laugh", true);
    if (audioSource && laughingAudio) audioSource->PlayOneShot(laughingAudio);
    progress.laughed = true;
  }
  // Without a source or a clip nothing is playing, and the finish follows in the same frame as the
  // laugh.
  if (audioSource && audioSource->IsPlaying()) return;
  // Once: the laugh's end finishes the level, and nothing after it may finish it again.
  progress.finished = true;
  GameManager* game = GameManager::Instance.Get();
  // A level already in the Finish state is not ended again, but its screen is still asked for.
  if (endsLevel && game && game->State != GameState::Finish) game->EndLevel();
  if (auto* screens = SceneLookup::FindActive<ILevelScreens>()) screens->Gamefinish();
  if (animator) animator->SetEnabled(false);
  if (audioSource) audioSource->SetEnabled(false);
}

}  // namespace fen::game
