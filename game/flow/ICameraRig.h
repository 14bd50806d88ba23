// The follow camera as the level flow drives it: held still while the hero is dead, and its
// limits put back after a continue (the cave of level 4 has limits of its own).
#pragma once

namespace fen::game {

class ICameraRig {
 public:
  virtual ~ICameraRig() = default;
  virtual void SetFollowing(bool following) = 0;
  virtual void ResetCamFollowBounds() = 0;
};

}  // namespace fen::game
