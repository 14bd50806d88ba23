#include "game/camera/FollowObject.h"

#include "engine/base/Log.h"
#include "engine/components/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(FollowObject) {
  t.Field("target", &FollowObject::target);
  t.Field("offset", &FollowObject::offset);
  t.Field("followX", &FollowObject::followX);
  t.Field("followY", &FollowObject::followY);
}

void FollowObject::Start() {
  if (!target) {
    Camera* main = Camera::Main();
    if (main) target = main->Object();
  }
  if (!target) Log::Error("FollowObject on " + Object()->Path() + ": no target and no main camera");
}

void FollowObject::Update() {
  // A switched-off axis keeps this object's own coordinate; with both off, or the target gone,
  // nothing is written.
  if (!target || (!followX && !followY)) return;
  Vec3 own = transform().Position();
  Vec3 aim = target->transform().Position();
  float x = followX ? aim.x + offset.x : own.x;
  float y = followY ? aim.y + offset.y : own.y;
  transform().SetPosition({x, y, own.z});
}

}  // namespace fen::game
