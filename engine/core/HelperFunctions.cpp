/*
 * Runs delayed and repeating calls as coroutines of a component, and offers small edits of a
 * transform plus a sweep of dead references. Invoke and InvokeRepeating move the action into a
 * routine and hand that to the owner's StartCoroutine, whose handle they return. The transform
 * setters read the whole vector, replace one part and write it back.
 */
#include "engine/core/HelperFunctions.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/WaitFor.h"

namespace fen {
namespace {
// Parameters are taken by value so that the coroutine frame owns them: the action is still needed
// after Invoke has returned, when a reference would dangle.
Routine InvokeRoutine(std::function<void()> action, float time, bool cached) {
  if (cached)
    co_await WaitFor::Seconds(time);
  else
    co_await WaitSeconds(time);
  action();
}

Routine InvokeRepeatingRoutine(std::function<void()> action, float time, float repeatRate,
                               bool cached) {
  if (cached)
    co_await WaitFor::Seconds(time);
  else
    co_await WaitSeconds(time);
  for (;;) {
    // The action runs before the repeat wait, so time 2 and repeatRate 0.5 make calls due at about
    // 2, 2.5 and 3 seconds.
    action();
    if (cached)
      co_await WaitFor::Seconds(repeatRate);
    else
      co_await WaitSeconds(repeatRate);
  }
}

bool Check(Transform* t) {
  if (t) return true;
  Log::Error("transform is null");
  return false;
}
}  // namespace

RoutineHandle HelperFunctions::Invoke(Component* owner, std::function<void()> action, float time,
                                      bool useCachedYields) {
  // Without an owner nothing is scheduled: the action is dropped and the handle is empty.
  if (!owner) return {};
  return owner->StartCoroutine(InvokeRoutine(std::move(action), time, useCachedYields));
}

RoutineHandle HelperFunctions::InvokeRepeating(Component* owner, std::function<void()> action,
                                               float time, float repeatRate, bool useCachedYields) {
  if (!owner) return {};
  return owner->StartCoroutine(
      InvokeRepeatingRoutine(std::move(action), time, repeatRate, useCachedYields));
}

void HelperFunctions::SetX(Transform* t, float x) {
  if (!Check(t)) return;
  Vec3 p = t->Position();
  t->SetPosition({x, p.y, p.z});
}
void HelperFunctions::SetY(Transform* t, float y) {
  if (!Check(t)) return;
  Vec3 p = t->Position();
  t->SetPosition({p.x, y, p.z});
}
void HelperFunctions::SetZ(Transform* t, float z) {
  if (!Check(t)) return;
  Vec3 p = t->Position();
  t->SetPosition({p.x, p.y, z});
}
void HelperFunctions::SizeX(Transform* t, float x) {
  if (!Check(t)) return;
  Vec3 s = t->LocalScale();
  t->SetLocalScale({x, s.y, s.z});
}
void HelperFunctions::SizeY(Transform* t, float y) {
  if (!Check(t)) return;
  Vec3 s = t->LocalScale();
  t->SetLocalScale({s.x, y, s.z});
}

void HelperFunctions::Refresh(std::vector<Ref<GameObject>>& list) {
  // A Ref tests false both when it was null from the start and when its target is gone, so both
  // kinds go. The remaining entries keep their order.
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<GameObject>& r) { return !r; }),
             list.end());
}

}  // namespace fen
