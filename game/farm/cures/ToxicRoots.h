// A toxic root: sprays poison until the spray cleans it. Cleaning it counts a task; it shows
// a number but adds no points.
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

class ToxicRoots final : public Component, public IInfectedTarget {
 public:
  Ref<GameObject> showerIcon;  // child 0
  Ref<GameObject> toxicSpray;  // child 1
  float infection = 2;
  std::vector<std::string> sprites;  // [0] toxic, [1] clean
  Ref<GameObject> particles;
  int pointToAdd = 500;
  Ref<SpriteRenderer> renderer;
  Ref<Collider2D> collider;
  std::shared_ptr<const AudioClip> cleanSound;

  void Start() override;
  void ClearInfection() override;

  // A root keeps no flag while sprayed.
  void SetBeingSprayed(bool) override {}
  float& SprayCountdown() override { return infection; }
  Ref<GameObject>& HealParticlesSlot() override { return particles; }

 private:
  void ShowSprite(size_t index);
  bool cleaned_ = false;
};

}  // namespace fen::game
