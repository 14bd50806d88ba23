/*
 * Checks how clip requests become loaded clips, using small sound files written into a temporary
 * content folder. The fixture builds an AudioSystem over the null backend and points it at that
 * folder, and the tests then read the returned clip together with the shared log, since a failed
 * load still returns a clip, with length zero, and reports itself only as an error line. Two tests
 * bypass the AudioSystem and call ClipLengthReader directly on crafted bytes. The last test uses
 * no fixture and loads the game's real content by name and by directory listing.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLengthReader.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace fen {
namespace {

namespace fs = std::filesystem;
using test::AudioFilesTest;
using test::WriteWav;

class ClipLoading : public AudioFilesTest {
 protected:
  // Built before SetUp runs, so the content folder can only be set there, once the base class has
  // prepared root.
  AudioSystem audio{std::make_unique<NullAudioBackend>()};

  void SetUp() override {
    AudioFilesTest::SetUp();
    audio.SetContentDir(root.string());
    // 11025 samples at 22050 per second last 0.5 s; Chime below has 2000 at 8000, which is 0.25 s.
    // The length checks rely on these numbers.
    WriteWav(root / "audio/Knock.wav", 22050, 11025);
    fs::copy_file(test::FixtureDir() / "Tone.ogg", root / "audio/Tone.ogg");
    // This folder lies beside audio, not in it, so the tests reach Chime by path and not by bare
    // name.
    fs::create_directories(root / "extra");
    WriteWav(root / "extra/Chime.wav", 8000, 2000);
  }
};

TEST_F(ClipLoading, FindsClipsByNameOrPath) {
  struct Case {
    std::string request;
    std::string name;
    double length;
  };
  const Case cases[] = {
      {"Knock", "Knock", 0.5},
      {"Knock.wav", "Knock", 0.5},
      {"audio/Knock.wav", "Knock", 0.5},
      {"audio/Knock", "Knock", 0.5},
      {"Tone", "Tone", 1.0},
      {"extra/Chime.wav", "Chime", 0.25},
      {(root / "extra/Chime.wav").string(), "Chime", 0.25},
  };
  for (const Case& c : cases) {
    std::shared_ptr<const AudioClip> clip = audio.LoadClip(c.request);
    EXPECT_EQ(clip->name, c.name) << c.request;
    EXPECT_NEAR(clip->length, c.length, 1e-6) << c.request;
    EXPECT_FALSE(clip->path.empty()) << c.request;
  }
  EXPECT_EQ(ErrorCount(), 0u);
  // Comparing the shared pointers compares addresses, so two equal copies of the clip would not
  // pass.
  EXPECT_EQ(audio.LoadClip("Knock"), audio.LoadClip("audio/Knock.wav"))
      << "one file, one clip, however it was named";
}

TEST_F(ClipLoading, MissingClipIsSilentAndReportedOnce) {
  // A missing file still yields a clip that can be dereferenced: it keeps the requested name and
  // has length 0.
  std::shared_ptr<const AudioClip> clip = audio.LoadClip("Nope");
  EXPECT_EQ(clip->name, "Nope");
  EXPECT_EQ(clip->length, 0.0);
  EXPECT_TRUE(Log::ContainsError((root / "audio/Nope.wav").string()))
      << "the error names the file it looked for";
  // The second request for the same missing name must add no line, so the count stays at 1.
  audio.LoadClip("Nope");
  EXPECT_EQ(ErrorCount(), 1u);

  // Even with looping asked for, a clip of length 0 must leave no voice behind.
  VoiceId id = audio.Play(*clip, 1.0f, true);
  EXPECT_FALSE(audio.IsPlaying(id));
  EXPECT_TRUE(audio.ActiveVoices().empty());
}

TEST_F(ClipLoading, UnreadableClipsAreSilentWithAnErrorNamingTheFile) {
  std::string ogg = test::ReadBytes(test::FixtureDir() / "Tone.ogg");
  std::string wav = test::ReadBytes(root / "audio/Knock.wav");
  // The two header pages of the stream, without one page of sound.
  size_t thirdPage = ogg.find("OggS", ogg.find("OggS", 4) + 4);
  ASSERT_NE(thirdPage, std::string::npos);
  struct Case {
    const char* file;
    std::string bytes;
  };
  // The files fail at different depths: 12 bytes of a WAV end after the RIFF/WAVE header with no
  // chunk following, and 40 bytes of an Ogg stream break off inside its first page.
  const Case cases[] = {
      {"Empty.wav", ""},
      {"Text.wav", "this is not a sound"},
      {"NoFmt.wav", wav.substr(0, 12)},
      {"HeaderOnly.ogg", ogg.substr(0, 40)},
      {"NotVorbis.ogg", "OggS" + std::string(200, '\0')},
      {"Silent.ogg", ogg.substr(0, thirdPage)},
  };
  for (const Case& c : cases) {
    // Clearing in each pass makes the count of 1 apply to this file alone.
    Log::Clear();
    test::WriteBytes(root / "audio" / c.file, c.bytes);
    std::shared_ptr<const AudioClip> clip = audio.LoadClip(c.file);
    EXPECT_EQ(clip->length, 0.0) << c.file;
    EXPECT_EQ(ErrorCount(), 1u) << c.file;
    EXPECT_TRUE(Log::ContainsError(c.file)) << c.file;
  }
}

// An Ogg page header with no segments (the smallest whole page), or with one segment of 255
// bytes and no body (a page cut off by a broken write).
std::string EmptyPage(std::uint32_t serial, std::int64_t granule, bool cutOff = false) {
  std::string page = "OggS";
  page += '\0';  // version
  page += '\0';  // flags
  // Ogg stores numbers low byte first. The granule is made unsigned before shifting, so -1 comes
  // out as eight 0xff bytes, the mark of a page on which no packet ends.
  for (int i = 0; i < 8; ++i) page += static_cast<char>((std::uint64_t(granule) >> (8 * i)) & 0xff);
  for (int i = 0; i < 4; ++i) page += static_cast<char>((serial >> (8 * i)) & 0xff);
  page += std::string(8, '\0');  // sequence, checksum
  if (cutOff) {
    page += '\1';
    page += '\xff';
  } else {
    // A segment count of zero ends the header, giving 4 + 1 + 1 + 8 + 4 + 8 + 1 = 27 bytes.
    page += '\0';
  }
  return page;
}

TEST_F(ClipLoading, OggLengthComesFromTheLastPageOfTheStream) {
  std::string ogg = test::ReadBytes(test::FixtureDir() / "Tone.ogg");
  std::uint32_t serial = 0;
  // The serial follows the 4-byte mark, version, flags and 8-byte granule, hence offset 14. Going
  // through uint8_t keeps a byte above 0x7f from being sign-extended over the other bytes.
  for (int i = 0; i < 4; ++i) serial |= std::uint32_t(std::uint8_t(ogg[14 + i])) << (8 * i);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The appended pages that must be ignored carry a granule of 22050 * 60, a full minute at 22050
  // Hz, so counting one by mistake would land far from 1 s.
  const Case cases[] = {
      {"as written", ogg},
      {"a last page where no packet ends", ogg + EmptyPage(serial, -1)},
      {"a page of another stream after it", ogg + EmptyPage(serial + 1, 22050 * 60)},
      {"a cut-off page after it", ogg + EmptyPage(serial, 22050 * 60, true)},
      {"junk after it", ogg + "junk OggS junk"},
  };
  for (const Case& c : cases) {
    test::WriteBytes(root / "t.ogg", c.bytes);
    std::string error;
    std::optional<double> length = ClipLengthReader::Read((root / "t.ogg").string(), error);
    ASSERT_TRUE(length) << c.what << ": " << error;
    EXPECT_NEAR(*length, 1.0, 1e-9) << c.what;
  }
}

TEST_F(ClipLoading, LengthReaderExplainsWhatIsWrong) {
  std::string error;
  // The second path is a directory: it exists, yet must be reported like a file that cannot be
  // opened.
  for (const fs::path& p : {root / "absent.wav", root / "audio"}) {
    error.clear();
    EXPECT_FALSE(ClipLengthReader::Read(p.string(), error)) << p;
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
  }
  // Four bytes hold the page mark but not the rest of the 27-byte header, and the error must give
  // the offset where that broken page starts.
  test::WriteBytes(root / "x.ogg", "OggS");
  EXPECT_FALSE(ClipLengthReader::Read((root / "x.ogg").string(), error));
  EXPECT_NE(error.find("byte 0"), std::string::npos) << error;
}

// Scene data names these clips; each must exist and hold sound.
TEST(ContentAudio, EveryClipTheGameNamesLoadsWithALength) {
  Log::SetEcho(false);
  Log::Clear();
  AudioSystem audio(std::make_unique<NullAudioBackend>());
  const char* names[] = {
      "Jump",      "DoubleJump", "Land",       "Coin",           "Bullet",        "Health",
      "Point",     "Power",      "Shoot",      "Melee",          "Spray",         "Hurt",
      "Death",     "BlockBump",  "BlockBreak", "Spring",         "Checkpoint",    "Click",
      "TimeLow",   "TimeUp",     "FinishTick", "GameOver",       "LevelComplete", "EnemyHit",
      "EnemyDie",  "Stomp",      "Litter",     "Knock",          "NotEnough",     "Unlock",
      "MusicMenu", "MusicPark",  "MusicCave",  "VO_BunnyThanks", "VO_WolfThreat", "VO_HeroStart"};
  for (const char* name : names) EXPECT_GT(audio.LoadClip(name)->length, 0.0) << name;
  // Walking the folder also covers files that the list above does not name.
  for (const auto& entry : fs::directory_iterator(fs::path(FEN_CONTENT_DIR) / "audio"))
    EXPECT_GT(audio.LoadClip(entry.path().string())->length, 0.0) << entry.path();
  EXPECT_FALSE(Log::ContainsError("audio")) << "every content clip reads cleanly";
  EXPECT_GE(audio.LoadClip("MusicPark")->length, 20.0);
  EXPECT_LT(audio.LoadClip("FinishTick")->length, 0.1);
}

}  // namespace
}  // namespace fen
