/*
 * Loads small replay files and checks that each is accepted, or refused with a log line giving the
 * file and the place inside it. For the table, SetUp writes the case's body to its own temporary
 * file, the test loads it, and TearDown removes it. A separate test saves a replay built in memory
 * and compares what Load gives back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/app/Replay.h"
#include "engine/base/Log.h"

namespace {

// One row of the table. The name becomes part of both the file name and the test name, so it must
// be unique and hold only letters, digits and underscores.
struct ReplayCase {
  const char* name;
  const char* body;
  bool loads;
  const char* where;  // the place the error line names when it does not load
};

class ReplayLoadTest : public ::testing::TestWithParam<ReplayCase> {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    path = testing::TempDir() + "fen-replay-" + GetParam().name + ".json";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the test calls Load.
    std::ofstream(path) << GetParam().body;
  }
  void TearDown() override { std::remove(path.c_str()); }
  std::string path;
};

// A count cast to a signed frame counter would run for ever; the bound keeps every recording
// (days of play) and refuses what only a damaged file holds.
TEST_P(ReplayLoadTest, LoadsOrNamesThePlace) {
  const ReplayCase& c = GetParam();
  auto replay = fen::Replay::Load(path);
  EXPECT_EQ(replay.has_value(), c.loads);
  if (c.loads) return;
  ASSERT_FALSE(fen::Log::Lines().empty());
  // Only the last line is read, so the refusal must be the final thing Load logs; the check above
  // keeps back() off an empty log.
  const std::string& line = fen::Log::Lines().back().text;
  EXPECT_NE(line.find(path), std::string::npos) << line;
  EXPECT_NE(line.find(c.where), std::string::npos) << line;
}

// The bound itself, 1000000000, loads and one more does not. 9223372036854775808 is 2^63, one past
// the largest signed 64-bit value, and 18446744073709551615 is 2^64 - 1, which would turn into -1
// if cast to signed. Several accepted bodies leave out frames, events or settings, so a file may
// omit them.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplayLoadTest,
    ::testing::Values(
        ReplayCase{
            .name = "plain", .body = R"({"frames":600,"events":[]})", .loads = true, .where = ""},
        ReplayCase{
            .name = "at_bound", .body = R"({"frames":1000000000})", .loads = true, .where = ""},
        ReplayCase{.name = "past_bound",
                   .body = R"({"frames":1000000001})",
                   .loads = false,
                   .where = "/frames"},
        ReplayCase{.name = "two_to_63",
                   .body = R"({"frames":9223372036854775808})",
                   .loads = false,
                   .where = "/frames"},
        ReplayCase{.name = "event_past_bound",
                   .body = R"({"frames":10,"events":[{"frame":18446744073709551615,)"
                           R"("type":"keyDown","key":"A"}]})",
                   .loads = false,
                   .where = "/events/0/frame"},
        ReplayCase{.name = "touch_and_pad",
                   .body = R"({"events":[{"frame":1,"type":"touch"},)"
                           R"({"frame":2,"type":"padDown","button":"West"}]})",
                   .loads = true,
                   .where = ""},
        ReplayCase{.name = "unknown_pad_button",
                   .body = R"({"events":[{"frame":2,"type":"padDown","button":"Z"}]})",
                   .loads = false,
                   .where = "/events/0/button"},
        ReplayCase{.name = "settings",
                   .body = R"({"settings":{"AssistGameSpeed":80}})",
                   .loads = true,
                   .where = ""},
        ReplayCase{.name = "setting_past_int32",
                   .body = R"({"settings":{"AssistGameSpeed":18446744073709551615}})",
                   .loads = false,
                   .where = "/settings/AssistGameSpeed"},
        ReplayCase{.name = "setting_not_a_number",
                   .body = R"({"settings":{"AssistGameSpeed":"fast"}})",
                   .loads = false,
                   .where = "/settings/AssistGameSpeed"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a recording writes comes back as it was: the assists it ran with, touches and raw pad
// buttons among the events.
TEST(ReplaySaveTest, SettingsAndEveryEventKindRoundTrip) {
  fen::Replay r;
  r.frames = 3;
  r.settings = {{"AssistCoyoteTime", 1}, {"AssistGameSpeed", 60}};
  // Two events share frame 1, so their order within the frame is checked as well: the touch must
  // come back first, then the key.
  r.events[1] = {{fen::InputEvent::Kind::Touch, fen::Key::None, {}},
                 {fen::InputEvent::Kind::KeyDown, fen::Key::Space, {}}};
  // A pad event carries its button in the fourth member and leaves the key at None.
  r.events[2] = {{fen::InputEvent::Kind::PadDown, fen::Key::None, {}, fen::PadButton::Back}};
  std::string path = testing::TempDir() + "fen-replay-roundtrip.json";
  ASSERT_TRUE(r.Save(path));
  auto back = fen::Replay::Load(path);
  // The file is removed before the assertions, so a failed one does not leave it behind.
  std::remove(path.c_str());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->settings, r.settings);
  ASSERT_EQ(back->events[1].size(), 2u);
  EXPECT_EQ(back->events[1][0].kind, fen::InputEvent::Kind::Touch);
  EXPECT_EQ(back->events[1][1].key, fen::Key::Space);
  ASSERT_EQ(back->events[2].size(), 1u);
  EXPECT_EQ(back->events[2][0].pad, fen::PadButton::Back);
}

}  // namespace
