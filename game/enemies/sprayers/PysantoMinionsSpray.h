// The spray cloud in front of a minion. A freshly started cloud is harmless for a moment; a
// hero without the power shield caught in it is hurt, and the minion then stands a while
// with its cloud silent before it goes on.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class AttackingEnemy;
class Player;

class PysantoMinionsSpray final : public Component {
 public:
  void OnEnable() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void SetCloudCollider(bool enabled);
  void SetEmission(bool on);
  AttackingEnemy* Minion() const;
  void Freeze();
  void Resume();
};

}  // namespace fen::game
