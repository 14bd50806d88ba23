// A flying piece of a broken block: thrown with a random velocity and spin, solid after a
// moment, then fading out until it removes itself.
#pragma once

#include "engine/base/Math.h"
#include "engine/components/BoxCollider2D.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Component.h"

namespace fen::game {

class BlockDestroyEffect final : public Component {
 public:
  Vec2 forceMin;
  Vec2 forceMax;
  float timeToLive = 2;
  Ref<Rigidbody2D> rig;
  Ref<BoxCollider2D> col;
  Ref<SpriteRenderer> rend;
  Color color;
  float alpha = 1;
  float delayToCollision = 0.3f;

  void Start() override;
  void Update() override;

 private:
  void Fade();
};

}  // namespace fen::game
