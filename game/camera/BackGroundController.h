// Parallax: up to six tiled layers whose textures scroll by how far the target (the main
// camera unless set) has moved since the start, each at its own speed.
#pragma once

#include "engine/components/TiledSpriteRenderer.h"
#include "engine/core/Component.h"

namespace fen::game {

class BackGroundController final : public Component {
 public:
  Ref<TiledSpriteRenderer> Background;
  float speedBG = 0;
  Ref<TiledSpriteRenderer> Midground;
  float speedMG = 0;
  Ref<TiledSpriteRenderer> Forceground;
  float speedFG = 0;
  Ref<TiledSpriteRenderer> Forceground1;
  float speedFG1 = 0;
  Ref<TiledSpriteRenderer> Forceground2;
  float speedFG2 = 0;
  Ref<TiledSpriteRenderer> Forceground3;
  float speedFG3 = 0;
  Ref<GameObject> target;

  void Start() override;
  void Update() override;

 private:
  float startPosX = 0;

  static void Scroll(TiledSpriteRenderer* layer, float distance, float speed);
};

}  // namespace fen::game
