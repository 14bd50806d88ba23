// The mouth of the wolf's cave in the second level: a wolf that runs in is gone, and the hero
// who follows it ends the level: the score is kept for the story's finish screen and the
// trapped-wolf scene comes a second later, behind the loading cover.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class InToCave final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void FollowTheWolf();
};

}  // namespace fen::game
