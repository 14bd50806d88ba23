// The numbers the screens show grow in play (coins are kept from level to level): each
// counter's box must hold the widest number it will show on one line, or it wraps and the
// second line spills out of its pill.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "SceneJson.h"
#include "engine/base/Log.h"
#include "engine/gfx/Renderer.h"

namespace fen {
namespace {

using nlohmann::json;

using contenttest::ComponentOf;
using contenttest::Listed;

// The object at a path of names ("Canvas/GUI/CoinsBox/Coins") below `root`.
const json* ObjectAt(const json& root, const std::string& path) {
  const json* at = &root;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string name = path.substr(start, end - start);
    const json* next = nullptr;
    for (const json& child : Listed(*at, "children"))
      if (child.value("name", "") == name) next = &child;
    if (!next) return nullptr;
    at = next;
    start = end + 1;
  }
  return at;
}

json LoadContent(const std::string& file) {
  std::ifstream in(std::string(FEN_SOURCE_DIR) + "/content/" + file);
  return json::parse(in, nullptr, false);
}

TEST(CounterRoom, EveryCounterHoldsItsWidestNumberOnOneLine) {
  struct Case {
    const char* file;
    const char* root;  // a scene's top-level object, or "" for a template's own root
    const char* path;
    const char* widest;
  };
  const Case cases[] = {
      {"templates/screens/LevelScreens.json", "", "Canvas/GUI/ScoreBox/Score", "8888888"},
      {"templates/screens/LevelScreens.json", "", "Canvas/GUI/CoinsBox/Coins", "8888"},
      {"templates/screens/LevelScreens.json", "", "Canvas/GUI/TimerBox/Timer", "888"},
      {"templates/screens/LevelScreens.json", "", "Canvas/GUI/BulletsBox/Bullets", "88888"},
      {"templates/screens/LevelScreens.json", "", "Canvas/GUI/LivesBox/Lives", "x8"},
      {"templates/screens/LevelScreens.json", "", "Canvas/GUI/LitterBox/Litter", "19 / 19"},
      {"scenes/MainMenu.json", "Coins", "Box/Count", "8888"},
  };
  Log::SetEcho(false);
  auto renderer = Renderer::CreateOffscreen(1280, 720);
  ASSERT_NE(renderer, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.path);
    const json doc = LoadContent(c.file);
    ASSERT_FALSE(doc.is_discarded());
    const json* root = &doc;
    if (*c.root) {
      root = nullptr;
      for (const json& o : Listed(doc, "objects"))
        if (o.value("name", "") == c.root) root = &o;
      ASSERT_NE(root, nullptr) << c.root;
    }
    const json* label = ObjectAt(*root, c.path);
    ASSERT_NE(label, nullptr);
    const json* text = ComponentOf(*label, "Text");
    const json* rect = ComponentOf(*label, "RectTransform");
    ASSERT_TRUE(text && rect);
    const json& fields = text->at("fields");
    TextStyle style{.size = fields.value("fontSize", 24.0f), .bold = fields.value("bold", false)};
    const float room = rect->at("fields").at("sizeDelta").at(0).get<float>();
    EXPECT_LE(renderer->MeasureText(c.widest, style).x, room) << c.widest;
  }
}

}  // namespace
}  // namespace fen
