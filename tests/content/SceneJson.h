// Reading scene and template files as plain JSON, for the content tests.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace fen::contenttest {

// The list under `key`, read in place (pointers into it outlive the call); empty when absent.
inline const nlohmann::json& Listed(const nlohmann::json& object, const char* key) {
  static const nlohmann::json none = nlohmann::json::array();
  auto it = object.find(key);
  return it != object.end() && it->is_array() ? *it : none;
}

// An object's first component of `type`, or null.
inline const nlohmann::json* ComponentOf(const nlohmann::json& object, const std::string& type) {
  for (const nlohmann::json& c : Listed(object, "components"))
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

}  // namespace fen::contenttest
