/*
 * Tests the AudioSystem's model of voices, channels and volumes, and the orders it gives its back
 * end. The model answers from the clock reading last passed to Update, and a new voice starts at
 * that reading. Tests of timing alone use the silent back end; the others use a recording one and
 * look up a voice's channel number in its map to see the gain, pause or halt that channel was
 * given. ActiveVoices lists voices in the order they started, which the fixed indices rely on.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace fen {
namespace {

using test::MakeClip;
using test::RecordingBackend;

// The system owns the back end, and the plain pointer beside it is only for looking, so it is
// valid just as long as audio lives.
struct Recorded {
  RecordingBackend* backend;
  std::unique_ptr<AudioSystem> audio;
};

Recorded MakeRecorded() {
  auto backend = std::make_unique<RecordingBackend>();
  // The pointer is taken before the move below, which leaves the unique_ptr empty.
  RecordingBackend* raw = backend.get();
  return {raw, std::make_unique<AudioSystem>(std::move(backend))};
}

// One timing question. startAt is the clock when the clip begins, askAt the clock when the test
// looks, both in seconds on the same clock and not relative to each other.
struct TimingCase {
  const char* what;
  double length;
  bool loop;
  double startAt;
  double askAt;
  bool playing;
};

class TimingModel : public ::testing::TestWithParam<TimingCase> {};

TEST_P(TimingModel, VoicePlaysForItsClipLengthOnTheUnscaledClock) {
  const TimingCase& c = GetParam();
  AudioSystem audio(std::make_unique<NullAudioBackend>());
  AudioClip clip = MakeClip("Tone", c.length);
  audio.Update(c.startAt);
  VoiceId id = audio.Play(clip, 1.0f, c.loop);
  audio.Update(c.askAt);
  EXPECT_EQ(audio.IsPlaying(id), c.playing) << c.what;
  // A voice that has ended must also leave the list, not merely answer that it is silent.
  EXPECT_EQ(audio.ActiveVoices().size(), c.playing ? 1u : 0u) << c.what;
}

// The end is exclusive: a 1.0 clip started at 0.0 is already over at 1.0. Started at 5.0 it runs
// until 6.0, so 5.99 is playing and 6.01 is not. A zero-length clip is over at once even when
// looping, since it has no pass to repeat.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimingModel,
    ::testing::Values(TimingCase{"just before the end", 1.0, false, 0.0, 0.99, true},
                      TimingCase{"just after the end", 1.0, false, 0.0, 1.01, false},
                      TimingCase{"exactly at the end", 1.0, false, 0.0, 1.0, false},
                      TimingCase{"started late, before its end", 1.0, false, 5.0, 5.99, true},
                      TimingCase{"started late, after its end", 1.0, false, 5.0, 6.01, false},
                      TimingCase{"looping, many lengths later", 1.0, true, 0.0, 57.3, true},
                      TimingCase{"zero-length clip", 0.0, false, 0.0, 0.0, false},
                      TimingCase{"zero-length clip, looping", 0.0, true, 0.0, 0.0, false}));

TEST(AudioSystem, IsPlayingAnswersFromTheLastUpdateOnly) {
  // Game logic asks between frames; the answer must not move until the engine's clock does.
  AudioSystem audio(std::make_unique<NullAudioBackend>());
  AudioClip clip = MakeClip("Tone", 1.0);
  VoiceId id = audio.Play(clip, 1.0f, false);
  audio.Update(0.5);
  EXPECT_TRUE(audio.IsPlaying(id));
  EXPECT_DOUBLE_EQ(audio.Elapsed(id), 0.5);
  audio.Update(2.0);
  EXPECT_FALSE(audio.IsPlaying(id));
  // An ended voice reports 0 elapsed, neither its full length nor the time since it began.
  EXPECT_DOUBLE_EQ(audio.Elapsed(id), 0.0);
}

TEST(AudioSystem, StopEndsOneVoiceAndStaleIdsAreHarmless) {
  auto [backend, audio] = MakeRecorded();
  AudioClip clip = MakeClip("Tone", 1.0);
  VoiceId a = audio->Play(clip, 1.0f, true);
  VoiceId b = audio->Play(clip, 1.0f, true);
  audio->Stop(a);
  EXPECT_FALSE(audio->IsPlaying(a));
  EXPECT_TRUE(audio->IsPlaying(b));
  EXPECT_EQ(backend->ActiveCount(), 1);

  // Callers may keep an id after its voice has gone. Calls with such an id, or with an empty one,
  // must change nothing, and b must go on playing.
  audio->Stop(a);          // again
  audio->Stop(VoiceId{});  // never played
  audio->SetVolume(a, 0.5f);
  audio->SetLoop(a, false);
  EXPECT_FALSE(audio->IsPlaying(VoiceId{}));
  EXPECT_TRUE(audio->IsPlaying(b));

  // A new voice never takes the id of a stopped one.
  VoiceId c = audio->Play(clip, 1.0f, true);
  // If c took a's id, whoever still held a could stop or alter a sound that is not theirs.
  EXPECT_NE(c, a);
  EXPECT_FALSE(audio->IsPlaying(a));

  audio->StopAll();
  EXPECT_FALSE(audio->IsPlaying(b));
  EXPECT_FALSE(audio->IsPlaying(c));
  EXPECT_EQ(backend->ActiveCount(), 0);
}

TEST(AudioSystem, EndedVoicesGiveTheirChannelBack) {
  auto [backend, audio] = MakeRecorded();
  AudioClip clip = MakeClip("Tone", 1.0);
  VoiceId first = audio->Play(clip, 1.0f, false);
  int firstChannel = audio->ActiveVoices().at(0).channel;
  // Passing the end at 1.0 makes Update halt the channel itself; no Stop is needed.
  audio->Update(1.5);
  EXPECT_FALSE(backend->channels[firstChannel].active) << "the device is halted with the model";
  audio->Play(clip, 1.0f, false);
  // The freed channel is used again at once, yet the old id stays dead: ids, not channels,
  // identify a voice.
  EXPECT_EQ(audio->ActiveVoices().at(0).channel, firstChannel);
  EXPECT_FALSE(audio->IsPlaying(first));
}

TEST(AudioSystem, PauseFreezesTheVoiceClock) {
  auto [backend, audio] = MakeRecorded();
  AudioClip clip = MakeClip("Tone", 1.0);
  VoiceId id = audio->Play(clip, 1.0f, false);
  audio->Update(0.5);
  audio->PauseAll();
  audio->PauseAll();  // a second focus loss must not move the pause start
  EXPECT_TRUE(backend->paused);
  audio->Update(10.0);
  EXPECT_TRUE(audio->IsPlaying(id));
  EXPECT_DOUBLE_EQ(audio->Elapsed(id), 0.5);

  // A sound started while paused waits too.
  VoiceId late = audio->Play(clip, 1.0f, false);
  // Starting a channel clears its paused flag in this back end, so the system has to pause again
  // after the start for this to hold.
  EXPECT_TRUE(backend->channels[audio->ActiveVoices().at(1).channel].paused);

  audio->ResumeAll();
  EXPECT_FALSE(backend->paused);
  // The first voice had 0.5 left when paused, and the clock resumes at 10.0, so it ends at 10.5.
  // The late one has played nothing yet and ends at 11.0.
  audio->Update(10.49);
  EXPECT_TRUE(audio->IsPlaying(id));
  audio->Update(10.51);
  EXPECT_FALSE(audio->IsPlaying(id));
  EXPECT_TRUE(audio->IsPlaying(late));
  audio->Update(11.01);
  EXPECT_FALSE(audio->IsPlaying(late));
}

TEST(AudioSystem, ListenerVolumeScalesEveryChannel) {
  auto [backend, audio] = MakeRecorded();
  AudioClip clip = MakeClip("Tone", 10.0);
  VoiceId loud = audio->Play(clip, 0.8f, true);
  // The last argument starts this voice muted: its gain is 0 while its own volume stays 0.5.
  VoiceId muted = audio->Play(clip, 0.5f, true, true);
  int loudChannel = audio->ActiveVoices().at(0).channel;
  int mutedChannel = audio->ActiveVoices().at(1).channel;
  EXPECT_FLOAT_EQ(backend->channels[loudChannel].gain, 0.8f);
  EXPECT_FLOAT_EQ(backend->channels[mutedChannel].gain, 0.0f);

  // The home scene's sound switch: off, then on again.
  audio->SetListenerVolume(0.0f);
  EXPECT_FLOAT_EQ(audio->ListenerVolume(), 0.0f);
  EXPECT_FLOAT_EQ(backend->channels[loudChannel].gain, 0.0f);
  EXPECT_TRUE(audio->IsPlaying(loud)) << "silenced sounds still keep time";
  VoiceId startedSilent = audio->PlayOneShot(clip, 1.0f);
  EXPECT_FLOAT_EQ(backend->channels[audio->ActiveVoices().at(2).channel].gain, 0.0f);
  audio->SetListenerVolume(1.0f);
  EXPECT_FLOAT_EQ(backend->channels[loudChannel].gain, 0.8f);
  EXPECT_FLOAT_EQ(backend->channels[mutedChannel].gain, 0.0f);
  // A voice started under a silent listener keeps its own volume, so it comes up to 1.0 when the
  // listener does.
  EXPECT_FLOAT_EQ(backend->channels[audio->ActiveVoices().at(2).channel].gain, 1.0f);
  EXPECT_TRUE(audio->IsPlaying(startedSilent));

  audio->SetListenerVolume(0.5f);
  audio->SetVolume(loud, 0.4f);
  // Gain is the voice's volume times the listener's: 0.4 * 0.5 = 0.2. Unmuting the other gives 0.5
  // * 0.5 = 0.25, with the volume it was started with.
  EXPECT_FLOAT_EQ(backend->channels[loudChannel].gain, 0.2f);
  audio->SetMuted(muted, false);
  EXPECT_FLOAT_EQ(backend->channels[mutedChannel].gain, 0.25f);
}

// The player's music and effects volumes: each bus scales only its own voices, on top of the
// listener, both for what plays and for what starts later.
TEST(AudioSystem, BusVolumeScalesOnlyItsOwnVoices) {
  auto [backend, audio] = MakeRecorded();
  AudioClip clip = MakeClip("Tone", 10.0);
  audio->Play(clip, 0.5f, true, false, AudioBus::Music);
  // No bus is named here, and the checks below show that a one-shot then belongs to Effects.
  audio->PlayOneShot(clip, 0.8f);
  int music = audio->ActiveVoices().at(0).channel;
  int effect = audio->ActiveVoices().at(1).channel;

  audio->SetBusVolume(AudioBus::Effects, 0.5f);
  EXPECT_FLOAT_EQ(backend->channels[effect].gain, 0.4f);
  EXPECT_FLOAT_EQ(backend->channels[music].gain, 0.5f) << "the music keeps its volume";
  audio->PlayOneShot(clip, 1.0f);
  EXPECT_FLOAT_EQ(backend->channels[audio->ActiveVoices().at(2).channel].gain, 0.5f);

  audio->SetListenerVolume(0.5f);
  // All three factors multiply: 0.8 for the voice, 0.5 for the bus and 0.5 for the listener make
  // 0.2.
  EXPECT_FLOAT_EQ(backend->channels[effect].gain, 0.2f);
  audio->SetBusVolume(AudioBus::Music, 0.0f);
  EXPECT_FLOAT_EQ(backend->channels[music].gain, 0.0f);
  EXPECT_FLOAT_EQ(backend->channels[effect].gain, 0.2f);
  EXPECT_FLOAT_EQ(audio->BusVolume(AudioBus::Effects), 0.5f);
}

TEST(AudioSystem, OneShotsEndByThemselves) {
  AudioSystem audio(std::make_unique<NullAudioBackend>());
  AudioClip coin = MakeClip("Coin", 0.3);
  audio.Update(1.0);
  VoiceId a = audio.PlayOneShot(coin, 0.5f);
  audio.Update(1.1);
  VoiceId b = audio.PlayOneShot(coin, 1.0f);
  ASSERT_EQ(audio.ActiveVoices().size(), 2u);
  EXPECT_TRUE(audio.ActiveVoices().at(0).oneShot);
  EXPECT_FALSE(audio.ActiveVoices().at(0).loop);
  EXPECT_FLOAT_EQ(audio.ActiveVoices().at(0).volume, 0.5f);
  // The coins last 0.3, so they end at 1.3 and 1.4. At 1.35 only the second is left, and at 1.45
  // neither.
  audio.Update(1.35);
  EXPECT_FALSE(audio.IsPlaying(a));
  EXPECT_TRUE(audio.IsPlaying(b));
  audio.Update(1.45);
  EXPECT_TRUE(audio.ActiveVoices().empty());
}

TEST(AudioSystem, MoreSoundsThanChannelsCutTheOldestOneShot) {
  auto [backend, audio] = MakeRecorded();
  Log::SetEcho(false);
  Log::Clear();
  EXPECT_EQ(backend->channelCount, AudioSystem::kChannels);
  AudioClip music = MakeClip("Music", 30.0);
  AudioClip bang = MakeClip("Bang", 5.0);
  VoiceId song = audio->Play(music, 1.0f, true);
  std::vector<VoiceId> shots;
  // The song holds one channel and these fill the rest. Each shot starts 0.01 after the one
  // before, which makes the oldest unmistakable.
  for (int i = 0; i < AudioSystem::kChannels - 1; ++i) {
    audio->Update(i * 0.01);
    shots.push_back(audio->PlayOneShot(bang, 1.0f));
  }
  EXPECT_EQ(backend->ActiveCount(), AudioSystem::kChannels);

  VoiceId extra = audio->PlayOneShot(bang, 1.0f);
  EXPECT_TRUE(audio->IsPlaying(extra));
  EXPECT_FALSE(audio->IsPlaying(shots[0])) << "the oldest one-shot gives way";
  EXPECT_TRUE(audio->IsPlaying(shots[1]));
  EXPECT_TRUE(audio->IsPlaying(song)) << "a looping source is never cut for a one-shot";
  EXPECT_EQ(backend->ActiveCount(), AudioSystem::kChannels);

  // A source that finds every channel taken by other sources keeps time silently.
  audio->StopAll();
  std::vector<VoiceId> loops;
  for (int i = 0; i < AudioSystem::kChannels; ++i) loops.push_back(audio->Play(music, 1.0f, true));
  // A sound begun with Play is kept even without a channel: it has channel -1 and its time still
  // runs.
  VoiceId silentSource = audio->Play(music, 1.0f, false);
  EXPECT_TRUE(audio->IsPlaying(silentSource));
  EXPECT_EQ(audio->ActiveVoices().back().channel, -1);
  // A one-shot is treated differently. With only looping sources on the channels nothing may be
  // cut for it, so it is dropped and an invalid id comes back.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(audio->PlayOneShot(bang, 1.0f).IsValid());
  EXPECT_FALSE(Log::ContainsError("audio"));
  // The 50 dropped one-shots may add one line at most between them, and that line must not be an
  // audio error.
  EXPECT_LE(Log::Lines().size(), 1u) << "no storm of log lines";
}

TEST(AudioSystem, TurningLoopOffLetsTheCurrentPassFinish) {
  auto [backend, audio] = MakeRecorded();
  AudioClip clip = MakeClip("Hiss", 1.0);
  VoiceId id = audio->Play(clip, 1.0f, true);
  int channel = audio->ActiveVoices().at(0).channel;
  audio->Update(3.25);
  audio->SetLoop(id, false);
  // At 3.25 the loop is 0.25 into its fourth pass, so 0.75 remains and the voice ends at 4.0. The
  // back end is given the time left, not the clock reading of the end.
  EXPECT_DOUBLE_EQ(backend->channels[channel].haltAfter, 0.75);
  audio->Update(3.99);
  EXPECT_TRUE(audio->IsPlaying(id));
  audio->Update(4.01);
  EXPECT_FALSE(audio->IsPlaying(id));

  // And on again while it still plays: it keeps playing past its end.
  VoiceId other = audio->Play(clip, 1.0f, false);
  audio->Update(4.5);
  // This voice began at 4.01 and would have ended at 5.01; looping again must cancel that end, so
  // it is still playing at 9.0.
  audio->SetLoop(other, true);
  audio->Update(9.0);
  EXPECT_TRUE(audio->IsPlaying(other));
}

}  // namespace
}  // namespace fen
