// The physics system of a running engine: keeps the physics world in step with the scene's
// colliders and bodies, steps it at the fixed step and reports trigger contacts.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapePairSet.h"

namespace fen {

class Collider2D;
class Rigidbody2D;

class PhysicsEngine final : public EngineSystem, public Scene::Listener {
 public:
  PhysicsEngine();
  ~PhysicsEngine() override;
  static PhysicsEngine* Current();
  PhysicsWorld& World() { return world_; }

  void OnAttach(Engine& engine) override;
  void OnDetach() override;
  void FixedStep(float dt) override;
  void EndFrame() override;

  // Moves shapes and bodies of objects whose transforms changed; queries call it first.
  void SyncMoved();
  Collider2D* ColliderOf(uint64_t owner) const;
  Collider2D* ColliderOf(ShapeId shape) const;

  // Called by the components.
  void ColliderActive(Collider2D* c, bool active);
  void ColliderGone(Collider2D* c);
  void ColliderChanged(Collider2D* c);
  void BodyActive(Rigidbody2D* rb, bool active);
  void BodyGone(Rigidbody2D* rb);

 private:
  void CreateShape(Collider2D* c);
  void DestroyShape(Collider2D* c);
  void ReattachSubtree(GameObject* root);
  Pose ShapePose(const Collider2D& c, BodyId body) const;
  ShapeDesc DescOf(const Collider2D& c) const;
  void Deliver(int phase, Collider2D* self, Collider2D* other);
  bool StaysIgnored(Collider2D& c) const;
  void NoteStays(Collider2D& c) const;
  // Components joining or leaving the scene change what handles stay messages.
  void OnComponentAdded(Component*) override { ++componentChanges_; }
  void OnComponentRemoved(Component*) override { ++componentChanges_; }
  uint64_t componentChanges_ = 1;
  void EndContactsOf(ShapeId shape);
  void WriteBack();

  PhysicsWorld world_;
  Scene* scene_ = nullptr;
  // Looked up several times for every trigger event (a crowd standing on the ground makes
  // thousands a step), so kept flat.
  ShapePairSet contacts_;
  // Each contact under both of its shapes, so ending a shape's contacts does not walk them all
  // (a scene of a thousand enemies would be cleared in quadratic time).
  std::multimap<ShapeId, ShapeId> partners_;
  void AddContact(std::pair<ShapeId, ShapeId> key);
  bool RemoveContact(std::pair<ShapeId, ShapeId> key);
  std::vector<Ref<Rigidbody2D>> bodies_;  // every body in the world, for the write-back
  // Some entries of bodies_ lost their body: clearing a scene of many bodies would otherwise
  // walk the list once per body.
  bool bodiesGone_ = false;
  void DropGoneBodies();
  std::vector<GameObject*> written_;
  std::vector<TriggerEvent>
      events_;  // of the step being delivered  // by the last write-back; kept for its capacity
};

}  // namespace fen
