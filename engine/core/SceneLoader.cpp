/*
 * Turns scene and template JSON into dormant game objects, in the caller's scene or in the scene a
 * template holds. One Builder per document walks the objects depth first, applying template
 * copies, plain keys, overrides and components, and queues the references it meets. Those are
 * bound by ResolveFixes once the whole tree stands, because a reference may name an object that
 * comes later in the document. The first failure ends the walk, and its JSON path becomes the
 * error. A "template" key goes through the asset loader registered here, which re-enters the same
 * code for the nested file.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <functional>

#include "engine/base/Log.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonFile.h"
#include "engine/core/TypeRegistry.h"

namespace fen {
namespace {

using nlohmann::json;

class Builder final : public LoadContext {
 public:
  Builder(Scene& scene, std::string file, bool isTemplate)
      : scene_(scene), isTemplate_(isTemplate) {
    file_ = std::move(file);
  }

  // Stores the reference with the current where_, so a failure found long after the field was read
  // still names that field's JSON path. ReadFields has to set where_ before it calls a field's
  // reader.
  void DeferRef(std::string path, std::string expected,
                std::function<bool(GameObject*)> bind) override {
    fixes_.push_back({std::move(path), std::move(expected), std::move(bind), where_});
  }

  // Keeps only the first error, so a caller that fails in turn can't replace the most specific
  // path. Returning false lets a bool method report and leave in one statement; the
  // pointer-returning BuildObject uses a comma expression to yield nullptr instead.
  bool Fail(const std::string& where, const std::string& what) {
    if (error_.empty()) error_ = where + ": " + what;
    return false;
  }
  const std::string& Error() const { return error_; }

  GameObject* BuildObject(const json& j, Transform* parent, const std::string& where) {
    if (!j.is_object()) return Fail(where, "expected an object"), nullptr;
    static const char* kKeys[] = {"name",     "tag",      "layer", "active",
                                  "position", "rotation", "scale", "components",
                                  "children", "template", "set"};
    // Unknown keys are rejected before any object is created, so a misspelt key is an error with a
    // path and not a silently ignored setting.
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const char* k : kKeys) known = known || it.key() == k;
      if (!known) return Fail(where + "/" + it.key(), "unknown key"), nullptr;
    }
    GameObject* o = nullptr;
    if (j.contains("template")) {
      const json& t = j["template"];
      if (!t.is_string()) return Fail(where + "/template", "expected a template path"), nullptr;
      std::string err;
      auto prefab = Assets::Load<Template>(t.get<std::string>(), err);
      if (!prefab) return Fail(where + "/template", err), nullptr;
      // The copy goes straight into this builder's scene under the given parent, so the keys,
      // overrides and children below change this copy and leave the loaded template as it was.
      o = CopyDormant(*prefab->Root(), scene_, parent);
    } else {
      o = scene_.CreateDormant("GameObject", parent);
    }
    created_.push_back(o);
    // Recorded before anything else can fail: DiscardAll works from roots_, and a half-built tree
    // missing from that list would stay in the scene. Descendants need no entry, since they hang
    // below a root.
    if (!parent) roots_.push_back(o);
    // The recursion creates the outermost object first, so root_ is the top of the document and
    // later objects leave it alone.
    if (!root_) root_ = o;
    if (!ApplyObjectKeys(*o, j, where)) return nullptr;
    // Overrides run before this object's own components and children are added, so a "set" key can
    // reach only what came with the template copy. Moving this step down would let it match a
    // newly added component or child of the same name.
    if (j.contains("set") && !ApplyOverrides(*o, j["set"], where + "/set")) return nullptr;
    if (j.contains("components")) {
      const json& cs = j["components"];
      if (!cs.is_array()) return Fail(where + "/components", "expected an array"), nullptr;
      for (size_t i = 0; i < cs.size(); ++i)
        if (!BuildComponent(*o, cs[i], where + "/components/" + std::to_string(i))) return nullptr;
    }
    if (j.contains("children")) {
      const json& ch = j["children"];
      if (!ch.is_array()) return Fail(where + "/children", "expected an array"), nullptr;
      for (size_t i = 0; i < ch.size(); ++i)
        if (!BuildObject(ch[i], &o->transform(), where + "/children/" + std::to_string(i)))
          return nullptr;
    }
    return o;
  }

  // Call once, after the last BuildObject. A path that leads nowhere and a target that bind
  // refuses are separate errors, both reported at the field that held the reference.
  bool ResolveFixes() {
    for (auto& f : fixes_) {
      GameObject* target = Resolve(f.path);
      if (!target) return Fail(f.where, "no object at \"" + f.path + "\"");
      if (!f.bind(target)) return Fail(f.where, "\"" + f.path + "\" is not an " + f.expected);
    }
    return true;
  }

  void DiscardAll() {
    // Dormant objects: no lifecycle steps run; destroy them quietly.
    scene_.DiscardDormant(roots_);
  }

  std::vector<GameObject*>& Roots() { return roots_; }
  GameObject* Root() const { return root_; }

 private:
  struct Fix {
    std::string path, expected;
    std::function<bool(GameObject*)> bind;
    std::string where;
  };

  bool ApplyObjectKeys(GameObject& o, const json& j, const std::string& where) {
    std::string err;
    if (j.contains("name")) {
      if (!j["name"].is_string()) return Fail(where + "/name", "expected a string");
      o.name = j["name"].get<std::string>();
    }
    if (j.contains("tag")) {
      if (!j["tag"].is_string()) return Fail(where + "/tag", "expected a string");
      o.tag = j["tag"].get<std::string>();
    }
    if (j.contains("layer")) {
      const json& l = j["layer"];
      if (l.is_string()) {
        int layer = LayerNames::ToLayer(l.get<std::string>());
        if (layer < 0)
          return Fail(where + "/layer", "unknown layer \"" + l.get<std::string>() + "\"");
        o.layer = layer;
      } else if (l.is_number_integer() &&
                 (l.is_number_unsigned() ? l.get<uint64_t>() < 32
                                         : l.get<int64_t>() >= 0 && l.get<int64_t>() < 32)) {
        o.layer = int(l.get<int64_t>());
      } else {
        return Fail(where + "/layer", "expected a layer name");
      }
    }
    if (j.contains("active")) {
      if (!j["active"].is_boolean()) return Fail(where + "/active", "expected true or false");
      o.SetActive(j["active"].get<bool>());
    }
    if (j.contains("position")) {
      Vec3 p;
      if (!FieldCodec<Vec3>::Read(p, j["position"], *this, err))
        return Fail(where + "/position", err);
      o.transform().SetLocalPosition(p);
    }
    if (j.contains("rotation")) {
      float r;
      if (!codec::ReadFloat(r, j["rotation"], err)) return Fail(where + "/rotation", err);
      o.transform().SetLocalRotation(r);
    }
    if (j.contains("scale")) {
      Vec3 s{1, 1, 1};
      // Two numbers are enough for a flat object: [2, 3] becomes (2, 3, 1), leaving z unscaled.
      // Other shapes go to the Vec3 reader, which reports what is wrong with them.
      if (j["scale"].is_array() && j["scale"].size() == 2) {
        Vec2 s2;
        if (!FieldCodec<Vec2>::Read(s2, j["scale"], *this, err)) return Fail(where + "/scale", err);
        s = {s2.x, s2.y, 1};
      } else if (!FieldCodec<Vec3>::Read(s, j["scale"], *this, err)) {
        return Fail(where + "/scale", err);
      }
      o.transform().SetLocalScale(s);
    }
    return true;
  }

  // Shared by new components and template overrides. Fields are applied one at a time, so a
  // failure leaves the earlier ones written; callers give up on the whole build in that case.
  bool ReadFields(Component& c, const json& fields, const std::string& where) {
    if (!fields.is_object()) return Fail(where, "expected an object of field values");
    const TypeInfo* type = c.Type();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      std::string fw = where + "/" + it.key();
      // Handled ahead of the type's own fields, so "enabled" works inside an override, which has
      // no separate place for it. A registered field of that name would not be reached from here.
      if (it.key() == "enabled") {
        if (!it.value().is_boolean()) return Fail(fw, "expected true or false");
        c.SetEnabled(it.value().get<bool>());
        continue;
      }
      const FieldInfo* f = type ? type->FindField(it.key()) : nullptr;
      if (!f) return Fail(fw, "unknown field of " + c.TypeName());
      std::string err;
      where_ = fw;
      if (!f->read(c, it.value(), *this, err)) return Fail(fw, err);
    }
    return true;
  }

  bool BuildComponent(GameObject& o, const json& j, const std::string& where) {
    if (!j.is_object()) return Fail(where, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
        return Fail(where + "/" + it.key(), "unknown key");
    if (!j.contains("type") || !j["type"].is_string())
      return Fail(where + "/type", "expected a component type name");
    const std::string name = j["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(name);
    if (!type) return Fail(where + "/type", "unknown component type \"" + name + "\"");
    if (!type->create) return Fail(where + "/type", "\"" + name + "\" cannot be placed in a scene");
    // The component joins its object before its fields are read, so on a later error it goes away
    // together with that object.
    Component* c = o.AddComponent(type->create());
    if (j.contains("enabled")) {
      if (!j["enabled"].is_boolean()) return Fail(where + "/enabled", "expected true or false");
      c->SetEnabled(j["enabled"].get<bool>());
    }
    if (j.contains("fields") && !ReadFields(*c, j["fields"], where + "/fields")) return false;
    // Checked only after the fields are in, as a rule of the type may depend on several values
    // together. The error names the component as a whole, not one field.
    if (std::string why = type->Check(*c); !why.empty()) return Fail(where, why);
    return true;
  }

  // "set": {"Type": {...}, "Child/Path:Type": {...}} changes fields of a template copy.
  bool ApplyOverrides(GameObject& o, const json& set, const std::string& where) {
    if (!set.is_object()) return Fail(where, "expected an object");
    for (auto it = set.begin(); it != set.end(); ++it) {
      std::string key = it.key(), path, typeName = key;
      // Splits at the last colon, so the type name is what follows it and the path may itself
      // contain colons. "Arm/Hand:Light" gives path "Arm/Hand" and type "Light"; plain "Light" has
      // an empty path and means the copied object itself.
      if (size_t colon = key.rfind(':'); colon != std::string::npos) {
        path = key.substr(0, colon);
        typeName = key.substr(colon + 1);
      }
      GameObject* target = &o;
      if (!path.empty()) {
        Transform* t = o.transform().Find(path);
        if (!t) return Fail(where + "/" + key, "no child \"" + path + "\" in the template");
        target = &t->gameObject();
      }
      Component* comp = nullptr;
      // With several components of one type on the object, the first one takes the override and
      // the others can't be addressed.
      for (auto& c : target->Components())
        if (c->TypeName() == typeName) {
          comp = c.get();
          break;
        }
      if (!comp) return Fail(where + "/" + key, "no " + typeName + " on that object");
      if (!ReadFields(*comp, it.value(), where + "/" + key)) return false;
      if (std::string why = comp->Type()->Check(*comp); !why.empty())
        return Fail(where + "/" + key, why);
    }
    return true;
  }

  // In a template, "." is the root and a path without a leading slash starts among the root's
  // children. In a scene the first part names a root object, with or without the slash:
  // "/Player/Gun" and "Player/Gun" both look for "Gun" below the root "Player". "." has no meaning
  // in a scene and fails.
  GameObject* Resolve(const std::string& path) {
    if (path == ".") return isTemplate_ ? root_ : nullptr;
    std::string_view p = path;
    bool absolute = !p.empty() && p[0] == '/';
    if (isTemplate_ && !absolute) {
      Transform* t = root_->transform().Find(p);
      return t ? &t->gameObject() : nullptr;
    }
    if (absolute) p.remove_prefix(1);
    size_t slash = p.find('/');
    std::string_view rootName = p.substr(0, slash);
    for (GameObject* r : roots_) {
      if (r->name != rootName) continue;
      if (slash == std::string_view::npos) return r;
      // A miss goes on to the next root, so when two roots share a name the path may still be
      // found below the second.
      if (Transform* t = r->transform().Find(p.substr(slash + 1))) return &t->gameObject();
    }
    // Objects kept from an earlier scene can be referenced too.
    return scene_.Find(std::string("/").append(p));
  }

  Scene& scene_;
  bool isTemplate_;
  std::vector<GameObject*> roots_, created_;
  GameObject* root_ = nullptr;
  std::vector<Fix> fixes_;
  std::string where_;
  std::string error_;
};

// Templates being read, outermost first. A template that names itself, directly or through
// others, would otherwise recurse until the stack runs out; the depth cap also catches a cycle
// that spells one path two ways.
constexpr size_t kMaxTemplateDepth = 32;
// The vector is created on first use, so it exists however early a template is loaded during
// static initialization.
std::vector<std::string>& TemplatesBeingRead() {
  static std::vector<std::string> chain;
  return chain;
}

// Initializing this constant registers the loader as a side effect; its value carries no
// information.
const bool kTemplateLoaderRegistered = [] {
  Assets::RegisterLoader<Template>([](const std::string& path, std::string& error) -> Prefab {
    std::vector<std::string>& chain = TemplatesBeingRead();
    auto seen = std::find(chain.begin(), chain.end(), path);
    if (seen != chain.end() || chain.size() >= kMaxTemplateDepth) {
      error = seen != chain.end() ? "template cycle: "
                                  : "templates nested deeper than " +
                                        std::to_string(kMaxTemplateDepth) + " levels: ";
      // Lists the chain from the repeated template on: with X, A and B being read, a request for A
      // reports "A -> B -> A" and leaves out X. When the depth cap was hit, the whole chain is
      // listed.
      for (auto it = seen != chain.end() ? seen : chain.begin(); it != chain.end(); ++it)
        error += *it + " -> ";
      error += path;
      return nullptr;
    }
    auto doc = ReadJsonFile(Assets::Resolve(path), error);
    if (!doc) return nullptr;
    // The path must be on the chain while FromJson runs, since nested templates load from inside
    // that call. Popping afterwards, on failure too, lets a sibling use the same template without
    // being taken for a cycle.
    chain.push_back(path);
    Prefab t = Template::FromJson(*doc, path, error);
    chain.pop_back();
    return t;
  });
  return true;
}();

}  // namespace

// On failure ok stays false and roots stays empty, though sceneName may already be set. The
// top-level "comment" key is accepted and ignored.
SceneFileResult BuildSceneJson(Scene& scene, const json& doc, const std::string& file) {
  SceneFileResult result;
  if (!doc.is_object()) {
    Log::Error(file + ": expected a scene object at the top");
    return result;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() != "scene" && it.key() != "objects" && it.key() != "comment") {
      Log::Error(file + ": /" + it.key() + ": unknown key");
      return result;
    }
  }
  if (doc.contains("scene")) {
    if (!doc["scene"].is_string()) {
      Log::Error(file + ": /scene: expected the scene's name");
      return result;
    }
    result.sceneName = doc["scene"].get<std::string>();
  }
  if (!doc.contains("objects") || !doc["objects"].is_array()) {
    Log::Error(file + ": /objects: expected an array of objects");
    return result;
  }
  Builder b(scene, file, false);
  const json& objs = doc["objects"];
  bool ok = true;
  for (size_t i = 0; i < objs.size() && ok; ++i)
    ok = b.BuildObject(objs[i], nullptr, "/objects/" + std::to_string(i)) != nullptr;
  ok = ok && b.ResolveFixes();
  if (!ok) {
    Log::Error(file + ": " + b.Error());
    // References may fail after every object was built, so the discard covers complete trees as
    // well as a partly built one.
    b.DiscardAll();
    return result;
  }
  result.ok = true;
  result.roots = b.Roots();
  return result;
}

SceneFileResult BuildSceneFile(Scene& scene, const std::string& path) {
  std::string error;
  auto doc = ReadJsonFile(path, error);
  if (!doc) {
    Log::Error(path + ": " + error);
    return {};
  }
  return BuildSceneJson(scene, *doc, path);
}

// Objects are built in the template's own holder scene, not in a game scene. root_ is set only
// after the references resolve, so a returned template has its root; on failure the caller gets
// null and the error text.
Prefab Template::FromJson(const json& doc, const std::string& file, std::string& error) {
  auto t = std::shared_ptr<Template>(new Template());
  Builder b(*t->holder_, file, true);
  GameObject* root = b.BuildObject(doc, nullptr, "");
  if (!root || !b.ResolveFixes()) {
    error = b.Error();
    if (!error.empty() && error[0] == ':') error = "/" + error.substr(2);
    return nullptr;
  }
  t->root_ = root;
  return t;
}

}  // namespace fen
