// An infected crop: the spray cures it, once, for points and a task. Its shower icon hints that
// it wants spraying; its voice line is heard at most twice per kind of crop (corn or lettuce).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/components/Collider2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Component.h"
#include "game/story/spray/IInfectedTarget.h"

namespace fen::game {

class CoropsLevel4 final : public Component, public IInfectedTarget {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Ref<GameObject> showerIcon;        // child 0, taken at start
  std::vector<std::string> sprites;  // [0] infected, [1] cured
  Ref<SpriteRenderer> cropRenderer;
  bool infected = false;
  bool beingSprayed = false;
  float infection = 2;
  Ref<Collider2D> collider;
  Ref<GameObject> particles;
  int pointsToAdd = 500;
  Clip cleanSound;
  Clip voiceOver;  // its name decides the counter: "Corn" in it, or not

  void Start() override;
  void ClearInfection() override;

  void SetBeingSprayed(bool sprayed) override { beingSprayed = sprayed; }
  float& SprayCountdown() override { return infection; }
  Ref<GameObject>& HealParticlesSlot() override { return particles; }

 private:
  void ShowSprite(size_t index);
  void SpeakLimited();
};

}  // namespace fen::game
