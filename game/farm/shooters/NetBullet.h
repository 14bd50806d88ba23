// The net a farm guard or the cave spider throws: it tilts with its vertical speed, is gone
// after 4 s, and catches the hero it touches, unless his power shield takes the catch instead.
#pragma once

#include "engine/components/Rigidbody2D.h"
#include "engine/core/Component.h"

namespace fen::game {

class NetBullet final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  friend struct NetBulletRegistration;
  Ref<Rigidbody2D> rb;
};

}  // namespace fen::game
