/*
 * Resolves clip names to files, caches the clips, and runs a list of voices whose playing time is
 * worked out from the clock handed to Update; the back end is only told what to sound. New sounds
 * pass through StartVoice, which drops ended voices, picks a channel and appends to the list. That
 * order of appending is what lets CutOldestOneShot find its victim. Volume changes are stored
 * first and then sent as a new Gain to the voices that hold a channel.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/ClipLengthReader.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

bool HasClipExtension(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".wav" || ext == ".ogg";
}

// The files a request may name, in the order they are tried.
std::vector<fs::path> Candidates(const fs::path& contentDir, const std::string& request) {
  fs::path req(request);
  std::vector<fs::path> bases;
  if (req.is_absolute()) {
    bases.push_back(req);
  } else {
    bases.push_back(contentDir / "audio" / req);
    bases.push_back(contentDir / req);
  }
  std::vector<fs::path> out;
  for (const fs::path& base : bases) {
    if (HasClipExtension(base)) {
      out.push_back(base);
    } else {
      // The extension is appended, not swapped in, so a name with a dot survives: "Door.old" is
      // tried as "Door.old.wav".
      out.push_back(fs::path(base.string() + ".wav"));
      out.push_back(fs::path(base.string() + ".ogg"));
    }
  }
  return out;
}

std::string FirstExisting(const std::vector<fs::path>& candidates) {
  // With an error_code, a path that cannot be examined counts as not found instead of throwing.
  std::error_code ec;
  for (const fs::path& p : candidates)
    if (fs::is_regular_file(p, ec)) return p.lexically_normal().string();
  return {};
}

std::string ClipName(const std::string& request) {
  fs::path p(request);
  return HasClipExtension(p) ? p.stem().string() : p.filename().string();
}

}  // namespace

std::unique_ptr<AudioSystem> AudioSystem::Create(bool headless) {
  if (headless) return std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>());
  std::string error;
  std::unique_ptr<AudioBackend> mixer = MixerAudioBackend::Open(error);
  if (!mixer) {
    Log::Info("audio: no device (" + error + "); sound is off");
    return std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>());
  }
  return std::make_unique<AudioSystem>(std::move(mixer));
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> b)
    : backend(std::move(b)), contentDir(FEN_CONTENT_DIR) {
  backend->SetChannelCount(kChannels);
}

// Two caches work together: this one is keyed by the request as written, the one in LoadClipFile
// by the resolved path, so "Knock" and "audio/Knock.wav" share one clip when they lead to the same
// file. A request keeps its first answer, even a silent one, also after SetContentDir.
std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::string& nameOrPath) {
  if (auto it = clipsByRequest.find(nameOrPath); it != clipsByRequest.end()) return it->second;
  std::vector<fs::path> candidates = Candidates(contentDir, nameOrPath);
  std::string path = FirstExisting(candidates);
  std::shared_ptr<const AudioClip> clip;
  if (path.empty()) {
    Log::Error("audio: missing clip '" + nameOrPath + "' (no file " +
               candidates.front().lexically_normal().string() +
               (candidates.size() > 1 ? " or the like" : "") + "); it stays silent");
    auto silent = std::make_shared<AudioClip>();
    silent->name = ClipName(nameOrPath);
    clip = silent;
  } else {
    clip = LoadClipFile(path);
  }
  clipsByRequest.emplace(nameOrPath, clip);
  return clip;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClipFile(const std::string& path) {
  if (auto it = clipsByPath.find(path); it != clipsByPath.end()) return it->second;
  auto clip = std::make_shared<AudioClip>();
  clip->name = fs::path(path).stem().string();
  clip->path = path;
  std::string error;
  if (std::optional<double> length = ClipLengthReader::Read(path, error)) {
    clip->length = *length;
    clip->samples = backend->LoadSamples(path, error);
    // The length stands even when the device cannot decode the file, so timing never
    // depends on the device.
    if (!clip->samples && !error.empty())
      Log::Error("audio: " + path + ": " + error + "; the clip plays silently");
  } else {
    Log::Error("audio: " + path + ": " + error + "; the clip stays silent");
  }
  clipsByPath.emplace(path, clip);
  return clip;
}

VoiceId AudioSystem::Play(const AudioClip& clip, float volume, bool loop, bool muted,
                          AudioBus bus) {
  return StartVoice(clip, volume, loop, muted, false, bus);
}

VoiceId AudioSystem::PlayOneShot(const AudioClip& clip, float volume, bool muted, AudioBus bus) {
  return StartVoice(clip, volume, false, muted, true, bus);
}

// Any new sound may cut the oldest one-shot when the channels are full. If there is none to cut, a
// one-shot is dropped, but a Play voice is still listed with channel -1, so IsPlaying holds for
// its full length although nothing is heard.
VoiceId AudioSystem::StartVoice(const AudioClip& clip, float volume, bool loop, bool muted,
                                bool oneShot, AudioBus bus) {
  if (clip.length <= 0) return {};
  // Must come before FreeChannel, which counts the channel of every listed voice as used, ended or
  // not.
  RemoveEnded();
  int channel = FreeChannel();
  if (channel < 0) channel = CutOldestOneShot();
  if (channel < 0) {
    ReportChannelsFull();
    if (oneShot) return {};
  }
  // The values follow the field order of Voice. Raising lastId before use makes the first id 1,
  // which leaves 0 to mean invalid.
  Voice v{VoiceId{++lastId}, clip, volume, muted, loop, oneShot, bus, VoiceClock(), channel};
  if (channel >= 0) {
    backend->Start(channel, clip, Gain(v), loop);
    // A channel started while paused must not be heard until the game resumes.
    if (paused) backend->PauseAll();
  }
  voices.push_back(std::move(v));
  return voices.back().id;
}

void AudioSystem::Stop(VoiceId id) {
  auto it = std::find_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.id == id; });
  if (it == voices.end()) return;
  if (it->channel >= 0) backend->Halt(it->channel);
  voices.erase(it);
}

void AudioSystem::StopAll() {
  for (const Voice& v : voices)
    if (v.channel >= 0) backend->Halt(v.channel);
  voices.clear();
}

bool AudioSystem::IsPlaying(VoiceId id) const {
  const Voice* v = Find(id);
  return v && Sounding(*v);
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
  Voice* v = Find(id);
  if (!v) return;
  v->volume = volume;
  if (v->channel >= 0) backend->SetGain(v->channel, Gain(*v));
}

void AudioSystem::SetMuted(VoiceId id, bool muted) {
  Voice* v = Find(id);
  if (!v) return;
  v->muted = muted;
  if (v->channel >= 0) backend->SetGain(v->channel, Gain(*v));
}

void AudioSystem::SetLoop(VoiceId id, bool loop) {
  Voice* v = Find(id);
  // The test for an unchanged flag matters because AudioSourceState::Apply calls this every time;
  // without it each Apply would restart a looping sound on the device.
  if (!v || !Sounding(*v) || v->loop == loop) return;
  v->loop = loop;
  if (loop) {
    if (v->channel < 0) return;
    backend->Start(v->channel, v->clip, Gain(*v), true);
    if (paused) backend->PauseAll();
    return;
  }
  // Move the start to the beginning of the current pass, which is now the last one.
  double elapsed = VoiceClock() - v->startTime;
  // For a 2 s clip that has looped for 5 s, passes is 2 and the start moves on by 4 s, leaving 2 -
  // (5 - 4) = 1 s to play. Without the move, Sounding would find the voice 5 s old and end it at
  // once.
  double passes = std::floor(elapsed / v->clip.length);
  v->startTime += passes * v->clip.length;
  if (v->channel >= 0)
    backend->HaltAfter(v->channel, v->clip.length - (elapsed - passes * v->clip.length));
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume = volume;
  for (const Voice& v : voices)
    if (v.channel >= 0) backend->SetGain(v.channel, Gain(v));
}

void AudioSystem::SetBusVolume(AudioBus bus, float volume) {
  busVolume[int(bus)] = volume;
  for (const Voice& v : voices)
    if (v.channel >= 0 && v.bus == bus) backend->SetGain(v.channel, Gain(v));
}

void AudioSystem::Update(double unscaledNow) {
  now = unscaledNow;
  RemoveEnded();
}

void AudioSystem::PauseAll() {
  // A second pause must not move pausedAt, or voices would age by the time between the two calls.
  if (paused) return;
  paused = true;
  pausedAt = now;
  backend->PauseAll();
}

void AudioSystem::ResumeAll() {
  // A second resume would add the same pause to pausedTotal again and set the voice clock back.
  if (!paused) return;
  paused = false;
  pausedTotal += now - pausedAt;
  backend->ResumeAll();
}

std::vector<Voice> AudioSystem::ActiveVoices() const {
  std::vector<Voice> out;
  for (const Voice& v : voices)
    if (Sounding(v)) out.push_back(v);
  return out;
}

double AudioSystem::Elapsed(VoiceId id) const {
  const Voice* v = Find(id);
  return v && Sounding(*v) ? VoiceClock() - v->startTime : 0.0;
}

// Paused at 10 and resumed at 13, pausedTotal grows by 3, so the clock reads 10 throughout the
// pause and goes on from 10 afterwards.
double AudioSystem::VoiceClock() const {
  return (paused ? pausedAt : now) - pausedTotal;
}

// The end is exclusive: a 2 s clip no longer sounds at an age of exactly 2. SetLoop relies on the
// length test here before it divides by the length.
bool AudioSystem::Sounding(const Voice& v) const {
  return v.clip.length > 0 && (v.loop || VoiceClock() - v.startTime < v.clip.length);
}

// The product is not clamped, so a volume of 2 under a listener volume of 0.5 still reaches the
// device as 1. Muting leaves v.volume alone, and unmuting brings the old level back.
float AudioSystem::Gain(const Voice& v) const {
  return v.muted ? 0.0f : v.volume * listenerVolume * busVolume[int(v.bus)];
}

Voice* AudioSystem::Find(VoiceId id) {
  return const_cast<Voice*>(static_cast<const AudioSystem*>(this)->Find(id));
}

// The pointer leads into the voices vector, so it holds only until a voice is added or removed.
const Voice* AudioSystem::Find(VoiceId id) const {
  if (!id.IsValid()) return nullptr;
  for (const Voice& v : voices)
    if (v.id == id) return &v;
  return nullptr;
}

void AudioSystem::RemoveEnded() {
  // Halting an ended channel keeps the device in step with the model, even if the device
  // runs a little behind the game's clock.
  std::erase_if(voices, [&](const Voice& v) {
    if (Sounding(v)) return false;
    if (v.channel >= 0) backend->Halt(v.channel);
    return true;
  });
}

// Use is worked out from the list and not stored, so erasing a voice is what frees its channel.
// Returns the lowest free number, or -1.
int AudioSystem::FreeChannel() const {
  std::vector<bool> used(kChannels, false);
  for (const Voice& v : voices)
    if (v.channel >= 0) used[v.channel] = true;
  auto it = std::find(used.begin(), used.end(), false);
  return it == used.end() ? -1 : static_cast<int>(it - used.begin());
}

// Erasing the voice makes its id read as not playing, and the caller takes over the halted
// channel. Returns -1 when no one-shot holds a channel.
int AudioSystem::CutOldestOneShot() {
  // Voices are kept in start order, so the first one-shot with a channel is the oldest.
  auto it = std::find_if(voices.begin(), voices.end(),
                         [](const Voice& v) { return v.oneShot && v.channel >= 0; });
  if (it == voices.end()) return -1;
  int channel = it->channel;
  backend->Halt(channel);
  voices.erase(it);
  return channel;
}

void AudioSystem::ReportChannelsFull() {
  // Logged once in the life of the system, since full channels could otherwise bring a line with
  // every new sound.
  if (reportedChannelsFull) return;
  reportedChannelsFull = true;
  Log::Info("audio: all " + std::to_string(kChannels) +
            " channels are taken by looping or long sounds; new sounds stay silent");
}

}  // namespace fen
