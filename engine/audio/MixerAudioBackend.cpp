/*
 * Maps each back-end call onto the SDL_mixer channel of the same number. Open starts the SDL audio
 * subsystem before the mixer and undoes the earlier steps if the device fails; the destructor
 * closes the layers in reverse order.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace fen {

struct ClipSamples {
  Mix_Chunk* chunk = nullptr;
  explicit ClipSamples(Mix_Chunk* c) : chunk(c) {}
  // Mix_FreeChunk stops any channel still playing the chunk, so a sound lasts only while someone
  // shares its samples; the clip copy inside each Voice does that.
  ~ClipSamples() { Mix_FreeChunk(chunk); }
  ClipSamples(const ClipSamples&) = delete;
  ClipSamples& operator=(const ClipSamples&) = delete;
};

namespace {
constexpr int kFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;

// With the mixer's maximum of 128, a gain of 0.5 gives 64, and 1.7 is clamped to give 128.
int ToMixVolume(float gain) {
  float clamped = std::clamp(gain, 0.0f, 1.0f);
  return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kDeviceChannels, kBufferFrames) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const ClipSamples> MixerAudioBackend::LoadSamples(const std::string& path,
                                                                  std::string& error) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    error = Mix_GetError();
    return nullptr;
  }
  return std::make_shared<const ClipSamples>(chunk);
}

void MixerAudioBackend::SetChannelCount(int count) {
  Mix_AllocateChannels(count);
}

void MixerAudioBackend::Start(int channel, const AudioClip& clip, float gain, bool loop) {
  // The system may still time a clip that has a length but no samples, so the channel's previous
  // sound has to make way for silence.
  if (!clip.samples) {
    Mix_HaltChannel(channel);
    return;
  }
  // Volume first, so the first buffer is not mixed at the previous sound's level.
  Mix_Volume(channel, ToMixVolume(gain));
  Mix_PlayChannel(channel, clip.samples->chunk, loop ? -1 : 0);
}

void MixerAudioBackend::Halt(int channel) {
  Mix_HaltChannel(channel);
}

void MixerAudioBackend::HaltAfter(int channel, double seconds) {
  // At least 1 ms, because SDL_mixer takes 0 as no time limit and a looping sound would then never
  // end: 0.0004 s rounds to 0 and becomes 1.
  Mix_ExpireChannel(channel, std::max(1, static_cast<int>(std::lround(seconds * 1000.0))));
}

void MixerAudioBackend::SetGain(int channel, float gain) {
  Mix_Volume(channel, ToMixVolume(gain));
}

void MixerAudioBackend::PauseAll() {
  Mix_Pause(-1);
}

void MixerAudioBackend::ResumeAll() {
  Mix_Resume(-1);
}

}  // namespace fen
