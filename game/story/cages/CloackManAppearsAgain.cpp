/*
 * Waits until the scene's spider calls the cloaked man, then hands each frame to CloakManWalk,
 * which does the walking, laughing and finishing. This class supplies the cue, the stop distance
 * and the progress kept between frames.
 */
#include "game/story/cages/CloackManAppearsAgain.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SceneLookup.h"
#include "game/story/cages/CloakManCues.h"

namespace fen::game {

Ref<CloackManAppearsAgain> CloackManAppearsAgain::instance;

FEN_REGISTER(CloackManAppearsAgain) {
  t.Static("instance", &CloackManAppearsAgain::instance);
  t.Field("animator", &CloackManAppearsAgain::animator);
  t.Field("audioSource", &CloackManAppearsAgain::audioSource);
  t.Field("laughingAudio", &CloackManAppearsAgain::laughingAudio);
  t.StaticReset(&CloackManAppearsAgain::ResetStatics);
}

namespace {
// With the spider at x = 10 he walks while at 13 or beyond, and laughs once below 13.
constexpr float kStopBeforeSpider = 3;

Component* FindSpider() {
  return SceneLookup::ComponentOf(SceneLookup::FindActive<ISpiderThanked>());
}
}  // namespace

void CloackManAppearsAgain::ResetStatics() {
  instance = nullptr;
}

void CloackManAppearsAgain::Awake() {
  instance = this;
}

void CloackManAppearsAgain::Start() {
  animator = Object()->GetComponent<Animator>();
  audioSource = Object()->GetComponent<AudioSource>();
  cue_ = FindSpider();
  if (!cue_)
    Log::Error("CloackManAppearsAgain on " + Object()->Path() +
               ": no spider thanks the hero in this scene; the cloaked man waits");
}

void CloackManAppearsAgain::Update() {
  // The search is repeated each frame while no spider is held, so one that becomes active after
  // Start is still found.
  if (!cue_) cue_ = FindSpider();
  auto* spider = dynamic_cast<ISpiderThanked*>(cue_.Get());
  if (!spider || !spider->CloakManCalled()) return;
  // The walk object is rebuilt every frame around references to these fields, so only progress_
  // remembers what has happened. The final true makes the laugh's end also end the level through
  // the game manager.
  CloakManWalk{*this, animator, audioSource, laughingAudio, kStopBeforeSpider, true}.Step(
      *spider, progress_);
}

}  // namespace fen::game
