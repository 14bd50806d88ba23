// The hero bought and picked in the home scene, kept across scene loads.
#pragma once

#include <string>

namespace fen::game {

class ICharacterPick {
 public:
  virtual ~ICharacterPick() = default;
  // The picked hero's template path, or empty when the scene's own hero stays.
  virtual std::string PickedTemplate() const = 0;
};

}  // namespace fen::game
