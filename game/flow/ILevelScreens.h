// The in-level screens as the game flow and the level objects see them: the game-over and
// finish panels, and the help screen that holds the hero still while it is open.
#pragma once

namespace fen {
class GameObject;
}

namespace fen::game {

class ILevelScreens {
 public:
  virtual ~ILevelScreens() = default;
  virtual void GameOver() = 0;
  virtual void Gamefinish() = 0;
  // The help panel, or null when the level has none. (Not `HelperScreen`: that is the button
  // operation that opens it.)
  virtual GameObject* HelpPanel() const = 0;
};

}  // namespace fen::game
