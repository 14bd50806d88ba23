/*
 * Runs a level from checkpoint to checkpoint against the clock. Awake sorts the checkpoints, Start
 * finds the hero and the camera and hands out the respawn listeners, and a short wait later the
 * hero spawns at the current checkpoint. Update moves that checkpoint on as he passes the next one
 * and saves the time with it. The countdown kills him at zero, and GotoCheckPoint puts him back
 * with the saved time and a new countdown.
 */
#include "game/flow/LevelManager.h"

#include <algorithm>

#include "engine/components/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WaitFor.h"
#include "game/flow/CheckPoint.h"
#include "game/flow/GameManager.h"
#include "game/flow/ICameraRig.h"
#include "game/flow/IPlayerRespawnListener.h"
#include "game/flow/SceneCarryOver.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SceneRules.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

Ref<LevelManager> LevelManager::Instance;

FEN_REGISTER(LevelManager) {
  t.Static("Instance", &LevelManager::Instance);
  t.Field("Player", &LevelManager::Player);
  t.Field("Camera", &LevelManager::Camera);
  t.Field("_checkpoints", &LevelManager::_checkpoints);
  t.Field("_currentCheckpointIndex", &LevelManager::_currentCheckpointIndex);
  t.Field("isLastLevelOfWorld", &LevelManager::isLastLevelOfWorld);
  t.Field("nextLevelName", &LevelManager::nextLevelName);
  t.Field("levelNo", &LevelManager::levelNo);
  t.Field("timer", &LevelManager::timer);
  t.Field("currentTimer", &LevelManager::currentTimer);
  t.Field("saveTimerCheckPoint", &LevelManager::saveTimerCheckPoint);
  t.Field("alarmTimeLess", &LevelManager::alarmTimeLess);
  t.Field("soundCheckpoint", &LevelManager::soundCheckpoint);
  t.Field("soundCheckpointVolume", &LevelManager::soundCheckpointVolume);
  t.Field("soundTimeLess", &LevelManager::soundTimeLess);
  t.Field("soundTimeLessVolume", &LevelManager::soundTimeLessVolume);
  t.Field("soundTimeUp", &LevelManager::soundTimeUp);
  t.Field("soundTimeUpVolume", &LevelManager::soundTimeUpVolume);
  t.Op("StartGame", &LevelManager::StartGame);
  t.Op("KillPlayer", &LevelManager::KillPlayer);
  t.Op("GotoCheckPoint", &LevelManager::GotoCheckPoint);
  t.StaticReset(&LevelManager::ResetStatics);
}

void LevelManager::ResetStatics() {
  Instance = nullptr;
}

void LevelManager::Awake() {
  // Leaving before Instance is set keeps the manager carried over from the level before as the
  // registered one.
  if (SceneRules::InBunnyScene()) return;
  Instance = this;
  SceneCarryOver::Track(Object());
  // Both start at the full time, so a death before the next checkpoint is passed gives the whole
  // timer back.
  currentTimer = saveTimerCheckPoint = timer;
  GatherCheckpoints();
}

void LevelManager::GatherCheckpoints() {
  _checkpoints.clear();
  for (CheckPoint* c : SceneLookup::FindAllActive<CheckPoint>()) _checkpoints.push_back(c);
  // Update and AssignListeners both rely on this left-to-right order; checkpoints at the same x
  // stay in the order they were found.
  std::stable_sort(_checkpoints.begin(), _checkpoints.end(),
                   [](const Ref<CheckPoint>& a, const Ref<CheckPoint>& b) {
                     return a->transform().Position().x < b->transform().Position().x;
                   });
  // The value -1 means no checkpoint at all, and each use of the index tests for it or checks the
  // list's size first.
  _currentCheckpointIndex = _checkpoints.empty() ? -1 : 0;
}

void LevelManager::Start() {
  if (SceneRules::InBunnyScene()) return;
  Player = SceneLookup::FindActive<game::Player>();
  Camera = SceneLookup::ComponentOf(SceneLookup::FindActive<ICameraRig>());
  // Needs the sorted list from Awake.
  AssignListeners();
  StartCoroutine(BeginGameAfterCo(0.1f));
}

void LevelManager::AssignListeners() {
  for (Component* c : SceneLookup::FindAllActive<Component>()) {
    auto* listener = dynamic_cast<IPlayerRespawnListener*>(c);
    if (!listener) continue;
    float x = c->transform().Position().x;
    // Searching from the right makes the first match the nearest on the left. With checkpoints at
    // 0, 50 and 100, a listener at 70 goes to the one at 50, and one at -5 goes to none.
    for (auto it = _checkpoints.rbegin(); it != _checkpoints.rend(); ++it) {
      if (*it && (*it)->transform().Position().x <= x) {
        (*it)->AssignOnjectToCheckPoint(listener);
        break;
      }
    }
  }
}

Routine LevelManager::BeginGameAfterCo(float time) {
  co_await WaitFor::Seconds(time);
  if (_currentCheckpointIndex != -1 && _checkpoints[_currentCheckpointIndex])
    _checkpoints[_currentCheckpointIndex]->SpawnPlayer(Player);
}

void LevelManager::Update() {
  if (SceneRules::InBunnyScene() || !Player) return;
  // Advances one checkpoint a frame at most, so a hero who lands beyond two of them catches up
  // over two frames. Walking back left never lowers the index.
  int next = _currentCheckpointIndex + 1;
  if (next >= int(_checkpoints.size()) || !_checkpoints[next]) return;
  if (!(_checkpoints[next]->transform().Position().x < Player->transform().Position().x)) return;
  _currentCheckpointIndex = next;
  saveTimerCheckPoint = currentTimer;
  PlaySound(soundCheckpoint, soundCheckpointVolume);
  if (GameManager::Instance) GameManager::Instance->SaveCheckPoint();
}

void LevelManager::StartGame() {
  StartCoroutine(CountDownTimer());
}

// A hero without an animator counts as running; only a disabled animator holds the clock.
bool LevelManager::HeroAnimationRunning() const {
  Animator* anim = Player ? Player->anim.Get() : nullptr;
  return !anim || anim->Enabled();
}

// Each run is one tick: it waits a second, counts, and starts the next run while time is left.
// With timer 120 and alarmTimeLess 60, the warning sounds on the 60th counted tick.
Routine LevelManager::CountDownTimer() {
  co_await WaitFor::Seconds(1);
  // This ends the chain instead of pausing it, so only StartGame or GotoCheckPoint gets the clock
  // going again.
  if (!kit::GameIsPlaying()) co_return;
  // A hero gone with its scene ends the chain, as the ticks have nobody to count for.
  if (!Player) co_return;
  if (HeroAnimationRunning() && !GameManager::Instance->timerStop) currentTimer -= 1;
  if (currentTimer == alarmTimeLess) {
    PlaySound(soundTimeLess, soundTimeLessVolume);
  } else if (currentTimer <= 0) {
    PlaySound(soundTimeUp, soundTimeUpVolume);
    KillPlayer();
  }
  if (currentTimer >= 1) StartCoroutine(CountDownTimer());
}

void LevelManager::KillPlayer() {
  if (Player) Player->Kill();
  SetCameraFollowing(false);
  if (GameManager::Instance) GameManager::Instance->GameOver();
}

void LevelManager::GotoCheckPoint() {
  // Without a checkpoint there is nowhere to respawn; the timer still comes back.
  if (_currentCheckpointIndex >= 0 && _currentCheckpointIndex < int(_checkpoints.size()) &&
      _checkpoints[_currentCheckpointIndex])
    _checkpoints[_currentCheckpointIndex]->SpawnPlayer(Player);
  SetCameraFollowing(true);
  // After a time-up currentTimer is 0, and without this the next tick would kill the hero again.
  currentTimer = saveTimerCheckPoint;
  StartCoroutine(CountDownTimer());
}

void LevelManager::SetCameraFollowing(bool following) {
  if (auto* rig = dynamic_cast<ICameraRig*>(Camera.Get())) rig->SetFollowing(following);
}

void LevelManager::PlaySound(const Clip& clip, float volume) {
  kit::PlaySfx(clip, volume);
}

}  // namespace fen::game
