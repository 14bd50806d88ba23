// The hero bought and picked in the home scene, kept across scene loads.
#pragma once

#include <memory>

namespace fen {
class Template;
}

namespace fen::game {

class ICharacterPick {
 public:
  virtual ~ICharacterPick() = default;
  // The picked hero's template, or null when the scene's own hero stays.
  virtual std::shared_ptr<const Template> PickedTemplate() const = 0;
};

}  // namespace fen::game
