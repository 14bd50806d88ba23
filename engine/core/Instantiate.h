// Templates (prefabs) and copies of them and of objects made while the game runs, and the
// ends of objects: destroying them, or keeping them across scene changes. Template files are
// read by the scene loader (SceneLoader.h).
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"

namespace fen {

class Component;
class Scene;
class Transform;

// A template (prefab): an object tree kept dormant, copied into the scene on demand.
class Template {
 public:
  Template();
  ~Template();
  GameObject* Root() const { return root_; }
  const std::string& Name() const { return root_->name; }
  // Builds a template from the JSON of a template file; null with `error` set when it is bad.
  static std::shared_ptr<const Template> FromJson(const nlohmann::json& doc,
                                                  const std::string& file, std::string& error);

 private:
  std::unique_ptr<Scene> holder_;
  GameObject* root_ = nullptr;
};
using Prefab = std::shared_ptr<const Template>;

// Copies of templates and objects, woken at once. The copy of a template or object is named
// "<name>(Clone)". Null when the template is missing.
GameObject* Instantiate(const Template* prefab, Vec3 position, float rotationDegrees = 0,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vec3 position, float rotationDegrees = 0,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original);
inline GameObject* Instantiate(const Prefab& prefab, Vec3 position, float rotationDegrees = 0,
                               Transform* parent = nullptr) {
  return Instantiate(prefab.get(), position, rotationDegrees, parent);
}

// Copies `original` and its children into `scene` as dormant objects under `parent`, with
// every field copied and references inside the tree pointing into the copy. The copy keeps the
// original's name; nothing of it runs until the scene activates it.
GameObject* CopyDormant(const GameObject& original, Scene& scene, Transform* parent);

// Destroy at the end of the frame, or after `delay` seconds of scaled time.
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* c);
void DontDestroyOnLoad(GameObject* obj);

}  // namespace fen
