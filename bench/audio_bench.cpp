// Audio costs: one frame of a busy level, a cached clip lookup, and reading a music loop's
// length when a scene loads.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLengthReader.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"

namespace {

// Music and a few loops always on, a one-shot every frame, as in a fight on a busy level.
void BM_AudioBusyFrame(benchmark::State& state) {
  fen::AudioSystem audio(std::make_unique<fen::NullAudioBackend>());
  fen::AudioClip music{"Music", "", 30.0, nullptr};
  fen::AudioClip shot{"Shoot", "", 0.18, nullptr};
  for (int i = 0; i < 4; ++i) audio.Play(music, 1.0f, true);
  double now = 0;
  for (auto _ : state) {
    now += 1.0 / 60.0;
    audio.Update(now);
    benchmark::DoNotOptimize(audio.PlayOneShot(shot, 0.8f));
  }
}
BENCHMARK(BM_AudioBusyFrame);

void BM_AudioLoadClipCached(benchmark::State& state) {
  fen::Log::SetEcho(false);
  fen::AudioSystem audio(std::make_unique<fen::NullAudioBackend>());
  audio.LoadClip("Coin");
  for (auto _ : state) benchmark::DoNotOptimize(audio.LoadClip("Coin"));
}
BENCHMARK(BM_AudioLoadClipCached);

void BM_AudioOggLength(benchmark::State& state) {
  std::string path = std::string(FEN_CONTENT_DIR) + "/audio/MusicPark.ogg";
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(fen::ClipLengthReader::Read(path, error));
}
BENCHMARK(BM_AudioOggLength);

}  // namespace
