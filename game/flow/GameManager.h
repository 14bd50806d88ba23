// The manager of play in a level: the game state, score, coins, bullets, powers and the task
// counter; the stored lives, coins and points; checkpoint copies; and the three big moments of
// a level: start of play, finish and death.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/GameState.h"
#include "game/flow/ZeroLivesAction.h"

namespace fen::game {

class Player;
class SoundManager;

class GameManager final : public Component {
 public:
  static Ref<GameManager> Instance;
  GameState State = GameState::Menu;
  bool timerStop = false;
  ZeroLivesAction zeroLiveAction = ZeroLivesAction::ResetHighestWorlds;
  Prefab FadeInEffect;
  Prefab FloatingText;
  int defaultLive = 3;
  int defaultBullet = 0;
  Ref<GameObject> powerCanvas;
  int effectCount = 0;
  Ref<GameObject> powerEffectParticles;
  Ref<GameObject> plantsParticles;
  Ref<GameObject> healParticles;
  Ref<GameObject> superPowerEffect;
  Ref<GameObject> hurtEffect;
  std::shared_ptr<const AudioClip> dogPainAudio;
  // The scene's sprayer minions and mutant vegetables (IResetOnContinue), put back on continue.
  std::vector<Ref<Component>> enemies;
  std::vector<Ref<Component>> enemiesL4;
  Ref<game::Player> Player;
  Ref<SoundManager> soundManager;
  bool isNoLives = false;
  bool wolfRunning = false;
  int trashCount = 0;
  int trashToCollect = 0;
  int Point = 0;
  int savePointCheckPoint = 0;
  int powers = 0;
  int Coin = 0;
  int saveCoinCheckPoint = 0;
  int Bullet = 0;
  int saveBulletCheckPoint = 0;

  // Values kept in the preference store.
  int SavedLives() const;
  void SetSavedLives(int lives);
  int SavedCoins() const;
  void SetSavedCoins(int coins);
  int SavedPoints() const;
  void SetSavedPoints(int points);
  int SavedBullets() const { return defaultBullet; }
  void SetSavedBullets(int bullets) { defaultBullet = bullets; }
  // A level starts with its own default plus the bullets bought in the shop; the bought ones
  // stay stored until a level is finished with them.
  int LevelStartBullets() const;

  void AddPoint(int addpoint);
  void AddCoin(int addcoin) { Coin += addcoin; }
  void AddBullet(int addbullet) { Bullet += addbullet; }
  void RewardLife();
  void AddPowers();
  void SaveCheckPoint();
  void ShowFloatingText(const std::string& text, Vec2 positon, Color color);
  void StartGame();
  void GameFinish();
  // Everything GameFinish does but showing the finish panel: for a scripted ending that shows
  // the panel itself, so the level's coins, points and progress are still kept.
  void EndLevel();
  void GameOver();
  void GotoCheckPoint();
  void ResetEnemypositionsL3();
  void ResetEnemypositionsL4();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  void ResetCheckPoint();
  Routine PowerEffect();
  void TakeCharacterPicked();
  void TakeOwnAura(const GameObject& sceneHero, GameObject* copy);
  void SetPowerMeterFill(float fill);
  void TintHero(Color color);
  void PlaySfx(const std::shared_ptr<const AudioClip>& clip);
  void StoreProgressOfFinishedLevel();
  void ResetProgressAfterLastLife();
};

}  // namespace fen::game
