// Calls into components known only by their registered class name: the screens, the camera,
// the enemies and the bosses are reached this way, and a scene without them is simply skipped.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace fen::game {

class NamedCalls {
 public:
  // The no-argument operation `op` on the first active component registered as `type`.
  // False (and nothing happens) when there is no such component or operation.
  static bool CallFirst(std::string_view type, std::string_view op);
  // The same, also on components of inactive objects (a hidden cover that shows itself).
  static bool CallFirstEvenInactive(std::string_view type, std::string_view op);
  // The operation on one component; false when its class does not offer it.
  static bool Call(Component* component, std::string_view op);

  // A registered field as the state dump writes it; null when the field does not exist.
  static nlohmann::json ReadField(const Component* component, std::string_view field);
  // Sets a registered field from a scene-file value; references resolve at once.
  static bool WriteField(Component* component, std::string_view field, const nlohmann::json& value);
  // WriteField on the first active component registered as `type`.
  static bool WriteFirst(std::string_view type, std::string_view field,
                         const nlohmann::json& value);
};

}  // namespace fen::game
