// Sprites are measured from the root element of their SVG alone. The reading must agree with
// librsvg's for every file it answers, and leave the rest to librsvg.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/gfx/SvgDocument.h"

namespace fen {
namespace {

// A size of nullopt means the quick reader must decline the file, not that the file is broken: a
// size in mm is valid SVG.
struct RootCase {
  const char* what;
  const char* text;
  std::optional<Vec2> size;
};

// Width and height win over a viewBox when both are plain numbers or px. A viewBox stands in only
// when both are absent: with width="10" alone the answer is nullopt, not a mix of the two. From
// "0, 0, 320 130" the last two numbers are the size.
const RootCase kCases[] = {
    {"width and height", R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="100">)",
     Vec2{160, 100}},
    {"in px, single quotes, a viewBox beside",
     "<svg width='12.5px' height = '7px' viewBox='0 0 50 28'><g/></svg>", Vec2{12.5f, 7}},
    {"after a prolog, a comment and a doctype",
     "<?xml version=\"1.0\"?>\n<!-- art -->\n<!DOCTYPE svg>\n<svg\n width=\"3\"\theight=\"4\">",
     Vec2{3, 4}},
    {"the viewBox alone, with commas", R"(<svg viewBox="0, 0, 320 130" xmlns="x">)",
     Vec2{320, 130}},
    {"other units go to librsvg", R"(<svg width="10mm" height="5mm">)", std::nullopt},
    {"a percentage", R"(<svg width="100%" height="50" viewBox="0 0 9 9">)", std::nullopt},
    {"only a width", R"(<svg width="10" viewBox="0 0 9 9">)", std::nullopt},
    {"a zero size", R"(<svg width="0" height="5">)", std::nullopt},
    {"a viewBox short of a number", R"(<svg viewBox="0 0 9">)", std::nullopt},
    {"no size at all", R"(<svg xmlns="x"><rect/></svg>)", std::nullopt},
    {"not an svg", R"(<html width="1" height="1">)", std::nullopt},
    {"a tag cut short", R"(<svg width="1" height="1)", std::nullopt},
    {"an svgx element", R"(<svgx width="1" height="1">)", std::nullopt},
    {"empty", "", std::nullopt},
};

TEST(SvgRootSize, ReadsPlainSizesAndLeavesTheRest) {
  for (const RootCase& c : kCases) {
    SCOPED_TRACE(c.what);
    std::optional<Vec2> got = SvgDocument::RootSize(c.text);
    // This must stop the test on a mismatch, since c.size is dereferenced below whenever an answer
    // came back.
    ASSERT_EQ(got.has_value(), c.size.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.size);
    }
  }
}

TEST(SvgRootSize, AgreesWithLibrsvgOnEveryShippedFile) {
  int answered = 0;
  const std::filesystem::path root = std::filesystem::path(FEN_SOURCE_DIR) / "content" / "art";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".svg") continue;
    const std::string path = entry.path().string();
    std::optional<Vec2> quick = SvgDocument::RootSizeOfFile(path);
    // Declining is allowed for any file; only an answer that differs from librsvg's is wrong.
    if (!quick) continue;
    std::string error;
    auto full = SvgDocument::Open(path, error);
    ASSERT_NE(full, nullptr) << path << ": " << error;
    // Compared exactly, without a tolerance, so a sprite measures the same whichever way its size
    // was read.
    EXPECT_EQ(*quick, full->ArtSize()) << path;
    ++answered;
  }
  // Without this floor the test would pass even if the quick reader declined every file and
  // nothing was compared.
  EXPECT_GT(answered, 200) << "the game's own art is read from its root element";
}

}  // namespace
}  // namespace fen
