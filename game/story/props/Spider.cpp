/*
 * Runs a short scripted scene as a chain of flags that Update checks each frame. TreeSpeaks starts
 * it; once the audio source is silent, the thread is sent down and ThankYou follows after a delay.
 * When the source is silent again, EndThanks sets callPysanto, which the cloaked man's cue reads.
 * Tree and spider share one source, so Speaking() times both steps.
 */
#include "game/story/props/Spider.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

Ref<Spider> Spider::instance;

FEN_REGISTER(Spider) {
  t.Static("instance", &Spider::instance);
  t.Field("dialogueBubble", &Spider::dialogueBubble);
  t.Field("animator", &Spider::animator);
  t.Field("audioSource", &Spider::audioSource);
  t.Field("bunnyThanksAudio", &Spider::bunnyThanksAudio);
  t.Field("treeThanksAudio", &Spider::treeThanksAudio);
  t.Field("treeSpeaks", &Spider::treeSpeaks);
  t.Field("thanked", &Spider::thanked);
  t.Field("callPysanto", &Spider::callPysanto);
  t.Field("tree", &Spider::tree);
  t.Field("treeAnim", &Spider::treeAnim);
  t.Field("treeDialogueBox", &Spider::treeDialogueBox);
  t.Field("webLine", &Spider::webLine);
  t.Field("webLineAnim", &Spider::webLineAnim);
  t.Field("hook", &Spider::hook);
  t.Op("TreeSpeaks", &Spider::TreeSpeaks);
  t.Op("ThankYou", &Spider::ThankYou);
  t.Op("WeblineDescends", &Spider::WeblineDescends);
  t.StaticReset(&Spider::ResetStatics);
}

namespace {
constexpr float kThanksDelay = 2;  // the thread takes this long to lower the spider

void SetActive(const Ref<GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

Ref<Animator> AnimatorOf(const Ref<GameObject>& obj) {
  return obj ? Ref<Animator>(obj->GetComponent<Animator>()) : Ref<Animator>();
}
}  // namespace

void Spider::ResetStatics() {
  instance = nullptr;
}

void Spider::Awake() {
  // With several spiders in a scene, the last one to wake is the one others find here.
  instance = this;
}

void Spider::Start() {
  animator = Object()->GetComponent<Animator>();
  audioSource = Object()->GetComponent<AudioSource>();
  if (audioSource)
    audioSource->loop = false;
  else
    Log::Error("Spider on " + Object()->Path() +
               ": no AudioSource; the tree and the spider cannot speak");
  treeAnim = AnimatorOf(tree);
  webLineAnim = AnimatorOf(webLine);
}

bool Spider::Speaking() const {
  return audioSource && audioSource->IsPlaying();
}

void Spider::TreeSpeaks() {
  // The line starts before the flag is set, so that Update does not take the tree for silent
  // already. Without a clip the scene simply moves on at the next silent Update.
  if (audioSource && treeThanksAudio) audioSource->PlayOneShot(treeThanksAudio);
  treeSpeaks = true;
  if (treeAnim) treeAnim->SetBool("talk", true);
  SetActive(treeDialogueBox, true);
}

void Spider::Update() {
  // Copied every frame, so the spider follows the thread's end as its animation moves it.
  if (hook) transform().SetPosition(hook->transform().Position());
  if (!Speaking() && thanked && !callPysanto) EndThanks();
  if (treeSpeaks && !Speaking()) TreeFallsSilent();
}

void Spider::EndThanks() {
  if (animator) {
    animator->SetBool("Thank", false);
    animator->SetEnabled(false);
  }
  // thanked is cleared and callPysanto set within the same call, so a ThankYou that is still
  // waiting always finds one of the two set.
  thanked = false;
  SetActive(dialogueBubble, false);
  if (audioSource) audioSource->SetEnabled(false);
  callPysanto = true;
}

void Spider::TreeFallsSilent() {
  if (treeAnim) treeAnim->SetBool("talk", false);
  SetActive(treeDialogueBox, false);
  WeblineDescends();
}

// Asked every frame once the tree is silent; the thanks happen once.
void Spider::WeblineDescends() {
  if (webLineAnim) webLineAnim->SetBool("descend", true);
  HelperFunctions::Invoke(
      this, [this] { ThankYou(); }, kThanksDelay, true);
}

void Spider::ThankYou() {
  // Calls pile up while the thread descends, about 120 in two seconds at 60 frames a second. The
  // first to run gives the thanks; later ones stop here, on thanked while the spider speaks and on
  // callPysanto afterwards.
  if (thanked || callPysanto) return;
  if (animator && animator->GetBool("Thank")) return;
  transform().SetRotation(0);
  if (audioSource && bunnyThanksAudio) audioSource->PlayOneShot(bunnyThanksAudio);
  if (animator) animator->SetBool("Thank", true);
  thanked = true;
  SetActive(dialogueBubble, true);
}

}  // namespace fen::game
