#include "engine/components/EngineSystems.h"

#include <memory>

#include "engine/components/AudioEngine.h"
#include "engine/core/Engine.h"

namespace fen {

void InstallEngineSystems(Engine& engine, bool headless) {
  engine.AddSystem(std::make_unique<AudioEngine>(headless));
}

}  // namespace fen
