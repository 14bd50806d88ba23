/*
 * Checks how SoundManager plays music and effects by looking at the voices the audio engine has
 * active, not at the manager's own records. The fixture loads a level and runs one frame, so scene
 * music is already playing when a test body starts. Tests then call the manager and read volume,
 * loop, mute and identity from the matching voice. Temporary effect sources are counted as scene
 * objects, and simulated seconds are run to see them expire.
 */
#include "engine/components/AudioEngine.h"
#include "game/flow/GameSettings.h"
#include "tests/game/flow/LevelFixture.h"

namespace fen::game::testing {
namespace {

class SoundManagerTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LoadLevel();
    engine.Frame();
  }
  SoundManager& Sm() { return *SoundManager::Instance; }
  SoundManager::Clip Clip(const char* name) { return Resources::LoadAudioClip(name); }
  // Matches the object name exactly as spelled. Objects already being destroyed are skipped, so a
  // source stops counting once its time is up even if it is still listed in the scene.
  int TemporarySources() {
    int n = 0;
    for (auto& o : engine.GetScene().Objects()) n += o->name == "emtpy" && !o->IsDestroying();
    return n;
  }
  // Returns the first voice playing the clip, as a pointer into the voices member. The next call
  // refills that vector, so an earlier result must not be used after it; copy out what is needed
  // first.
  const Voice* VoiceOf(const char* clip) {
    voices = AudioEngine::Current()->System().ActiveVoices();
    for (const Voice& v : voices)
      if (v.clip.name == clip) return &v;
    return nullptr;
  }
  std::vector<Voice> voices;
};

TEST_F(SoundManagerTest, SceneMusicLoopsAtHalfVolumeFromTheStart) {
  const Voice* music = VoiceOf("MusicPark");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->loop);
  EXPECT_FLOAT_EQ(music->volume, 0.5f);
  EXPECT_TRUE(Log::Contains("Play MusicPark Music"));
  EXPECT_FLOAT_EQ(Sm().MusicVolume(), 0.5f);
}

TEST_F(SoundManagerTest, MusicSwitchRestartsKeepingLoopAndVolume) {
  Sm().PlayMusic(Clip("MusicCave"), 0.9f);
  EXPECT_EQ(VoiceOf("MusicPark"), nullptr);
  const Voice* cave = VoiceOf("MusicCave");
  ASSERT_NE(cave, nullptr);
  EXPECT_TRUE(cave->loop);
  EXPECT_FLOAT_EQ(cave->volume, 0.5f) << "the volume argument is not applied";
  // The id is copied because the later VoiceOf calls replace the vector that cave points into.
  VoiceId first = cave->id;
  RunSeconds(0.5);
  Sm().PlayMusic(Clip("MusicCave"));
  ASSERT_NE(VoiceOf("MusicCave"), nullptr);
  EXPECT_NE(VoiceOf("MusicCave")->id, first) << "the same clip starts again";
}

struct VolumeCase {
  const char* name;
  float master;   // soundFx volume
  float asked;    // the volume passed to PlaySfx
  float audible;  // what the voice plays at
};

class SfxVolumeTest : public SoundManagerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SfxVolumeTest, EffectsPlayAtTheirVolumeTimesTheEffectsChannel) {
  const VolumeCase& c = GetParam();
  Sm().SetSoundVolume(c.master);
  Sm().PlaySfx(Clip("Coin"), c.asked);
  const Voice* coin = VoiceOf("Coin");
  ASSERT_NE(coin, nullptr);
  // The product is rounded in float, 0.8 * 0.5 giving roughly 0.4, hence a tolerance instead of
  // exact equality.
  EXPECT_NEAR(coin->volume, c.audible, 1e-6);
  EXPECT_FALSE(coin->loop);
  EXPECT_NE(VoiceOf("MusicPark"), nullptr) << "the music goes on";
}

// In the Silenced case the voice must still exist at volume 0, since the test asserts that it is
// found before reading it.
INSTANTIATE_TEST_SUITE_P(Volumes, SfxVolumeTest,
                         ::testing::Values(VolumeCase{"Half", 0.8f, 0.5f, 0.4f},
                                           VolumeCase{"Silenced", 0.0f, 0.5f, 0.0f},
                                           VolumeCase{"Full", 1.0f, 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, DefaultAndSecondChannelVolumes) {
  Sm().SetSoundVolume(1);
  Sm().PlaySfx(Clip("Coin"));
  // With the channel at 1 the voice volume is the default itself: 0.5 for PlaySfx, and 0.2 for
  // PlaySfx2 below.
  EXPECT_FLOAT_EQ(VoiceOf("Coin")->volume, 0.5f);
  Sm().PlaySfx2(Clip("Jump"));
  EXPECT_FLOAT_EQ(VoiceOf("Jump")->volume, 0.2f);
  EXPECT_TRUE(Log::Contains("Spi"));
  Sm().PlaySfx2(Clip("Land"), 0.7f);
  EXPECT_FLOAT_EQ(VoiceOf("Land")->volume, 0.7f);
}

TEST_F(SoundManagerTest, EachEffectHasATemporarySourceForFiveSeconds) {
  Sm().PlaySfx(Clip("Coin"));
  Sm().PlaySfx(Clip("Coin"));
  EXPECT_EQ(TemporarySources(), 2);
  EXPECT_EQ(CountSounds("Coin"), 2) << "effects overlap";
  Sm().PlaySfx(nullptr);
  // A null clip still gets its temporary object, so the count rises to 3 while the number of Coin
  // voices stays at 2.
  EXPECT_EQ(TemporarySources(), 3);
  EXPECT_EQ(CountSounds("Coin"), 2) << "a missing clip plays nothing";
  // No time has been run since the sources were made, so 4.9 seconds is just short of their five
  // and the further 0.2 takes them to 5.1.
  RunSeconds(4.9);
  EXPECT_EQ(TemporarySources(), 3);
  RunSeconds(0.2);
  EXPECT_EQ(TemporarySources(), 0);
}

TEST_F(SoundManagerTest, PauseMutesTheThreeChannelsButNotNewEffects) {
  Sm().PauseSounds();
  EXPECT_TRUE(Sm().musicAudio->mute);
  EXPECT_TRUE(Sm().soundFx->mute);
  EXPECT_TRUE(Sm().soundFx2->mute);
  EXPECT_TRUE(VoiceOf("MusicPark")->muted);
  Sm().PlaySfx(Clip("Coin"));
  // soundFx is muted at this point, yet the new effect is audible, so the mute is not carried over
  // to new sources.
  EXPECT_FALSE(VoiceOf("Coin")->muted);
  Sm().ResumSounds();
  EXPECT_FALSE(VoiceOf("MusicPark")->muted);
  EXPECT_FALSE(Sm().soundFx2->mute);
}

// The options' effects volume reaches every sound a scene plays, not only the sound manager's:
// a story actor's own source is as quiet as a coin, and the music keeps its own volume.
TEST_F(SoundManagerTest, TheEffectsVolumeScalesEveryEffectButNotTheMusic) {
  GameSettings::SetEffectsVolume(50);
  Sm().SetSoundVolume(1);
  Sm().PlaySfx(Clip("Coin"), 1.0f);
  auto* actor = engine.GetScene().CreateObject("Actor")->AddComponent<AudioSource>();
  actor->PlayOneShot(Clip("Jump"));
  AudioSystem& audio = AudioEngine::Current()->System();
  // Gain includes the effects setting: 1.0 * 0.5 = 0.5 for the coin, while the voice's own volume
  // stays at 1.0.
  EXPECT_FLOAT_EQ(audio.Gain(*VoiceOf("Coin")), 0.5f);
  EXPECT_FLOAT_EQ(VoiceOf("Coin")->volume, 1.0f) << "scaled once, by the bus";
  EXPECT_FLOAT_EQ(audio.Gain(*VoiceOf("Jump")), 0.5f);
  EXPECT_FLOAT_EQ(audio.Gain(*VoiceOf("MusicPark")), 0.5f) << "music at its own half volume";
  GameSettings::SetEffectsVolume(0);
  // The voice was started at the 50 setting, so this shows that a change also reaches sounds
  // already playing.
  EXPECT_FLOAT_EQ(audio.Gain(*VoiceOf("Jump")), 0.0f);
  EXPECT_FLOAT_EQ(audio.Gain(*VoiceOf("MusicPark")), 0.5f);
}

}  // namespace
}  // namespace fen::game::testing
