// The engine systems every program run gets: audio now, physics and rendering as they land.
#pragma once

namespace fen {
class Engine;
void InstallEngineSystems(Engine& engine, bool headless);
// Keeps every engine component in a program that links the engine.
void LinkEngineComponents();
void LinkBoxCollider2D();
void LinkCircleCollider2D();
void LinkPolygonCollider2D();
void LinkEdgeCollider2D();
void LinkRigidbody2D();
void LinkSpringJoint2D();
void LinkAudioSource();
void LinkAnimator();
void LinkCanvas();
void LinkRectTransform();
void LinkText();
void LinkImage();
void LinkButton();
void LinkParticleSystem();
void LinkCamera();
void LinkSpriteRenderer();
void LinkTiledSpriteRenderer();
void LinkLineRenderer();
}  // namespace fen
