// The story moments that call the cloaked man in, found by type in the scene: in "BunnyScene"
// the hero who has saved the bunny, in level 3 the spider that has thanked the hero. Each names
// the one the cloaked man walks up to and laughs at.
#pragma once

namespace fen {
class GameObject;
}

namespace fen::game {

class ICloakManCue {
 public:
  virtual ~ICloakManCue() = default;
  // True from the moment he is to come.
  virtual bool CloakManCalled() const = 0;
  // The bunny or the spider; its animation controller is switched off when he comes.
  virtual GameObject* CalledTo() const = 0;
};

// The bunny's rescuer: `cloakmanComes` and `bunny`.
class IBunnySaved : public ICloakManCue {};

// The thankful spider: `callPysanto` and the spider itself.
class ISpiderThanked : public ICloakManCue {};

}  // namespace fen::game
