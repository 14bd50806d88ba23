// Plays clips and keeps time for every sound it plays.
//
// Timing model: a voice plays from the moment it starts until its clip's length has passed on
// the unscaled clock that the engine hands to Update, unless it was stopped or loops. The
// clock stands still while audio is paused. IsPlaying answers from this model alone, never
// from the device, so a headless run and a run with speakers make the same decisions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/audio/VoiceId.h"

namespace fen {

class AudioSystem {
 public:
  static constexpr int kChannels = 32;

  // SDL_mixer on the default device, unless `headless`; without a device, the silent back
  // end, after one log line.
  static std::unique_ptr<AudioSystem> Create(bool headless);
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  std::string_view BackendName() const { return backend->Name(); }

  // Where clips are looked up: `dir`/audio/ first, then `dir`/. FEN_CONTENT_DIR by default.
  void SetContentDir(std::string dir) { contentDir = std::move(dir); }
  // "Knock" finds audio/Knock.wav or audio/Knock.ogg; "audio/Knock.wav" and absolute paths
  // are taken as they are. Cached, so each file is read once and a missing clip is reported
  // once. A missing or unreadable clip logs an error and comes back silent, with length 0.
  std::shared_ptr<const AudioClip> LoadClip(const std::string& nameOrPath);

  // A clip of length 0 does not play: the returned id is invalid.
  VoiceId Play(const AudioClip& clip, float volume, bool loop, bool muted = false,
               AudioBus bus = AudioBus::Effects);
  // Like Play without looping, but when every channel is busy the oldest one-shot is cut to
  // make room, and a one-shot with no room at all is dropped.
  VoiceId PlayOneShot(const AudioClip& clip, float volume, bool muted = false,
                      AudioBus bus = AudioBus::Effects);
  void Stop(VoiceId id);
  void StopAll();
  bool IsPlaying(VoiceId id) const;
  void SetVolume(VoiceId id, float volume);
  void SetMuted(VoiceId id, bool muted);
  // Turning looping off lets the current pass finish. Turning it on for a sound that is
  // still playing keeps it playing; the device restarts it from its beginning.
  void SetLoop(VoiceId id, bool loop);

  // Scales every voice; 0 silences the game, 1 is full volume.
  void SetListenerVolume(float volume);
  float ListenerVolume() const { return listenerVolume; }
  // Scales every voice of one bus on top of the listener's volume (the player's music and
  // effects settings); 1 by default.
  void SetBusVolume(AudioBus bus, float volume);
  float BusVolume(AudioBus bus) const { return busVolume[int(bus)]; }

  // Advances the timing model to `unscaledNow` (seconds, never scaled by the time scale)
  // and frees the channels of voices that have ended.
  void Update(double unscaledNow);
  double Now() const { return now; }
  // While paused (the window lost focus) nothing is heard and no voice ages.
  void PauseAll();
  void ResumeAll();
  bool IsPaused() const { return paused; }

  // Voices still playing, oldest first; for tests and the state dump.
  std::vector<Voice> ActiveVoices() const;
  // What the device plays a voice at: its volume, the listener's and its bus's; 0 if muted.
  float Gain(const Voice& v) const;
  // Seconds the voice has played on the voice clock (0 for an ended voice).
  double Elapsed(VoiceId id) const;

 private:
  std::unique_ptr<AudioBackend> backend;
  std::string contentDir;
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clipsByRequest;
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clipsByPath;
  std::vector<Voice> voices;  // in start order
  std::uint64_t lastId = 0;
  float listenerVolume = 1;
  float busVolume[2] = {1, 1};
  double now = 0;
  bool paused = false;
  double pausedAt = 0;
  double pausedTotal = 0;
  bool reportedChannelsFull = false;

  std::shared_ptr<const AudioClip> LoadClipFile(const std::string& path);
  VoiceId StartVoice(const AudioClip& clip, float volume, bool loop, bool muted, bool oneShot,
                     AudioBus bus);
  double VoiceClock() const;
  bool Sounding(const Voice& v) const;
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  void RemoveEnded();
  int FreeChannel() const;
  int CutOldestOneShot();
  void ReportChannelsFull();
};

}  // namespace fen
