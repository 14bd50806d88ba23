// The story's spoken lines are written in their bubbles: each line must fit the room its
// bubble leaves, or the words would spill over the bubble's edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneJson.h"
#include "engine/base/Log.h"
#include "engine/gfx/Renderer.h"

namespace fen {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One speech bubble found in a template. The text stays empty and the sizes keep their defaults
// when no child of the bubble carries both a Text and a RectTransform, and the test then fails on
// the empty text.
struct SpokenLine {
  std::string where;
  std::string text;
  float fontSize = 0;
  Vec2 room;
};

using contenttest::ComponentOf;
using contenttest::Listed;

// Walks the object tree depth first, adding a bubble before anything below it. The path grows by
// one name per level, so "A.json" with root "B" and child "C" gives "A.json/B/C".
void CollectLines(const json& object, const std::string& path, std::vector<SpokenLine>& out) {
  const std::string here = path + "/" + object.value("name", "?");
  const json* sprite = ComponentOf(object, "SpriteRenderer");
  if (sprite &&
      sprite->value("fields", json::object()).value("sprite", "") == "art/story/speech_line.svg") {
    SpokenLine line;
    line.where = here;
    // There is no break, so if several children carry both components, the last one supplies the
    // words and the room.
    for (const json& child : Listed(object, "children")) {
      const json* text = ComponentOf(child, "Text");
      const json* rect = ComponentOf(child, "RectTransform");
      if (!text || !rect) continue;
      line.text = text->at("fields").value("text", "");
      line.fontSize = text->at("fields").value("fontSize", 24.0f);
      const json& size = rect->at("fields").at("sizeDelta");
      line.room = {size.at(0).get<float>(), size.at(1).get<float>()};
    }
    out.push_back(line);
  }
  // value() returns a copy of the list, which lives until the loop ends; the collected lines hold
  // their own strings, so nothing points into it afterwards.
  for (const json& child : object.value("children", json::array())) CollectLines(child, here, out);
}

TEST(SpeechLines, EveryLineBubbleHasWordsThatFitIt) {
  std::vector<SpokenLine> lines;
  const fs::path root = fs::path(FEN_SOURCE_DIR) / "content" / "templates";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // With exceptions off, bad JSON comes back as a discarded value, so the assertion below can
    // name the file.
    json doc = json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << entry.path();
    CollectLines(doc, entry.path().filename().string(), lines);
  }
  // Without this floor, a renamed sprite would leave the list empty and the loop below would pass
  // having checked nothing.
  ASSERT_GE(lines.size(), 4u) << "the hero's, the wolf's, the tree's and the spider's";

  Log::SetEcho(false);
  auto renderer = Renderer::CreateOffscreen(1280, 720);
  ASSERT_NE(renderer, nullptr);
  for (const SpokenLine& line : lines) {
    SCOPED_TRACE(line.where);
    ASSERT_FALSE(line.text.empty()) << "a line bubble without its words";
    TextStyle style{.size = line.fontSize, .wrap = true};
    // Wrapping at the room's width turns overlong text into extra lines, so the height check
    // matters as much as the width check.
    Vec2 size = renderer->MeasureText(line.text, style, line.room.x);
    EXPECT_LE(size.x, line.room.x) << line.text;
    EXPECT_LE(size.y, line.room.y) << line.text << " takes " << size.y;
  }
}

}  // namespace
}  // namespace fen
