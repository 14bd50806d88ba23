#include "engine/components/PhysicsEngine.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen {
namespace {
PhysicsEngine*& CurrentPhysics() {
  static PhysicsEngine* p = nullptr;
  return p;
}

Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Handled* FromOwner(uint64_t owner) {
  return HandleTable::Get({uint32_t(owner & 0xFFFFFFFFu), uint32_t(owner >> 32)});
}

Rigidbody2D* LiveBody(Rigidbody2D* rb) {
  return rb && rb->IsActiveAndEnabled() && !rb->Body().IsNull() ? rb : nullptr;
}

// Whether a component is a collider or a body, worked out once for each registered type: a
// crowd of walkers moves thousands of objects a frame, and a dynamic cast of each of their
// components cost more than the moves.
constexpr uint8_t kKindCollider = 1, kKindBody = 2;
uint8_t PhysicsKindOf(Component& c) {
  auto classify = [](Component& c) {
    return uint8_t((dynamic_cast<Collider2D*>(&c) ? kKindCollider : 0) |
                   (dynamic_cast<Rigidbody2D*>(&c) ? kKindBody : 0));
  };
  const TypeInfo* type = c.Type();  // that of the component's own class, or null
  if (!type) return classify(c);
  static std::unordered_map<const TypeInfo*, uint8_t> known;
  auto [it, added] = known.try_emplace(type, 0);
  if (added) it->second = classify(c);
  return it->second;
}

// As GetComponent<Rigidbody2D>.
Rigidbody2D* FirstBodyOf(const GameObject& o) {
  for (const auto& c : o.Components())
    if (!c->IsDestroyed() && (PhysicsKindOf(*c) & kKindBody))
      return static_cast<Rigidbody2D*>(c.get());
  return nullptr;
}

bool AnyHandlesStays(const GameObject& o) {
  for (const auto& c : o.Components())
    if (!c->IgnoresTriggerStay()) return true;
  return false;
}

// Colliders of `o` and its active children, self first then depth first (as
// GetComponentsInChildren finds them), without building a list: a crowd of walkers moves
// thousands of objects a frame.
template <class F>
void ForEachActiveCollider(GameObject& o, F& f) {
  if (!o.ActiveInHierarchy()) return;
  for (const auto& c : o.Components())
    if (PhysicsKindOf(*c) & kKindCollider) f(*static_cast<Collider2D*>(c.get()));
  for (Transform* child : o.transform().Children()) ForEachActiveCollider(child->gameObject(), f);
}
}  // namespace

PhysicsEngine::PhysicsEngine() = default;

PhysicsEngine::~PhysicsEngine() {
  if (CurrentPhysics() == this) CurrentPhysics() = nullptr;
}

PhysicsEngine* PhysicsEngine::Current() {
  return CurrentSystem(CurrentPhysics());
}

void PhysicsEngine::OnAttach(Engine& engine) {
  scene_ = &engine.GetScene();
  scene_->AddListener(this);
  CurrentPhysics() = this;
  // Components woken before the system joined (tests build scenes first) get their shapes now.
  for (auto& o : scene_->Objects()) {
    if (!o->ActiveInHierarchy()) continue;
    for (auto* rb : o->GetComponents<Rigidbody2D>())
      if (rb->IsActiveAndEnabled()) BodyActive(rb, true);
  }
  for (auto& o : scene_->Objects()) {
    if (!o->ActiveInHierarchy()) continue;
    for (auto* c : o->GetComponents<Collider2D>())
      if (c->IsActiveAndEnabled() && c->Shape().IsNull()) CreateShape(c);
  }
}

void PhysicsEngine::OnDetach() {
  if (scene_) scene_->RemoveListener(this);
  if (CurrentPhysics() == this) CurrentPhysics() = nullptr;
}

// Every shape of this world is a collider's, owned by its instance id (CreateShape makes them
// all), so a live owner is that collider: no type check needed on the many lookups a step makes.
Collider2D* PhysicsEngine::ColliderOf(uint64_t owner) const {
  return static_cast<Collider2D*>(FromOwner(owner));
}

Collider2D* PhysicsEngine::ColliderOf(ShapeId shape) const {
  return world_.IsValid(shape) ? ColliderOf(world_.GetShapeOwner(shape)) : nullptr;
}

ShapeDesc PhysicsEngine::DescOf(const Collider2D& c) const {
  ShapeDesc d = c.Describe();
  d.offset = c.offset;
  d.trigger = c.isTrigger;
  d.layer = c.Object()->layer;
  d.owner = c.InstanceId();
  d.enabled = true;
  return d;
}

Pose PhysicsEngine::ShapePose(const Collider2D& c, BodyId body) const {
  const Transform& t = c.Object()->transform();
  Vec3 pos = t.Position();
  Vec3 scale = t.LossyScale();
  Pose p{{pos.x, pos.y}, t.Rotation(), {scale.x, scale.y}};
  if (body.IsNull()) return p;
  Vec2 bodyPos = world_.GetBodyPosition(body);
  float bodyRot = world_.GetBodyRotation(body);
  p.position = Rotate(p.position - bodyPos, -bodyRot);
  p.rotationDeg -= bodyRot;
  return p;
}

void PhysicsEngine::CreateShape(Collider2D* c) {
  assert(c->shape_.IsNull() && "a collider has one shape at a time");
  Rigidbody2D* rb = LiveBody(c->Object()->GetComponentInParent<Rigidbody2D>());
  BodyId body = rb ? rb->Body() : kNoBody;
  ShapeDesc desc = DescOf(*c);
  std::string why = PhysicsWorld::ValidateShape(desc);
  if (!why.empty()) {
    Log::Error(c->Object()->Path() + ": " + c->TypeName() + ": " + why);
    return;
  }
  c->shape_ = world_.CreateShape(body, desc, ShapePose(*c, body));
  c->body_ = body;
}

void PhysicsEngine::DestroyShape(Collider2D* c) {
  if (c->shape_.IsNull()) return;
  EndContactsOf(c->shape_);
  world_.DestroyShape(c->shape_);
  c->shape_ = {};
  c->body_ = {};
}

void PhysicsEngine::ColliderActive(Collider2D* c, bool active) {
  if (active) {
    DestroyShape(c);  // the body it belongs to may have changed while it was off
    CreateShape(c);
  } else if (!c->shape_.IsNull()) {
    EndContactsOf(c->shape_);
    world_.SetShapeEnabled(c->shape_, false);
  }
}

void PhysicsEngine::ColliderGone(Collider2D* c) {
  DestroyShape(c);
}

void PhysicsEngine::ColliderChanged(Collider2D* c) {
  if (!c->IsActiveAndEnabled()) return;
  DestroyShape(c);
  CreateShape(c);
}

void PhysicsEngine::BodyActive(Rigidbody2D* rb, bool active) {
  if (active) {
    if (!rb->body_.IsNull()) return;
    DropGoneBodies();  // a body coming back must not meet its own old entry
    const Transform& t = rb->Object()->transform();
    Vec3 pos = t.Position();
    rb->body_ = world_.CreateBody(rb->bodyType, {pos.x, pos.y}, t.Rotation(), rb->InstanceId());
    world_.SetGravityScale(rb->body_, rb->gravityScale);
    if (rb->mass > 0) world_.SetMass(rb->body_, rb->mass);
    world_.SetDamping(rb->body_, rb->drag, rb->angularDrag);
    world_.SetFixedRotation(rb->body_, rb->fixedRotation);
    world_.SetVelocity(rb->body_, rb->velocity);
    world_.SetAngularVelocity(rb->body_, rb->angularVelocity);
    bodies_.push_back(rb);
  } else {
    BodyGone(rb);
    return;
  }
  ReattachSubtree(rb->Object());
}

void PhysicsEngine::BodyGone(Rigidbody2D* rb) {
  if (rb->body_.IsNull()) return;
  BodyId body = rb->body_;
  // Its shapes go with it: end their contacts first, then let the colliders stand alone.
  for (auto* c : rb->Object()->GetComponentsInChildren<Collider2D>(true))
    if (c->body_ == body) DestroyShape(c);
  world_.DestroyBody(body);
  rb->body_ = {};
  bodiesGone_ = true;  // dropped from the list in one pass later, not one pass per body
  ReattachSubtree(rb->Object());
}

void PhysicsEngine::ReattachSubtree(GameObject* root) {
  for (auto* c : root->GetComponentsInChildren<Collider2D>(true)) {
    if (!c->IsActiveAndEnabled()) continue;
    Rigidbody2D* rb = LiveBody(c->Object()->GetComponentInParent<Rigidbody2D>());
    BodyId want = rb ? rb->Body() : kNoBody;
    if (!c->shape_.IsNull() && c->body_ == want) continue;
    DestroyShape(c);
    CreateShape(c);
  }
}

void PhysicsEngine::SyncMoved() {
  if (!scene_ || !scene_->HasMoved()) return;
  auto place = [this](Collider2D& c) {
    if (c.shape_.IsNull() || !c.IsActiveAndEnabled()) return;
    world_.SetShapePose(c.shape_, ShapePose(c, c.body_));
  };
  for (GameObject* o : scene_->TakeMoved()) {
    if (!o->ActiveInHierarchy()) continue;
    if (Rigidbody2D* rb = LiveBody(FirstBodyOf(*o))) {
      Vec3 p = o->transform().Position();
      world_.SetBodyPose(rb->Body(), {p.x, p.y}, o->transform().Rotation());
    }
    ForEachActiveCollider(*o, place);
  }
}

void PhysicsEngine::DropGoneBodies() {
  if (!bodiesGone_) return;
  bodiesGone_ = false;
  std::erase_if(bodies_, [](const Ref<Rigidbody2D>& r) { return !r || r->body_.IsNull(); });
}

void PhysicsEngine::WriteBack() {
  if (!scene_) return;
  DropGoneBodies();
  // Objects moved by code before the write-back (rare: the step follows a sync) go back into
  // their bodies afterwards, so then every pose is written as it always was.
  const bool movedBefore = scene_->HasMoved();
  written_.clear();
  for (const Ref<Rigidbody2D>& ref : bodies_) {
    Rigidbody2D* rb = LiveBody(ref.Get());
    if (!rb) continue;
    rb->velocity = world_.GetVelocity(rb->Body());
    rb->angularVelocity = world_.GetAngularVelocity(rb->Body());
    if (rb->bodyType == BodyType::Static) continue;
    GameObject* o = rb->Object();
    Transform& t = o->transform();
    Vec2 p = world_.GetBodyPosition(rb->Body());
    float rotation = world_.GetBodyRotation(rb->Body());
    // A body that did not move (a crowd of kinematic walkers between their moves) already
    // stands where its root transform says: writing the same values back would change nothing.
    if (!movedBefore && !t.Parent() && t.LocalPosition().x == p.x && t.LocalPosition().y == p.y &&
        t.LocalRotation() == rotation)
      continue;
    float z = t.Position().z;
    t.SetPosition({p.x, p.y, z});
    t.SetRotation(rotation);
    written_.push_back(o);
  }
  if (written_.empty()) return;
  // Poses written from the bodies need not go back into them; anything else moved does.
  std::sort(written_.begin(), written_.end());
  for (GameObject* o : scene_->TakeMoved())
    if (!std::binary_search(written_.begin(), written_.end(), o)) scene_->NoteMoved(o);
}

void PhysicsEngine::FixedStep(float dt) {
  SyncMoved();
  world_.Step(dt);
  WriteBack();
  SyncMoved();
  // A copy: handlers may change the world. Kept for its capacity, as a crowd makes thousands of
  // events every step.
  events_ = world_.StepTriggers();
  for (const TriggerEvent& e : events_) {
    auto key = std::minmax(e.a, e.b);
    Collider2D* a = ColliderOf(e.ownerA);
    Collider2D* b = ColliderOf(e.ownerB);
    // A handler earlier in this pass may have switched a collider off: it meets nothing more.
    if (e.phase != TriggerPhase::Exit && (!a || !b)) continue;
    // Most stays (a crowd on the ground) would reach nobody: passed by before anything else.
    if (e.phase == TriggerPhase::Stay && StaysIgnored(*a) && StaysIgnored(*b)) continue;
    if (e.phase != TriggerPhase::Exit && (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()))
      continue;
    switch (e.phase) {
      case TriggerPhase::Enter:
        if (contacts_.Contains(key)) continue;
        AddContact(key);
        break;
      case TriggerPhase::Stay:
        if (!contacts_.Contains(key)) continue;
        break;
      case TriggerPhase::Exit:
        if (!RemoveContact(key)) continue;
        break;
    }
    if (a && b) {
      Deliver(int(e.phase), a, b);
      // The first handler may have destroyed or disabled either side.
      a = ColliderOf(e.ownerA);
      b = ColliderOf(e.ownerB);
      if (a && b && (e.phase == TriggerPhase::Exit || contacts_.Contains(key)))
        Deliver(int(e.phase), b, a);
    }
  }
}

void PhysicsEngine::AddContact(std::pair<ShapeId, ShapeId> key) {
  contacts_.Insert(key);
  partners_.emplace(key.first, key.second);
  partners_.emplace(key.second, key.first);
}

bool PhysicsEngine::RemoveContact(std::pair<ShapeId, ShapeId> key) {
  if (!contacts_.Erase(key)) return false;
  auto unlink = [this](ShapeId from, ShapeId to) {
    auto [first, last] = partners_.equal_range(from);
    for (auto it = first; it != last; ++it)
      if (it->second == to) {
        partners_.erase(it);
        return;
      }
  };
  unlink(key.first, key.second);
  unlink(key.second, key.first);
  return true;
}

void PhysicsEngine::EndContactsOf(ShapeId shape) {
  // In the contacts' own order, as a walk over all of them would find them.
  std::vector<std::pair<ShapeId, ShapeId>> ended;
  auto [first, last] = partners_.equal_range(shape);
  for (auto it = first; it != last; ++it) ended.push_back(std::minmax(shape, it->second));
  std::sort(ended.begin(), ended.end());
  ended.erase(std::unique(ended.begin(), ended.end()), ended.end());
  for (auto& k : ended) {
    RemoveContact(k);
    Collider2D* a = ColliderOf(k.first);
    Collider2D* b = ColliderOf(k.second);
    if (a && b) {
      Deliver(int(TriggerPhase::Exit), a, b);
      Deliver(int(TriggerPhase::Exit), b, a);
    }
  }
}

// Whether no component of the collider's object handles stay messages. Only a "none" found
// before the object's components were ever delivered one is kept (a component's own empty
// handler notes itself at its first call); NoteStays keeps either answer after a delivery.
bool PhysicsEngine::StaysIgnored(Collider2D& c) const {
  if (c.staysNotedAt_ == componentChanges_) return c.staysIgnored_;
  if (AnyHandlesStays(*c.Object())) return false;
  c.staysNotedAt_ = componentChanges_;
  c.staysIgnored_ = true;
  return true;
}

void PhysicsEngine::NoteStays(Collider2D& c) const {
  c.staysIgnored_ = !AnyHandlesStays(*c.Object());
  c.staysNotedAt_ = componentChanges_;
}

void PhysicsEngine::Deliver(int phase, Collider2D* self, Collider2D* other) {
  GameObject* o = self->Object();
  Ref<Collider2D> otherRef = other;
  Ref<Collider2D> selfRef = self;
  // Index loop over a list that handlers may grow; components of a destroyed object get nothing.
  for (size_t i = 0; i < o->Components().size(); ++i) {
    Component* c = o->Components()[i].get();
    Collider2D* oth = otherRef.Get();
    if (!oth) return;
    if (o->IsDestroying() && phase != int(TriggerPhase::Exit)) return;
    switch (TriggerPhase(phase)) {
      case TriggerPhase::Enter:
        c->OnTriggerEnter2D(oth);
        break;
      case TriggerPhase::Stay:
        if (!c->IgnoresTriggerStay()) c->OnTriggerStay2D(oth);
        break;
      case TriggerPhase::Exit:
        c->OnTriggerExit2D(oth);
        break;
    }
  }
  if (TriggerPhase(phase) == TriggerPhase::Stay)
    if (Collider2D* s = selfRef.Get()) NoteStays(*s);
}

void PhysicsEngine::EndFrame() {
  world_.ClearDebugRays();
}

}  // namespace fen
