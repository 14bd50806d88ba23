// Delayed calls run as routines of a component, so they live and die with it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace fen {

class GameObject;
class Transform;

class HelperFunctions {
 public:
  // Waits `time` scaled seconds, then calls `action` once (never within this call).
  static RoutineHandle Invoke(Component* owner, std::function<void()> action, float time,
                              bool useCachedYields = true);
  // Waits `time`, then calls `action` every `repeatRate` seconds until stopped.
  static RoutineHandle InvokeRepeating(Component* owner, std::function<void()> action, float time,
                                       float repeatRate, bool useCachedYields = true);
  static void SetX(Transform* transform, float x);
  static void SetY(Transform* transform, float y);
  static void SetZ(Transform* transform, float z);
  static void SizeX(Transform* transform, float x);
  static void SizeY(Transform* transform, float y);
  // Drops entries whose object has been destroyed.
  static void Refresh(std::vector<Ref<GameObject>>& list);
};

}  // namespace fen
