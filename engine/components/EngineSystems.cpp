#include "engine/components/EngineSystems.h"

#include <memory>

#include "engine/components/AudioEngine.h"
#include "engine/components/InterfaceSystem.h"
#include "engine/components/PhysicsEngine.h"
#include "engine/components/RenderEngine.h"
#include "engine/core/Engine.h"

namespace fen {

void LinkEngineComponents() {
  // Components register themselves when their object file is linked, and scene files name them
  // without any code referring to them; these references keep every one in the program.
  static const void* volatile anchors[] = {
      reinterpret_cast<const void*>(&LinkBoxCollider2D),
      reinterpret_cast<const void*>(&LinkCircleCollider2D),
      reinterpret_cast<const void*>(&LinkPolygonCollider2D),
      reinterpret_cast<const void*>(&LinkEdgeCollider2D),
      reinterpret_cast<const void*>(&LinkRigidbody2D),
      reinterpret_cast<const void*>(&LinkSpringJoint2D),
      reinterpret_cast<const void*>(&LinkAudioSource),
      reinterpret_cast<const void*>(&LinkAnimator),
      reinterpret_cast<const void*>(&LinkCanvas),
      reinterpret_cast<const void*>(&LinkRectTransform),
      reinterpret_cast<const void*>(&LinkText),
      reinterpret_cast<const void*>(&LinkImage),
      reinterpret_cast<const void*>(&LinkButton),
      reinterpret_cast<const void*>(&LinkParticleSystem),
      reinterpret_cast<const void*>(&LinkCamera),
      reinterpret_cast<const void*>(&LinkSpriteRenderer),
      reinterpret_cast<const void*>(&LinkTiledSpriteRenderer),
      reinterpret_cast<const void*>(&LinkLineRenderer),
  };
  (void)anchors;
}

void InstallEngineSystems(Engine& engine, bool headless) {
  LinkEngineComponents();
  engine.AddSystem(std::make_unique<AudioEngine>(headless));
  engine.AddSystem(std::make_unique<PhysicsEngine>());
  engine.AddSystem(std::make_unique<InterfaceSystem>());
  // Headless too: it sends the left-the-view notices; it draws only once given a renderer.
  engine.AddSystem(std::make_unique<RenderEngine>());
}

}  // namespace fen
