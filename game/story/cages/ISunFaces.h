// The farm's sun as the ghost sees it: shocked when the ghost shows up, laughing once it has
// gone. Implemented by the sun of level 4 and found by type in the scene.
#pragma once

namespace fen::game {

class ISunFaces {
 public:
  virtual ~ISunFaces() = default;
  virtual void Shocked() = 0;
  virtual void HAppy() = 0;
};

}  // namespace fen::game
