// The level's flow: checkpoints from left to right, the countdown, killing and respawning the
// hero, and the per-level settings the screens read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace fen::game {

class CheckPoint;
class Player;

class LevelManager final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  static Ref<LevelManager> Instance;
  Ref<game::Player> Player;
  Ref<Component> Camera;  // the scene's follow camera (an ICameraRig)
  std::vector<Ref<CheckPoint>> _checkpoints;
  int _currentCheckpointIndex = -1;
  bool isLastLevelOfWorld = false;
  std::string nextLevelName;
  int levelNo = 1;
  int timer = 120;
  int currentTimer = 0;
  int saveTimerCheckPoint = 0;
  int alarmTimeLess = 60;
  Clip soundCheckpoint;
  float soundCheckpointVolume = 0.5f;
  Clip soundTimeLess;
  float soundTimeLessVolume = 0.5f;
  Clip soundTimeUp;
  float soundTimeUpVolume = 0.5f;

  void StartGame();
  void KillPlayer();
  void GotoCheckPoint();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  Routine BeginGameAfterCo(float time);
  Routine CountDownTimer();
  void GatherCheckpoints();
  void AssignListeners();
  bool HeroAnimationRunning() const;
  void SetCameraFollowing(bool following);
  void PlaySound(const Clip& clip, float volume);
};

}  // namespace fen::game
