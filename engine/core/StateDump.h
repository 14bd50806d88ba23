// The JSON dump of the whole state: clock, scene, store, log, statics and every object with
// every registered field. See docs/state-dump.md.
#pragma once

#include <nlohmann/json.hpp>

namespace fen {

class Engine;
class GameObject;

nlohmann::json DumpState(Engine& engine);
nlohmann::json DumpObject(const GameObject& obj);

}  // namespace fen
