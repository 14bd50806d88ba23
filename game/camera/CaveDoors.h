// The cave doors of level 4, whose camera limits the follow camera puts back after a continue.
#pragma once

namespace fen::game {

class ICaveEntrance {
 public:
  virtual ~ICaveEntrance() = default;
  virtual void InCave() = 0;
  virtual void OutSideCave() = 0;
};

class ICaveExit {
 public:
  virtual ~ICaveExit() = default;
  virtual void OutSideCave() = 0;
};

}  // namespace fen::game
