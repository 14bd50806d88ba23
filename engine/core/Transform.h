// Position, z rotation (degrees) and scale of an object, local to its parent.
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
  float Rotation() const;  // world z rotation, degrees
  void SetRotation(float degrees);
  Vec3 LossyScale() const;
  void Translate(Vec3 delta) { SetPosition(Position() + delta); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec2 Right() const;  // the local x axis in world space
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

  // Bumped on every change of this transform or an ancestor; physics re-reads poses that moved.
  uint32_t Version() const { return version_; }

 private:
  friend class GameObject;
  friend class Scene;
  void Touch();
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  uint32_t version_ = 0;
};

}  // namespace fen
