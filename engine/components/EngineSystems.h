// The engine systems every program run gets: audio now, physics and rendering as they land.
#pragma once

namespace fen {
class Engine;
void InstallEngineSystems(Engine& engine, bool headless);
}  // namespace fen
