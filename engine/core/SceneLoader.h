// Scene and template files (JSON; see docs/scene-format.md). Templates, copies and Destroy live
// in Instantiate.h, included here for the many callers that reach them through this header.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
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

}  // namespace fen
