/*
 * Switches a child between three looks, coughing, thanking and idle, through two animator flags.
 * Thanking is called from outside and sets thanked; from then on Update waits for the voice
 * channel, if a line was started, and returns the child to idle.
 */
#include "game/story/spray/ChildCoughing.h"

#include "engine/components/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/story/spray/CureEffects.h"

namespace fen::game {

FEN_REGISTER(ChildCoughing) {
  t.Field("sprites", &ChildCoughing::sprites);
  t.Field("animator", &ChildCoughing::animator);
  t.Field("thankAudio", &ChildCoughing::thankAudio);
  t.Field("thankBubble", &ChildCoughing::thankBubble);
  t.Field("thanked", &ChildCoughing::thanked);
  t.Field("audioPlaying", &ChildCoughing::audioPlaying);
  t.Op("Thanking", &ChildCoughing::Thanking);
  t.Op("Coughing", &ChildCoughing::Coughing);
  t.Op("Idle", &ChildCoughing::Idle);
}

// Both flags are written together, so a look never keeps a leftover from the one before.
void ChildCoughing::SetLook(bool cough, bool thank) {
  if (!animator) return;
  animator->SetBool("cough", cough);
  animator->SetBool("thank", thank);
}

void ChildCoughing::Start() {
  animator = Object()->GetComponent<Animator>();
  Coughing();
}

void ChildCoughing::Coughing() {
  SetLook(true, false);
}

void ChildCoughing::Idle() {
  SetLook(false, false);
}

void ChildCoughing::Thanking() {
  SetLook(false, true);
  // The bubble stands in for the voice: it is shown only when the line could not start.
  if (cure::SpeakIfFree(thankAudio))
    audioPlaying = true;
  else if (thankBubble)
    thankBubble->SetActive(true);
  thanked = true;
  Transform& t = transform();
  // The particles are child 1, so at least two children are needed.
  if (t.ChildCount() > 1) {
    GameObject& particles = t.GetChild(1)->gameObject();
    particles.SetActive(false);
    cure::GiveSheetSprites(&particles, sprites);
  }
  // With its collider off the child cannot be sprayed a second time.
  if (auto* c = Object()->GetComponent<Collider2D>()) c->SetEnabled(false);
}

void ChildCoughing::Update() {
  if (!thanked) return;
  if (audioPlaying) {
    if (thankBubble) thankBubble->SetActive(false);
    // This asks about the channel, not about this child's own line, so anything else playing there
    // also delays the idle look.
    audioPlaying = cure::VoiceBusy();
  }
  if (!audioPlaying) Idle();
}

}  // namespace fen::game
