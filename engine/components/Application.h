// Notices about the program as a whole that the game may want, such as the window losing focus.
#pragma once

namespace fen {

class Application {
 public:
  // The window lost or regained focus: pauses or resumes the sound, and calls the registered
  // operation "OnApplicationFocusLost" or "OnApplicationFocusGained" on every component of an
  // active object that has it, so the game can pause itself too.
  static void NotifyFocus(bool focused);
  static bool IsFocused();
};

}  // namespace fen
