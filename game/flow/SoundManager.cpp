#include "game/flow/SoundManager.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameSettings.h"

namespace fen::game {

Ref<SoundManager> SoundManager::Instance;
float SoundManager::musicsGameVolume = 0.5f;

FEN_REGISTER(SoundManager) {
  t.Static("Instance", &SoundManager::Instance);
  t.Field("musicsGame", &SoundManager::musicsGame);
  t.Field("musicsCave", &SoundManager::musicsCave);
  t.Static("musicsGameVolume", &SoundManager::musicsGameVolume);
  t.Field("soundClick", &SoundManager::soundClick);
  t.Field("soundGamefinish", &SoundManager::soundGamefinish);
  t.Field("soundGameover", &SoundManager::soundGameover);
  t.Field("musicAudio", &SoundManager::musicAudio);
  t.Field("soundFx", &SoundManager::soundFx);
  t.Field("soundFx2", &SoundManager::soundFx2);
  t.Op("PauseSounds", &SoundManager::PauseSounds);
  t.Op("ResumSounds", &SoundManager::ResumSounds);
  t.StaticReset(&SoundManager::ResetStatics);
}

namespace {
// How long a temporary effect source lives; a longer clip is cut off there.
constexpr float kEffectSourceLife = 5;

float VolumeOf(const Ref<AudioSource>& s) {
  return s ? s->volume : 0;
}
void SetVolumeOf(const Ref<AudioSource>& s, float v) {
  if (!s) return;
  s->volume = v;
  s->Apply();
}
}  // namespace

void SoundManager::ResetStatics() {
  Instance = nullptr;
  musicsGameVolume = 0.5f;
}

float SoundManager::MusicVolume() const {
  return VolumeOf(musicAudio);
}
void SoundManager::SetMusicVolume(float v) {
  SetVolumeOf(musicAudio, v);
}
float SoundManager::SoundVolume() const {
  return VolumeOf(soundFx);
}
void SoundManager::SetSoundVolume(float v) {
  SetVolumeOf(soundFx, v);
}
float SoundManager::SoundVolume2() const {
  return VolumeOf(soundFx2);
}
void SoundManager::SetSoundVolume2(float v) {
  SetVolumeOf(soundFx2, v);
}

void SoundManager::Awake() {
  Instance = this;
  if (musicAudio) {
    musicAudio->SetBus(AudioBus::Music);
    musicAudio->loop = true;
  }
  // The player's music and effects volumes, as the options set them.
  GameSettings::ApplyAudio();
}

void SoundManager::Start() {
  PlayMusic(musicsGame, musicsGameVolume);
}

void SoundManager::PlayMusic(const Clip& clip, float /*volume: the channel keeps its own*/) {
  if (!clip) return;
  Log::Info("Play " + clip->name + " Music");
  PlayMusic(clip);
}

void SoundManager::PlayMusic(const Clip& clip) {
  if (!clip || !musicAudio) return;
  musicAudio->clip = clip;
  musicAudio->Play();
}

void SoundManager::PlaySfx(const Clip& clip, float volume) {
  PlayOneShot(clip, volume);
}

void SoundManager::PlaySfx2(const Clip& clip) {
  Log::Info("Spi");
  PlayOneShot(clip, 0.2f);
}

void SoundManager::PlayOneShot(const Clip& clip, float volume) {
  Scene* scene = Scene::Current();
  if (!scene) return;
  GameObject* holder = scene->CreateObject("emtpy");
  auto* source = holder->AddComponent<AudioSource>();
  source->loop = false;
  source->volume = volume;
  // soundFx is the master scale of every effect; without one the effect plays as asked.
  // The player's effects volume is applied by the effects bus, as for every other source.
  float master = soundFx ? soundFx->volume : 1.0f;
  if (clip) source->PlayOneShot(clip, master);
  Destroy(holder, kEffectSourceLife);
}

void SoundManager::SetMuted(bool muted) {
  for (const Ref<AudioSource>& s : {musicAudio, soundFx, soundFx2}) {
    if (!s) continue;
    s->mute = muted;
    s->Apply();
  }
}

void SoundManager::PauseSounds() {
  SetMuted(true);
}

void SoundManager::ResumSounds() {
  SetMuted(false);
}

}  // namespace fen::game
