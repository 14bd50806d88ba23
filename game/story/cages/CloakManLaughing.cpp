/*
 * Waits until the bunny's rescuer calls the cloaked man, then lets CloakManWalk perform one frame
 * at a time, with progress_ carrying the state from frame to frame. Until a rescuer is found and
 * calls, he does nothing.
 */
#include "game/story/cages/CloakManLaughing.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SceneLookup.h"
#include "game/story/cages/CloakManCues.h"

namespace fen::game {

FEN_REGISTER(CloakManLaughing) {
  t.Field("animator", &CloakManLaughing::animator);
  t.Field("audioSource", &CloakManLaughing::audioSource);
  t.Field("laughingAudio", &CloakManLaughing::laughingAudio);
}

namespace {
// With the bunny at x = 10 he laughs once his own x is below 12.
constexpr float kStopBeforeBunny = 2;

Component* FindRescuer() {
  return SceneLookup::ComponentOf(SceneLookup::FindActive<IBunnySaved>());
}
}  // namespace

void CloakManLaughing::Start() {
  animator = Object()->GetComponent<Animator>();
  audioSource = Object()->GetComponent<AudioSource>();
  cue_ = FindRescuer();
  if (!cue_)
    Log::Error("CloakManLaughing on " + Object()->Path() +
               ": nobody saves the bunny in this scene; the cloaked man waits");
}

void CloakManLaughing::Update() {
  if (!cue_) cue_ = FindRescuer();
  // The reference is held as a plain component, so the cue interface is recovered by a cast each
  // frame.
  auto* rescuer = dynamic_cast<IBunnySaved*>(cue_.Get());
  if (!rescuer || !rescuer->CloakManCalled()) return;
  // endsLevel keeps its default of false, so the laugh's end brings up the finish screen without
  // ending the level.
  CloakManWalk{*this, animator, audioSource, laughingAudio, kStopBeforeBunny}.Step(*rescuer,
                                                                                   progress_);
}

}  // namespace fen::game
