/*
 * Runs AudioSystem::Create against SDL drivers chosen through the environment and checks which
 * backend results. A driver that does not exist must lead to the null backend with one log line,
 * or with none when headless is requested. The dummy driver must lead to the real mixer backend,
 * which decodes samples yet ends voices by the clip's length. In each test the DriverScope has to
 * exist before Create is called, because the driver is picked when audio starts.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace fen {
namespace {

// SDL picks its driver from SDL_AUDIODRIVER when the audio subsystem starts; each test sets
// it and restores the old value.
class DriverScope {
 public:
  explicit DriverScope(const char* driver) {
    // The value is copied at once because the pointer from getenv may no longer be valid after
    // setenv.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverScope() {
    // An empty saved value means there was nothing to put back, so the variable is removed.
    if (saved.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  }

 private:
  std::string saved;
};

class MixerAudio : public test::AudioFilesTest {};

TEST_F(MixerAudio, NoDeviceFallsBackToTheSilentBackendWithOneLine) {
  DriverScope driver("no_such_driver");
  std::unique_ptr<AudioSystem> audio = AudioSystem::Create(false);
  ASSERT_TRUE(audio);
  EXPECT_EQ(audio->BackendName(), "null");
  ASSERT_EQ(Log::Lines().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(Log::Lines()[0].text.rfind("audio: no device (", 0), 0u) << Log::Lines()[0].text;
  EXPECT_NE(Log::Lines()[0].text.find("); sound is off"), std::string::npos);

  // Sound is off, time is not.
  audio->SetContentDir(root.string());
  // 22050 samples at 22050 per second make a 1 s clip, so 0.99 falls just before its end.
  test::WriteWav(root / "audio/Beep.wav", 22050, 22050);
  VoiceId id = audio->Play(*audio->LoadClip("Beep"), 1.0f, false);
  audio->Update(0.99);
  EXPECT_TRUE(audio->IsPlaying(id));
}

TEST_F(MixerAudio, HeadlessNeverOpensADevice) {
  // The driver is the same bad one as above, so any attempt to open a device would leave a line in
  // the log.
  DriverScope driver("no_such_driver");
  EXPECT_EQ(AudioSystem::Create(true)->BackendName(), "null");
  EXPECT_TRUE(Log::Lines().empty()) << "a headless run has nothing to complain about";
}

TEST_F(MixerAudio, DummyDeviceDecodesAndKeepsTheSameTime) {
  DriverScope driver("dummy");
  // Declared after the driver scope, so the audio system is gone before the environment is
  // restored.
  std::unique_ptr<AudioSystem> audio = AudioSystem::Create(false);
  ASSERT_EQ(audio->BackendName(), "sdl_mixer")
      << (Log::Lines().empty() ? "" : Log::Lines()[0].text);
  audio->SetContentDir(root.string());
  test::WriteWav(root / "audio/Beep.wav", 22050, 22050);
  std::filesystem::copy_file(test::FixtureDir() / "Tone.ogg", root / "audio/Tone.ogg");

  for (const char* name : {"Beep", "Tone"}) {
    std::shared_ptr<const AudioClip> clip = audio->LoadClip(name);
    EXPECT_TRUE(clip->samples) << name;
    EXPECT_NEAR(clip->length, 1.0, 1e-6) << name;
    audio->Update(0.0);
    VoiceId id = audio->Play(*clip, 0.5f, false);
    audio->PlayOneShot(*clip, 2.0f);  // out-of-range gains are clamped at the device
    // Muting, pausing and resuming must not change when the voice ends: it still plays after the
    // update of 0.99 and is over after that of 1.01.
    audio->SetListenerVolume(0.0f);
    audio->PauseAll();
    audio->ResumeAll();
    audio->Update(0.99);
    EXPECT_TRUE(audio->IsPlaying(id)) << name;
    audio->Update(1.01);
    EXPECT_FALSE(audio->IsPlaying(id)) << name;
    audio->SetListenerVolume(1.0f);
  }
  EXPECT_EQ(ErrorCount(), 0u);

  // Clips may outlive the device that decoded them.
  std::shared_ptr<const AudioClip> kept = audio->LoadClip("Beep");
  audio.reset();
  EXPECT_EQ(kept->name, "Beep");
}

}  // namespace
}  // namespace fen
