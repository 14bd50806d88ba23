/*
 * Drives an AudioSourceState against a real AudioSystem that has a silent back end. The source
 * holds the clip and the settings, and the system, passed in on each call, holds the voices that
 * result. Time moves only when a test calls Update with a new clock reading in seconds, so nothing
 * waits for real playback.
 */
#include "engine/audio/AudioSourceState.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace fen {
namespace {

using test::MakeClip;

class AudioSourceStateTest : public ::testing::Test {
 protected:
  AudioSystem audio{std::make_unique<NullAudioBackend>()};
  std::shared_ptr<const AudioClip> line =
      std::make_shared<const AudioClip>(MakeClip("VO_Line", 2.0));
  AudioClip coin = MakeClip("Coin", 0.5);
  AudioSourceState source;

  void SetUp() override { source.clip = line; }
};

TEST_F(AudioSourceStateTest, SecondPlayRestartsTheClip) {
  source.Play(audio);
  audio.Update(1.5);
  source.Play(audio);
  // The second Play starts at 1.5 and the clip lasts 2.0, so it ends at 3.5: still playing at 3.4,
  // over at 3.6.
  audio.Update(3.4);  // the first Play would have ended at 2.0
  EXPECT_TRUE(source.IsPlaying(audio));
  EXPECT_EQ(audio.ActiveVoices().size(), 1u) << "the first Play is cut, not doubled";
  audio.Update(3.6);
  EXPECT_FALSE(source.IsPlaying(audio));
}

TEST_F(AudioSourceStateTest, OneShotsCountAsPlayingAndStopWithTheSource) {
  source.volume = 0.5f;
  source.PlayOneShot(audio, coin, 0.8f);
  EXPECT_TRUE(source.IsPlaying(audio));
  EXPECT_FALSE(source.ClipVoice().IsValid()) << "a one-shot is not the source's clip";
  ASSERT_EQ(audio.ActiveVoices().size(), 1u);
  // The source's volume and the one-shot's scale multiply: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(audio.ActiveVoices()[0].volume, 0.4f);
  audio.Update(0.6);
  EXPECT_FALSE(source.IsPlaying(audio));

  source.Play(audio);
  source.PlayOneShot(audio, coin);
  source.PlayOneShot(audio, coin);
  EXPECT_EQ(audio.ActiveVoices().size(), 3u) << "one-shots layer over the clip";
  // Stop ends the clip and both layered coins, not just the clip.
  source.Stop(audio);
  EXPECT_FALSE(source.IsPlaying(audio));
  EXPECT_TRUE(audio.ActiveVoices().empty());
}

TEST_F(AudioSourceStateTest, ApplyPushesSettingsToPlayingSounds) {
  source.loop = false;
  source.Play(audio);
  source.PlayOneShot(audio, coin, 0.5f);
  source.volume = 0.6f;
  source.mute = true;
  source.loop = true;
  // Voices already playing take the changed settings through Apply. The clip goes to 0.6 and the
  // coin to 0.6 * 0.5 = 0.3; muting is a separate flag and leaves those volumes as they are.
  source.Apply(audio);
  std::vector<Voice> voices = audio.ActiveVoices();
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_FLOAT_EQ(voices[0].volume, 0.6f);
  EXPECT_TRUE(voices[0].muted);
  EXPECT_TRUE(voices[0].loop);
  EXPECT_FLOAT_EQ(voices[1].volume, 0.3f) << "one-shots keep their scale";
  EXPECT_TRUE(voices[1].muted);
  audio.Update(20.0);
  EXPECT_TRUE(source.IsPlaying(audio)) << "looping now";

  source.mute = false;
  // By 20.0 the coin has ended and Play cuts the old clip voice, so the new voice is at index 0.
  // It starts with the current mute setting, without Apply.
  source.Play(audio);
  EXPECT_FALSE(audio.ActiveVoices().at(0).muted);
}

TEST_F(AudioSourceStateTest, DisabledSourcePlaysNothing) {
  source.Play(audio);
  // Disabling cuts what is playing, and until the source is enabled again both kinds of play start
  // nothing.
  source.SetEnabled(audio, false);
  EXPECT_FALSE(source.IsPlaying(audio));
  source.Play(audio);
  source.PlayOneShot(audio, coin);
  EXPECT_TRUE(audio.ActiveVoices().empty());
  source.SetEnabled(audio, true);
  source.Play(audio);
  EXPECT_TRUE(source.IsPlaying(audio));

  AudioSourceState noClip;
  noClip.Play(audio);
  EXPECT_FALSE(noClip.IsPlaying(audio));
}

TEST_F(AudioSourceStateTest, CopyTakesSettingsButNotSounds) {
  source.volume = 0.3f;
  source.loop = true;
  source.Play(audio);
  // The copy shares the clip but holds no voices, so its Stop has nothing of the original's to
  // end.
  AudioSourceState clone = source;
  EXPECT_EQ(clone.clip, line);
  EXPECT_FLOAT_EQ(clone.volume, 0.3f);
  EXPECT_TRUE(clone.loop);
  EXPECT_FALSE(clone.IsPlaying(audio));
  clone.Stop(audio);
  EXPECT_TRUE(source.IsPlaying(audio)) << "stopping the clone leaves the original alone";

  AudioSourceState assigned;
  assigned.PlayOneShot(audio, coin);
  // After assignment the target counts neither its earlier coin nor the clip playing on the other
  // source as its own.
  assigned = source;
  EXPECT_FALSE(assigned.IsPlaying(audio));
}

}  // namespace
}  // namespace fen
