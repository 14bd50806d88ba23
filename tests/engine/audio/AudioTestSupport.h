// Helpers shared by the audio tests: a back end that remembers what it was told, and small
// clip files written on the fly.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace fen::test {

struct ChannelState {
  std::string clip;
  float gain = 0;
  bool loop = false;
  bool active = false;
  bool paused = false;
  double haltAfter = -1;
};

// Plays nothing; keeps each channel's last instruction so tests can check what a device would
// have heard.
class RecordingBackend final : public AudioBackend {
 public:
  std::map<int, ChannelState> channels;
  int channelCount = 0;
  bool paused = false;
  int starts = 0;

  std::string_view Name() const override { return "recording"; }
  std::shared_ptr<const ClipSamples> LoadSamples(const std::string&, std::string&) override {
    return nullptr;
  }
  void SetChannelCount(int count) override { channelCount = count; }
  // Like SDL_mixer, starting a channel unpauses it.
  void Start(int channel, const AudioClip& clip, float gain, bool loop) override {
    channels[channel] = {clip.name, gain, loop, true, false, -1};
    ++starts;
  }
  void Halt(int channel) override { channels[channel].active = false; }
  void HaltAfter(int channel, double seconds) override { channels[channel].haltAfter = seconds; }
  void SetGain(int channel, float gain) override { channels[channel].gain = gain; }
  void PauseAll() override {
    paused = true;
    for (auto& [channel, state] : channels) state.paused = true;
  }
  void ResumeAll() override {
    paused = false;
    for (auto& [channel, state] : channels) state.paused = false;
  }

  int ActiveCount() const {
    int n = 0;
    for (const auto& [channel, state] : channels) n += state.active ? 1 : 0;
    return n;
  }
};

inline AudioClip MakeClip(const std::string& name, double length) {
  AudioClip clip;
  clip.name = name;
  clip.length = length;
  return clip;
}

// A mono 16-bit PCM WAV of silence.
inline void WriteWav(const std::filesystem::path& path, int rate, int frames) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  std::vector<char> silence(dataBytes, 0);
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path FixtureDir() {
  return std::filesystem::path(FEN_SOURCE_DIR) / "tests/engine/audio/fixtures";
}

// A fresh content folder under the temp dir, with an audio/ subfolder; the log is quiet and
// empty at the start of each test.
class AudioFilesTest : public ::testing::Test {
 protected:
  std::filesystem::path root;

  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("fen_audio_") + info->test_suite_name() + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    root = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "audio");
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  size_t ErrorCount() const {
    size_t n = 0;
    for (const LogLine& l : Log::Lines()) n += l.level == LogLevel::Error ? 1 : 0;
    return n;
  }
};

}  // namespace fen::test
