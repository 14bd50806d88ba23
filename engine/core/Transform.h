// Position, z rotation (degrees) and scale of an object, local to its parent.
//
// The world pose is the product of the local poses (translate * rotate * scale, parent first),
// so points go through mirrored and rotated parents exactly. World Rotation() and LossyScale()
// describe that pose as "rotate by Rotation(), after scaling by LossyScale()":
//   - LossyScale() is the per-axis product of the local scales up the chain, so an object under
//     a parent flipped to x-scale -1 reports a negative x scale (a flip), never a half turn;
//   - Rotation() adds the local rotations up the chain, each one reversed where the chain above
//     it is mirrored (an odd number of negative scale axes), as in a mirror a turn to the left
//     looks like a turn to the right.
// Both are exact unless a non-uniform scale sits above a rotated child: that shears the child,
// which no rotation and scale describe, and then only the points (TransformPoint and friends)
// are exact.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace fen {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  float LocalRotation() const { return localRotation_; }  // degrees about z
  void SetLocalRotation(float degrees);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 Position() const;
  void SetPosition(Vec3 p);
  float Rotation() const;  // world z rotation, degrees (see above for mirrored parents)
  void SetRotation(float degrees);
  Vec3 LossyScale() const;  // negative on an axis the chain flips
  void Translate(Vec3 delta) { SetPosition(Position() + delta); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // The world x and y directions of Rotation(), unit length; a flip does not turn them.
  Vec2 Right() const;
  Vec2 Up() const;

  Transform* Parent() const { return parent_; }
  // Keeps the world position when `keepWorld`, like re-parenting in an editor.
  void SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  Transform* Find(std::string_view path) const;  // "Child/Grandchild"
  bool IsChildOf(const Transform* other) const;
  int SiblingIndex() const;

  // Bumped on every change of this transform's world pose: a change of it or of an ancestor, or
  // a new parent. Equal versions of one transform mean an unchanged world pose, so whoever
  // keeps something worked out from the pose (bounds, an area) checks one word to reuse it.
  uint32_t Version() const { return version_; }

 private:
  friend class GameObject;
  friend class Scene;
  // world = linear * local + offset in the plane; world z = z + scale.z * local z.
  struct Pose {
    float xx = 1, xy = 0;  // where local (1, 0) goes
    float yx = 0, yy = 1;  // where local (0, 1) goes
    Vec2 offset;
    float z = 0;
    float rotation = 0;  // degrees
    Vec3 scale{1, 1, 1};
  };
  Pose WorldPose() const;
  // Just the rotation and scale of the world pose: what most readers need, without the trig.
  void WorldOrientation(float& rotation, Vec3& scale) const;
  // Below a parent of world rotation and scale `rotation`, `scale`, turns and scales them on by
  // this transform's local rotation and scale: the one rule for world rotation and scale.
  void Orient(float& rotation, Vec3& scale) const;
  // The local rotation a child needs to show as `worldDegrees` below this transform.
  float LocalRotationBelow(float worldDegrees) const;
  // Notes a change of this transform's own pose: bumps its version and its descendants'.
  void Touch();
  void TouchTree();  // the version bump alone, for a subtree whose root moved
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  uint32_t version_ = 0;
};

}  // namespace fen
