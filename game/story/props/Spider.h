// The end of the third level: the tree speaks, its web thread then lowers the spider, which
// thanks the hero; when the spider falls silent, `callPysanto` sends the cloaked man in.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "game/pickups/FinishFlagActors.h"
#include "game/story/cages/CloakManCues.h"

namespace fen::game {

class Spider final : public Component, public ITreeSpeaks, public ISpiderThanked {
 public:
  static Ref<Spider> instance;
  Ref<GameObject> dialogueBubble;
  Ref<Animator> animator;
  Ref<AudioSource> audioSource;  // both the tree's and the spider's lines
  std::shared_ptr<const AudioClip> bunnyThanksAudio;
  std::shared_ptr<const AudioClip> treeThanksAudio;
  bool treeSpeaks = false;
  bool thanked = false;
  bool callPysanto = false;

  // The cloaked man's cue: once the spider has thanked the hero he walks up to the spider.
  bool CloakManCalled() const override { return callPysanto; }
  GameObject* CalledTo() const override { return Object(); }
  Ref<GameObject> tree;
  Ref<Animator> treeAnim;
  Ref<GameObject> treeDialogueBox;
  Ref<GameObject> webLine;
  Ref<Animator> webLineAnim;
  Ref<GameObject> hook;  // the end of the thread; the spider hangs from it

  // From the finish flag.
  void TreeSpeaks() override;
  void ThankYou();
  void WeblineDescends();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  bool Speaking() const;
  void EndThanks();
  void TreeFallsSilent();
};

}  // namespace fen::game
