#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace fen {
namespace {
Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void Transform::Touch() {
  ++version_;
  if (Scene* s = owner_->GetScene()) s->NoteMoved(owner_);
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  Touch();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Touch();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 s = LossyScale();
  Vec2 p = Rotate({local.x * s.x, local.y * s.y}, Rotation());
  Vec3 origin = Position();
  return {origin.x + p.x, origin.y + p.y, origin.z + local.z * s.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 origin = Position();
  Vec3 s = LossyScale();
  Vec2 p = Rotate({world.x - origin.x, world.y - origin.y}, -Rotation());
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(p.x, s.x), div(p.y, s.y), div(world.z - origin.z, s.z)};
}

Vec3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

float Transform::Rotation() const {
  return parent_ ? parent_->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
  localRotation_ = parent_ ? degrees - parent_->Rotation() : degrees;
  Touch();
}

Vec3 Transform::LossyScale() const {
  if (!parent_) return localScale_;
  Vec3 p = parent_->LossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec2 Transform::Right() const {
  return Rotate({1, 0}, Rotation());
}
Vec2 Transform::Up() const {
  return Rotate({0, 1}, Rotation());
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  auto& c = parent_->children_;
  return int(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  Vec3 worldPos = Position();
  float worldRot = Rotation();
  Vec3 worldScale = LossyScale();
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? worldRot - parent_->Rotation() : worldRot;
    if (parent_) {
      Vec3 ps = parent_->LossyScale();
      auto div = [](float a, float b) { return b == 0 ? a : a / b; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localScale_ = worldScale;
    }
  }
  Touch();
  if (Scene* s = owner_->GetScene()) s->RefreshActive(owner_);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto* c : cur->children_)
      if (c->owner_->name == part) {
        next = c;
        break;
      }
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

}  // namespace fen
