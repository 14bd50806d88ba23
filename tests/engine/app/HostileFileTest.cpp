// Hostile files given to each reader a file reaches: every one refuses them with a logged line
// naming the file, and none lets an exception of the JSON library escape.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "engine/animation/AnimationDocument.h"
#include "engine/app/Replay.h"
#include "engine/base/Log.h"
#include "engine/core/JsonFile.h"
#include "engine/core/LayerTable.h"
#include "engine/gfx/SpriteMetadata.h"

namespace {

// Each reader takes the file's text and its name, logs what it refuses and says whether it
// accepted the text.
struct Reader {
  const char* name;
  std::function<bool(const std::string& text, const std::string& file)> read;
};

bool ThroughFile(const std::string& text, const std::string& file,
                 const std::function<bool(const std::string&)>& read) {
  std::ofstream(file) << text;
  bool ok = read(file);
  std::remove(file.c_str());
  return ok;
}

const Reader kReaders[] = {
    {"json_file",
     [](const std::string& text, const std::string& file) {
       return ThroughFile(text, file, [](const std::string& path) {
         std::string error;
         bool ok = fen::ReadJsonFile(path, error).has_value();
         if (!ok) fen::Log::Error(path + ": " + error);
         return ok;
       });
     }},
    {"replay",
     [](const std::string& text, const std::string& file) {
       return ThroughFile(
           text, file, [](const std::string& path) { return fen::Replay::Load(path).has_value(); });
     }},
    {"layer_table",
     [](const std::string& text, const std::string& file) {
       fen::LayerTable table;
       return table.LoadFromText(text, file);
     }},
    {"animation",
     [](const std::string& text, const std::string& file) {
       return fen::AnimationDocument::Parse(text, file).has_value();
     }},
    {"sprite_sheet",
     [](const std::string& text, const std::string& file) {
       return fen::SpriteMetadata::ParseSheet(text, file).has_value();
     }},
    {"atlas",
     [](const std::string& text, const std::string& file) {
       return fen::SpriteMetadata::ParseAtlas(text, file).has_value();
     }},
};

class HostileFileTest : public ::testing::TestWithParam<Reader> {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    file = testing::TempDir() + "fen-hostile-" + GetParam().name + ".json";
  }
  std::string file;
};

// A number too large for a double is thrown by the parser as out_of_range, not parse_error.
TEST_P(HostileFileTest, NumberPastTheDoubleRangeIsRefusedWithTheFile) {
  for (const char* text : {R"({"objects":[1e400]})", "[-1e400]", R"({"frames": 1e999})"}) {
    fen::Log::Clear();
    bool ok = true;
    EXPECT_NO_THROW(ok = GetParam().read(text, file)) << text;
    EXPECT_FALSE(ok) << text;
    EXPECT_TRUE(fen::Log::ContainsError(file)) << text;
  }
}

// Deep nesting would exhaust the stack when parsed, copied or printed.
TEST_P(HostileFileTest, NestingPastTheCapIsRefusedBeforeParsing) {
  const std::string deep = std::string(1000, '[') + std::string(1000, ']');
  bool ok = true;
  EXPECT_NO_THROW(ok = GetParam().read(deep, file));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(fen::Log::ContainsError(file));
  EXPECT_TRUE(fen::Log::ContainsError("nest")) << fen::Log::Lines().back().text;
}

INSTANTIATE_TEST_SUITE_P(Readers, HostileFileTest, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

// Art sidecars, atlases and the layer table are small files: megabytes of one are refused
// before they are parsed (a 40 MB sidecar cost 649 MB), from a file or from text.
TEST(HostileSizeTest, SmallFileKindsRefuseLargeFiles) {
  fen::Log::SetEcho(false);
  const std::string big = "{\"comment\": \"" + std::string(2u << 20, 'x') + "\"}";
  const std::string path = testing::TempDir() + "fen-hostile-big.json";
  std::ofstream(path) << big;
  fen::Log::Clear();
  fen::LayerTable table;
  EXPECT_FALSE(table.Load(path));
  EXPECT_TRUE(fen::Log::ContainsError(path + ": cannot open the layer table (file is larger than"));
  EXPECT_FALSE(table.LoadFromText(big, "layers.json"));
  EXPECT_FALSE(fen::SpriteMetadata::ParseSheet(big, "big.sprite.json"));
  EXPECT_TRUE(fen::Log::ContainsError("big.sprite.json: larger than 1048576 bytes"));
  EXPECT_FALSE(fen::SpriteMetadata::ParseAtlas(big, "big.atlas.json"));
  EXPECT_TRUE(fen::Log::ContainsError("big.atlas.json: larger than 1048576 bytes"));
  std::remove(path.c_str());
}

// Numbers that parse but do not fit the float they fill are named with their place.
TEST(HostileSidecarTest, FloatPastTheFloatRangeIsRefusedWithItsPlace) {
  fen::Log::SetEcho(false);
  fen::Log::Clear();
  auto sheet = fen::SpriteMetadata::ParseSheet(R"({"pixelsPerUnit": 1e300,
      "frames": [{"rect": [0, 0, 1e39, 4]}]})",
                                               "hero.sprite.json");
  ASSERT_TRUE(sheet.has_value());
  EXPECT_EQ(sheet->pixelsPerUnit, 100.0f);  // the default stands
  EXPECT_TRUE(sheet->frames.empty());
  EXPECT_TRUE(fen::Log::ContainsError("hero.sprite.json: pixelsPerUnit: number out of range"));
  EXPECT_TRUE(fen::Log::ContainsError("hero.sprite.json: frames[0].rect[2]: number out of range"));
}

}  // namespace
