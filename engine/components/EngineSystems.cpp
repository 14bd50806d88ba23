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
  // without any code referring to them. A call into each object file keeps it in the program
  // whatever the compiler and linker drop: an unread table of addresses was optimised away.
  LinkBoxCollider2D();
  LinkCircleCollider2D();
  LinkPolygonCollider2D();
  LinkEdgeCollider2D();
  LinkRigidbody2D();
  LinkSpringJoint2D();
  LinkAudioSource();
  LinkAnimator();
  LinkCanvas();
  LinkRectTransform();
  LinkText();
  LinkImage();
  LinkButton();
  LinkParticleSystem();
  LinkCamera();
  LinkSpriteRenderer();
  LinkTiledSpriteRenderer();
  LinkLineRenderer();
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
