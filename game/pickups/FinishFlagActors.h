// The story actors the finish flag starts, one per level ending.
#pragma once

namespace fen::game {

// Level 1: the bunny thanks the hero, and its scene finishes the level.
class IBunnyThanks {
 public:
  virtual ~IBunnyThanks() = default;
  virtual void ThankYou() = 0;
};

// Level 3: the spider's tree speaks, and the cloaked man ends the level.
class ITreeSpeaks {
 public:
  virtual ~ITreeSpeaks() = default;
  virtual void TreeSpeaks() = 0;
};

// Level 4: the cloaked man starts to move away, a moment after the flag.
class ICloakManLeaves {
 public:
  virtual ~ICloakManLeaves() = default;
  virtual void StartMoving() = 0;
};

}  // namespace fen::game
