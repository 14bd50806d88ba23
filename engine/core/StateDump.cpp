/*
 * Writes the running game's state as one JSON value by reading the engine and its registries.
 * DumpState gathers the global sections, then walks the scene's roots through DumpTree, which
 * appends one DumpObject result per object to a flat array. The hierarchy survives only in each
 * object's "path" and in the order, parents before their children.
 */
#include "engine/core/StateDump.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PrefStore.h"

namespace fen {
namespace {
using nlohmann::json;

void DumpTree(const GameObject& o, json& out) {
  // Leaving here skips the whole subtree, so children of an object being destroyed are not listed
  // either.
  if (o.IsDestroying()) return;
  out.push_back(DumpObject(o));
  for (auto* c : o.transform().Children()) DumpTree(c->gameObject(), out);
}
}  // namespace

json DumpObject(const GameObject& o) {
  json j;
  j["path"] = o.Path();
  j["name"] = o.name;
  j["tag"] = o.tag;
  std::string layer = LayerNames::ToName(o.layer);
  // A layer without a name is written as its number, so readers must accept both a string and an
  // integer.
  j["layer"] = layer.empty() ? json(o.layer) : json(layer);
  j["active"] = o.ActiveSelf();
  j["activeInHierarchy"] = o.ActiveInHierarchy();
  j["position"] = FieldCodec<Vec3>::Write(o.transform().Position());
  j["localPosition"] = FieldCodec<Vec3>::Write(o.transform().LocalPosition());
  j["localScale"] = FieldCodec<Vec3>::Write(o.transform().LocalScale());
  j["rotation"] = FieldCodec<float>::Write(o.transform().Rotation());
  json comps = json::array();
  for (auto& c : o.Components()) {
    json cj;
    cj["type"] = c->TypeName();
    cj["enabled"] = c->Enabled();
    json fields = json::object();
    // A component without type information still appears, with an empty "fields" object.
    if (const TypeInfo* t = c->Type())
      for (const FieldInfo* f : t->AllFields()) fields[f->name] = f->write(*c);
    cj["fields"] = std::move(fields);
    comps.push_back(std::move(cj));
  }
  j["components"] = std::move(comps);
  return j;
}

json DumpState(Engine& engine) {
  const Clock& clock = Time::Get();
  json j;
  j["frame"] = clock.frame;
  j["time"] = clock.time;
  j["unscaledTime"] = clock.unscaledTime;
  j["timeScale"] = clock.timeScale;
  j["gameSpeed"] = clock.gameSpeed;
  j["scene"] = {{"name", engine.ActiveSceneName()}, {"buildIndex", engine.ActiveBuildIndex()}};
  json prefs = json::object();
  for (auto& [k, v] : engine.Prefs().All()) prefs[k] = v;
  j["prefs"] = std::move(prefs);
  json log = json::array();
  for (const auto& l : Log::Lines())
    log.push_back({{"level", l.level == LogLevel::Error ? "error" : "log"}, {"text", l.text}});
  j["log"] = std::move(log);
  json statics = json::object();
  // Keyed by name, so two statics registered under one name would leave only the later value.
  for (const auto& s : TypeRegistry::Get().Statics()) statics[s.name] = s.write();
  j["statics"] = std::move(statics);
  json objects = json::array();
  for (GameObject* r : engine.GetScene().Roots()) DumpTree(*r, objects);
  j["objects"] = std::move(objects);
  return j;
}

}  // namespace fen
