// The matching forms the level descriptions use: a form that matched everything would let
// every level test pass on nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/e2e/LevelData.h"

namespace {

using nlohmann::json;

// Both sides are JSON text, as in a description, so a string value carries its own escaped quotes.
struct MatchCase {
  const char* expected;
  const char* actual;  // nullptr: the field is missing
  bool matches;
};

TEST(LevelDataTest, MismatchTellsWhatIsAskedFrom) {
  // Matches stand beside near misses, such as 50 and 49 for "atLeast" 50. 0.4000000059604645 is
  // 0.4 stored as a float and widened to double, about 6e-9 off and well within the tolerance. The
  // {"levelNo": 1} row checks that a single-member object which is no form still compares by key.
  const MatchCase cases[] = {
      {.expected = "120", .actual = "120", .matches = true},
      {.expected = "120", .actual = "119", .matches = false},
      {.expected = "0.4", .actual = "0.4000000059604645", .matches = true},
      {.expected = "\"World 1-2\"", .actual = "\"World 1-3\"", .matches = false},
      {.expected = "false", .actual = "0", .matches = false},
      {.expected = "3", .actual = nullptr, .matches = false},
      {.expected = "{\"atLeast\": 50}", .actual = "50", .matches = true},
      {.expected = "{\"atLeast\": 50}", .actual = "49", .matches = false},
      {.expected = "{\"atMost\": 2}", .actual = "3", .matches = false},
      {.expected = "{\"atLeast\": 1}", .actual = "\"many\"", .matches = false},
      {.expected = "{\"unsetOr\": 3}", .actual = nullptr, .matches = true},
      {.expected = "{\"unsetOr\": 3}", .actual = "2", .matches = false},
      {.expected = "{\"levelNo\": 1, \"timer\": 120}",
       .actual = "{\"levelNo\": 1, \"timer\": 120, \"alarmTimeLess\": 30}",
       .matches = true},
      {.expected = "{\"levelNo\": 1, \"timer\": 120}",
       .actual = "{\"levelNo\": 1, \"timer\": 90}",
       .matches = false},
      {.expected = "{\"levelNo\": 1}", .actual = "{\"level\": 1}", .matches = false},
      {.expected = "[1, 2]", .actual = "[1, 2]", .matches = true},
      {.expected = "[1, 2]", .actual = "[1, 2, 3]", .matches = false},
  };
  for (const MatchCase& c : cases) {
    json expected = json::parse(c.expected);
    // The null value made for a missing field is only a filler: the call below passes a null
    // pointer instead, since a JSON null would count as present.
    json actual = c.actual ? json::parse(c.actual) : json();
    std::string m = fen::e2e::Mismatch(expected, c.actual ? &actual : nullptr);
    // Only whether the message is empty is checked, not its wording; a failing row prints it and
    // the loop goes on.
    EXPECT_EQ(m.empty(), c.matches)
        << c.expected << " against " << (c.actual ? c.actual : "-") << ": " << m;
  }
}

}  // namespace
