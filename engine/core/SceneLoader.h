// Scene and template files (JSON; see docs/scene-format.md), template copies and object copies.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace fen {

struct SceneFileResult {
  bool ok = false;
  std::vector<GameObject*> roots;  // dormant until Scene::Activate
  std::string sceneName;
};

// Builds the objects of a scene file into `scene`, dormant. On any error nothing is left
// behind and one error line names the file and the JSON path.
SceneFileResult BuildSceneFile(Scene& scene, const std::string& path);
SceneFileResult BuildSceneJson(Scene& scene, const nlohmann::json& doc, const std::string& file);

// A template (prefab): an object tree kept dormant, copied into the scene on demand.
class Template {
 public:
  Template();
  ~Template();
  GameObject* Root() const { return root_; }
  const std::string& Name() const { return root_->name; }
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

// Destroy at the end of the frame, or after `delay` seconds of scaled time.
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* c);
void DontDestroyOnLoad(GameObject* obj);

}  // namespace fen
