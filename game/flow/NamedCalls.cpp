/*
 * Finds a component by its registered class name and runs an operation or reads or writes a field
 * on it through its type information. The calls by type name look the component up first and then
 * share Call or WriteField with the calls that already hold one. Whatever cannot be found ends in
 * false or a null value.
 */
#include "game/flow/NamedCalls.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SceneLookup.h"

namespace fen::game {
namespace {

// Takes a null component or one without type information, which spares ReadField and WriteField
// their own checks.
const FieldInfo* FindField(const Component* c, std::string_view name) {
  return c && c->Type() ? c->Type()->FindField(name) : nullptr;
}

// Writing a field by code resolves object paths right away in the running scene.
class ImmediateRefs final : public LoadContext {
 public:
  // Has no result to return, so a path that finds nothing, or an object that bind refuses, is
  // remembered in failed for WriteField to report.
  void DeferRef(std::string path, std::string expected,
                std::function<bool(GameObject*)> bind) override {
    Scene* scene = Scene::Current();
    GameObject* obj = scene ? scene->Find(path) : nullptr;
    if (!obj || !bind(obj)) {
      Log::Error("no " + expected + " at " + path);
      failed = true;
    }
  }
  bool failed = false;
};

}  // namespace

bool NamedCalls::CallFirst(std::string_view type, std::string_view op) {
  return Call(SceneLookup::FindByTypeName(type), op);
}

bool NamedCalls::CallFirstEvenInactive(std::string_view type, std::string_view op) {
  return Call(SceneLookup::FindByTypeName(type, true), op);
}

bool NamedCalls::Call(Component* component, std::string_view op) {
  if (!component || !component->Type()) return false;
  const OperationInfo* info = component->Type()->FindOperation(op);
  if (!info) return false;
  info->call(*component);
  return true;
}

nlohmann::json NamedCalls::ReadField(const Component* component, std::string_view field) {
  const FieldInfo* f = FindField(component, field);
  return f ? f->write(*component) : nlohmann::json();
}

bool NamedCalls::WriteField(Component* component, std::string_view field,
                            const nlohmann::json& value) {
  const FieldInfo* f = FindField(component, field);
  if (!f) return false;
  ImmediateRefs refs;
  std::string error;
  if (!f->read(*component, value, refs, error)) {
    Log::Error(component->TypeName() + "." + std::string(field) + ": " + error);
    return false;
  }
  // The read can succeed while a reference in the value did not resolve, so both have to be
  // checked.
  return !refs.failed;
}

bool NamedCalls::WriteFirst(std::string_view type, std::string_view field,
                            const nlohmann::json& value) {
  return WriteField(SceneLookup::FindByTypeName(type), field, value);
}

}  // namespace fen::game
