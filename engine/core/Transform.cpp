/*
 * Keeps each object's local pose and works out world values on demand by walking up the parents;
 * no world value is cached. Points use the full matrix from WorldPose, while rotation and scale
 * queries take the cheaper WorldOrientation, and both rely on Orient so they agree. World setters
 * convert through the parent's inverse into local values. Each change must end in Touch, which
 * bumps the versions of the subtree and tells the scene.
 */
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
// An odd number of flipped axes: the chain is a mirror image.
bool Mirrored(Vec3 scale) {
  return (scale.x < 0) != (scale.y < 0);
}
}  // namespace

void Transform::Touch() {
  // Children move with their parent: their world poses change too.
  ++version_;
  // Descendants only get a new version; the scene is told about the moved object alone, so it has
  // to account for the subtree itself.
  for (Transform* c : children_) c->TouchTree();
  if (Scene* s = owner_->GetScene()) {
    s->NoteMoved(owner_);
    s->NoteLookChanged(owner_);
  }
}

void Transform::TouchTree() {
  ++version_;
  for (Transform* c : children_) c->TouchTree();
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

Transform::Pose Transform::WorldPose() const {
  // Rotation 0 keeps the exact axes, so unrotated chains compose without rounding.
  float c = 1, s = 0;
  if (localRotation_ != 0) {
    float r = localRotation_ * kDeg2Rad;
    c = std::cos(r);
    s = std::sin(r);
  }
  Pose local;
  local.xx = c * localScale_.x;
  local.xy = s * localScale_.x;
  local.yx = -s * localScale_.y;
  local.yy = c * localScale_.y;
  local.offset = {localPosition_.x, localPosition_.y};
  local.z = localPosition_.z;
  local.rotation = localRotation_;
  local.scale = localScale_;
  if (!parent_) return local;

  Pose p = parent_->WorldPose();
  Pose w;
  // Sends each local axis through the parent's axes, the 2D matrix product parent * local.
  // Swapping the order would apply the parent's scale before the child's rotation.
  w.xx = p.xx * local.xx + p.yx * local.xy;
  w.xy = p.xy * local.xx + p.yy * local.xy;
  w.yx = p.xx * local.yx + p.yx * local.yy;
  w.yy = p.xy * local.yx + p.yy * local.yy;
  w.offset = {p.offset.x + (p.xx * local.offset.x + p.yx * local.offset.y),
              p.offset.y + (p.xy * local.offset.x + p.yy * local.offset.y)};
  // Depth is scaled but not rotated: local z 2 below a parent at z 5 with z scale 3 gives 5 + 2 *
  // 3 = 11.
  w.z = p.z + local.z * p.scale.z;
  w.rotation = p.rotation;
  w.scale = p.scale;
  Orient(w.rotation, w.scale);
  return w;
}

void Transform::Orient(float& rotation, Vec3& scale) const {
  // In a mirror a turn to the left shows as a turn to the right.
  rotation += Mirrored(scale) ? -localRotation_ : localRotation_;
  // Multiplied in after the turn, so a transform's own flip doesn't reverse its own rotation, only
  // those below it. At rotation 30 with x scale -1 it stays at 30, and a child turned by 10 shows
  // as 20.
  scale = {scale.x * localScale_.x, scale.y * localScale_.y, scale.z * localScale_.z};
}

void Transform::WorldOrientation(float& rotation, Vec3& scale) const {
  if (parent_) {
    parent_->WorldOrientation(rotation, scale);
    Orient(rotation, scale);
  } else {
    rotation = localRotation_;
    scale = localScale_;
  }
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Pose p = WorldPose();
  return {p.offset.x + (p.xx * local.x + p.yx * local.y),
          p.offset.y + (p.xy * local.x + p.yy * local.y), p.z + local.z * p.scale.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Pose p = WorldPose();
  float dx = world.x - p.offset.x, dy = world.y - p.offset.y;
  // A zero scale squashes an axis; that axis maps back to 0.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  float z = div(world.z - p.z, p.scale.z);
  // Plain division here avoids the rounding of the determinant, and handles a zero scale axis by
  // axis.
  if (p.xy == 0 && p.yx == 0) return {div(dx, p.xx), div(dy, p.yy), z};  // unrotated: exact
  float det = p.xx * p.yy - p.yx * p.xy;
  if (det != 0) return {(p.yy * dx - p.yx * dy) / det, (p.xx * dy - p.xy * dx) / det, z};
  // A zero determinant means an axis is squashed and the matrix has no inverse. Undoing the
  // rotation first lets the surviving axis still be divided by its scale, while the squashed one
  // gives 0.
  Vec2 q = Rotate({dx, dy}, -p.rotation);
  return {div(q.x, p.scale.x), div(q.y, p.scale.y), z};
}

Vec3 Transform::Position() const {
  // An object's own rotation and scale don't move its origin, so only the parent's pose matters.
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

float Transform::Rotation() const {
  float rotation;
  Vec3 scale;
  WorldOrientation(rotation, scale);
  return rotation;
}

float Transform::LocalRotationBelow(float worldDegrees) const {
  float rotation;
  Vec3 scale;
  WorldOrientation(rotation, scale);
  float turn = worldDegrees - rotation;
  // Undoes what Orient will do. Below a mirrored parent at 30, showing 90 needs a turn of 60,
  // stored as -60; Orient then computes 30 - (-60) = 90.
  return Mirrored(scale) ? -turn : turn;
}

void Transform::SetRotation(float degrees) {
  localRotation_ = parent_ ? parent_->LocalRotationBelow(degrees) : degrees;
  Touch();
}

Vec3 Transform::LossyScale() const {
  float rotation;
  Vec3 scale;
  WorldOrientation(rotation, scale);
  return scale;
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
  // Searches the parent's list, so the cost grows with the number of siblings. A transform without
  // a parent reports 0.
  return int(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // World values must be read before the links change, since they are computed through parent_.
  Vec3 worldPos = Position();
  float worldRot = Rotation();
  Vec3 worldScale = LossyScale();
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  parent_ = parent;
  // The transform becomes the last child of its new parent; the old siblings keep their order.
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? parent_->LocalRotationBelow(worldRot) : worldRot;
    if (parent_) {
      Vec3 ps = parent_->LossyScale();
      // World scale 6 below a parent of scale 2 is stored as 3. Below a zero scale no local value
      // can restore it, so the world value is kept as it is.
      auto div = [](float a, float b) { return b == 0 ? a : a / b; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localScale_ = worldScale;
    }
  }
  Touch();
  // Done after relinking because whether an object is active in the hierarchy depends on its new
  // ancestors.
  if (Scene* s = owner_->GetScene()) s->RefreshActive(owner_);
}

// Takes the first child whose name matches at each step and doesn't go back: with two children
// "A", "A/B" looks only in the first. An empty path returns this transform, and a missing part
// returns null.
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
