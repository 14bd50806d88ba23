// A cone hanging from the cave's roof. Set off, it shakes for half a second of game time, then
// falls under gravity; it kills the hero it touches, and breaks where it lands.
#pragma once

#include "engine/components/Rigidbody2D.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class CaveCones final : public Component {
 public:
  Ref<Rigidbody2D> rb;
  Prefab effect;        // the burst where it breaks
  LayerMask layermask;  // what it breaks on once falling
  int shakeCount = 0;

  void MakeConeFall();
  // The shake, then the fall; the spawner starts it directly too.
  Routine Shake();
  bool Falling() const;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void Break(Vec3 at);
};

}  // namespace fen::game
