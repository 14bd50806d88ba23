/*
 * Remembers whether the window has focus and passes each change to the audio engine and then to
 * the current scene's components. The flag is updated even when neither exists.
 */
#include "engine/components/Application.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/components/AudioEngine.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace fen {
namespace {
// Counts as focused until the first notice arrives.
bool& Focused() {
  static bool focused = true;
  return focused;
}
}  // namespace

bool Application::IsFocused() {
  return Focused();
}

void Application::NotifyFocus(bool focused) {
  Focused() = focused;
  if (AudioEngine* audio = AudioEngine::Current()) audio->SetFocus(focused);
  Scene* scene = Scene::Current();
  if (!scene) return;
  std::string_view name = focused ? "OnApplicationFocusGained" : "OnApplicationFocusLost";
  // Gather first: a handler may create or destroy objects.
  std::vector<std::pair<Ref<Component>, const OperationInfo*>> calls;
  for (const auto& o : scene->Objects()) {
    if (o->IsDestroying() || !o->ActiveInHierarchy()) continue;
    for (Component* c : o->GetComponents<Component>())
      if (const OperationInfo* op = c->Type() ? c->Type()->FindOperation(name) : nullptr)
        calls.emplace_back(c, op);
  }
  // A handler may have destroyed a gathered component, hence the null check; activity is not
  // tested again, so one deactivated meanwhile still gets its call.
  for (auto& [component, op] : calls)
    if (Component* c = component.Get()) op->call(*c);
}

}  // namespace fen
