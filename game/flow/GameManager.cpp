/*
 * Keeps the level's state, score, coins, bullets and powers in memory, and exchanges them with the
 * saved preferences and a checkpoint copy. Awake publishes Instance and may swap the hero, so
 * Start, which hides the aura and loads the counters, works with the hero that stays. Points,
 * coins and bullets are stored when the level is won, while lives go straight to the preferences
 * whenever they change. GameOver takes a life and GotoCheckPoint brings the counters back before
 * play resumes. In the bunny scene Awake, Start and Update do nothing.
 */
#include "game/flow/GameManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/components/Animator.h"
#include "engine/components/Image.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WaitFor.h"
#include "game/flow/GlobalValue.h"
#include "game/flow/IAdvertHub.h"
#include "game/flow/ICharacterPick.h"
#include "game/flow/IFacilityBoss.h"
#include "game/flow/IFloatingTextTarget.h"
#include "game/flow/ILevelScreens.h"
#include "game/flow/IResetOnContinue.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SceneCarryOver.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SceneRules.h"
#include "game/flow/SoundManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

Ref<GameManager> GameManager::Instance;

FEN_REGISTER(GameManager) {
  t.Static("Instance", &GameManager::Instance);
  t.Field("State", &GameManager::State);
  t.Field("timerStop", &GameManager::timerStop);
  t.Field("zeroLiveAction", &GameManager::zeroLiveAction);
  t.Field("FadeInEffect", &GameManager::FadeInEffect);
  t.Field("FloatingText", &GameManager::FloatingText);
  t.Field("defaultLive", &GameManager::defaultLive);
  t.Field("defaultBullet", &GameManager::defaultBullet);
  t.Field("powerCanvas", &GameManager::powerCanvas);
  t.Field("effectCount", &GameManager::effectCount);
  t.Field("powerEffectParticles", &GameManager::powerEffectParticles);
  t.Field("plantsParticles", &GameManager::plantsParticles);
  t.Field("healParticles", &GameManager::healParticles);
  t.Field("superPowerEffect", &GameManager::superPowerEffect);
  t.Field("hurtEffect", &GameManager::hurtEffect);
  t.Field("dogPainAudio", &GameManager::dogPainAudio);
  t.Field("enemies", &GameManager::enemies);
  t.Field("enemiesL4", &GameManager::enemiesL4);
  t.Field("Player", &GameManager::Player);
  t.Field("soundManager", &GameManager::soundManager);
  t.Field("isNoLives", &GameManager::isNoLives);
  t.Field("wolfRunning", &GameManager::wolfRunning);
  t.Field("trashCount", &GameManager::trashCount);
  t.Field("trashToCollect", &GameManager::trashToCollect);
  t.Field("Point", &GameManager::Point);
  t.Field("savePointCheckPoint", &GameManager::savePointCheckPoint);
  t.Field("powers", &GameManager::powers);
  t.Field("Coin", &GameManager::Coin);
  t.Field("saveCoinCheckPoint", &GameManager::saveCoinCheckPoint);
  t.Field("Bullet", &GameManager::Bullet);
  t.Field("saveBulletCheckPoint", &GameManager::saveBulletCheckPoint);
  t.Op("RewardLife", &GameManager::RewardLife);
  t.Op("AddPowers", &GameManager::AddPowers);
  t.Op("SaveCheckPoint", &GameManager::SaveCheckPoint);
  t.Op("StartGame", &GameManager::StartGame);
  t.Op("GameFinish", &GameManager::GameFinish);
  t.Op("GameOver", &GameManager::GameOver);
  t.Op("GotoCheckPoint", &GameManager::GotoCheckPoint);
  t.Op("ResetEnemypositionsL3", &GameManager::ResetEnemypositionsL3);
  t.Op("ResetEnemypositionsL4", &GameManager::ResetEnemypositionsL4);
  t.StaticReset(&GameManager::ResetStatics);
}

namespace {
// Points per extra life.
constexpr int kPointsPerLife = 15000;

// Accepts null and answers null, so calls can be nested to go down several levels without a check
// at each.
GameObject* FirstChild(GameObject* obj) {
  return obj && obj->transform().ChildCount() > 0 ? &obj->transform().GetChild(0)->gameObject()
                                                  : nullptr;
}

// Takes the request as a member pointer and looks the hub up on each call; a scene without one
// ignores the request.
void AskServiceHub(void (IAdvertHub::*request)()) {
  if (IAdvertHub* hub = SceneLookup::FindActive<IAdvertHub>()) (hub->*request)();
}

ILevelScreens* Screens() {
  return SceneLookup::FindActive<ILevelScreens>();
}

// Actors that are gone or do not implement the interface are skipped, so the lists need no tidying
// when an enemy is removed.
void ResetGroup(const std::vector<Ref<Component>>& actors) {
  for (const Ref<Component>& a : actors)
    if (auto* actor = dynamic_cast<IResetOnContinue*>(a.Get())) actor->ResetPosition();
}
}  // namespace

void GameManager::ResetStatics() {
  Instance = nullptr;
}

// A missing entry reads as defaultLive and is not written, so a new player has lives before
// anything has been saved.
int GameManager::SavedLives() const {
  return Prefs::GetInt(GlobalValue::Lives, defaultLive);
}
void GameManager::SetSavedLives(int lives) {
  Prefs::SetInt(GlobalValue::Lives, lives);
}
int GameManager::SavedCoins() const {
  return Prefs::GetInt(GlobalValue::Coins, 0);
}
void GameManager::SetSavedCoins(int coins) {
  Prefs::SetInt(GlobalValue::Coins, coins);
}
int GameManager::SavedPoints() const {
  return Prefs::GetInt(GlobalValue::Points, 0);
}
void GameManager::SetSavedPoints(int points) {
  Prefs::SetInt(GlobalValue::Points, points);
}

void GameManager::Awake() {
  // Instance is not set here in this scene, which is why callers test it before use.
  if (SceneRules::InBunnyScene()) return;
  Instance = this;
  // An arena entered other than by its level button (a replay, the command line) still
  // raises world 2's key when it is won, never world 1's.
  if (SceneRules::InArena()) GlobalValue::worldPlaying = SceneRules::kArenaWorld;
  SceneCarryOver::Track(Object());
  State = GameState::Menu;
  // Has to come before the swap, which needs the scene's hero for its position and rotation.
  Player = SceneLookup::FindActive<game::Player>();
  TakeCharacterPicked();
}

// The character bought and picked in the home scene replaces the scene's own hero.
void GameManager::TakeCharacterPicked() {
  ICharacterPick* holder = SceneLookup::FindActive<ICharacterPick>();
  // With no picker, no scene hero or no picked template, the scene's own hero stays.
  if (!holder || !Player) return;
  Prefab prefab = holder->PickedTemplate();
  if (!prefab) return;
  GameObject* sceneHero = Player->Object();
  GameObject* copy =
      Instantiate(prefab, sceneHero->transform().Position(), sceneHero->transform().Rotation());
  // Must run while the scene's hero is still there, since the aura's place is read from its
  // hierarchy.
  TakeOwnAura(*sceneHero, copy);
  // Switched off at once so that it neither wakes nor is found by anyone before it goes.
  sceneHero->SetActive(false);
  Destroy(sceneHero);
  // The component may sit on a child of the copy. If no copy was made, Player is null, and the
  // code below that uses it checks for that.
  Player = copy ? copy->GetComponentInChildren<game::Player>() : nullptr;
}

// The scene's aura is a child of the scene's hero, which goes; the character brought in wears
// the one at the same place inside itself (none if it has none).
void GameManager::TakeOwnAura(const GameObject& sceneHero, GameObject* copy) {
  if (!superPowerEffect) return;
  const Transform& heroT = sceneHero.transform();
  // An aura outside the hero is not lost with him and is kept. The test also guarantees that the
  // loop below, climbing from parent to parent, arrives at the hero.
  if (!superPowerEffect->transform().IsChildOf(&heroT)) return;
  std::string path;
  // Climbs from the aura and puts each name in front: an "Aura" inside "Body" gives "Aura", then
  // "Body/Aura". The hero's own name is left out because Find starts from the copy's root.
  for (const Transform* t = &superPowerEffect->transform(); t != &heroT; t = t->Parent())
    path = t->gameObject().name + (path.empty() ? "" : "/" + path);
  Transform* own = copy ? copy->transform().Find(path) : nullptr;
  superPowerEffect = own ? &own->gameObject() : nullptr;
}

void GameManager::Start() {
  if (SceneRules::InBunnyScene()) return;
  soundManager = SceneLookup::FindActive<SoundManager>();
  // Both lists are rebuilt from the actors active now, so whatever they held before is dropped.
  enemies.clear();
  enemiesL4.clear();
  for (IResetOnContinue* actor : SceneLookup::FindAllActive<IResetOnContinue>()) {
    // Sprayer minions go to the list that ResetEnemypositionsL3 resets, and every other group to
    // the one for ResetEnemypositionsL4.
    bool minion = actor->ContinueGroup() == IResetOnContinue::Group::SprayerMinions;
    (minion ? enemies : enemiesL4).push_back(SceneLookup::ComponentOf(actor));
  }
  kit::SetShown(superPowerEffect, false);
  kit::SetShown(powerEffectParticles, false);
  kit::SetShown(powerCanvas, false);
  Coin = SavedCoins();
  Bullet = LevelStartBullets();
  Point = SavedPoints();
  powers = 0;
  // Half the meter for each power: 0, 0.5, then 1 at two powers, the number at which the shield
  // works.
  SetPowerMeterFill(powers * 0.5f);
}

void GameManager::Update() {
  if (SceneRules::InBunnyScene()) return;
  // Follows the hero only while shown; the added 1 in z keeps the particles at a different depth
  // from him.
  if (powerEffectParticles && powerEffectParticles->ActiveSelf() && Player)
    powerEffectParticles->transform().SetPosition(Player->transform().Position() + Vec3(0, 0, 1));
}

void GameManager::AddPoint(int addpoint) {
  Point += addpoint;
  RewardLife();
}

void GameManager::RewardLife() {
  // Exactly 15000 gives no life yet; 15001 gives one and leaves 1 point. A call grants one life at
  // most, so 31000 leaves 16000 and the next call grants another.
  if (Point <= kPointsPerLife) return;
  Point -= kPointsPerLife;
  // Saved at once, unlike the points, so the life is kept even if the level is not finished.
  SetSavedLives(SavedLives() + 1);
}

// Each power adds 0.5 to the speed and makes the hero 5% larger than he was, so two powers give
// 1.05 x 1.05 = 1.1025 times his size. The second also refills his health.
void GameManager::AddPowers() {
  kit::SetShown(powerEffectParticles, true);
  if (Player) {
    Vec3 hero = Player->transform().Position();
    if (powerCanvas) powerCanvas->transform().SetPosition(hero + Vec3(0, 2, 0));
    if (powerEffectParticles) powerEffectParticles->transform().SetPosition(hero + Vec3(0, 0, 1));
  }
  powers += 1;
  if (powers >= 2 && Player) Player->Health = Player->maxHealth;
  SetPowerMeterFill(powers * 0.5f);
  if (Player) {
    Player->moveSpeed += 0.5f;
    Player->transform().SetLocalScale(Player->transform().LocalScale() * 1.05f);
  }
  // Started after the count is raised, because the end of the blinking reads powers to decide on
  // the lasting aura.
  StartCoroutine(PowerEffect());
}

// One blink cycle; it starts the next until ten have run (shared by every running chain).
Routine GameManager::PowerEffect() {
  Log::Info("in Routine");
  effectCount += 1;
  TintHero({0.146f, 0.8396226f, 0.3513022f, 1});
  co_await WaitFor::Seconds(0.1f);
  TintHero({0.2613919f, 0.6226415f, 0.3695627f, 1});
  co_await WaitFor::Seconds(0.05f);
  // A cycle takes at least 0.1 + 0.05 s, so ten cycles last about 1.5 s. Each one ends here after
  // starting its successor; the tenth goes on to the clean-up.
  if (effectCount < 10) {
    StartCoroutine(PowerEffect());
    co_return;
  }
  // White removes the green tint, and the count returns to 0 so that the next power gets its full
  // ten cycles.
  TintHero(Color::White());
  effectCount = 0;
  kit::SetShown(powerEffectParticles, false);
  kit::SetShown(powerCanvas, false);
  // The aura is shown from two powers on, once the blinking is over; a single power leaves no
  // lasting mark.
  if (powers > 1) kit::SetShown(superPowerEffect, true);
}

void GameManager::TintHero(Color color) {
  // The hero's picture is on his first child, so a character whose sprite sits elsewhere is not
  // tinted.
  GameObject* look = Player ? FirstChild(Player->Object()) : nullptr;
  if (auto* sprite = look ? look->GetComponent<SpriteRenderer>() : nullptr) sprite->color = color;
}

void GameManager::SetPowerMeterFill(float fill) {
  // The meter is the first child of the canvas's first child, so the order of children in that
  // prefab matters.
  GameObject* meter = FirstChild(FirstChild(powerCanvas.Get()));
  if (auto* image = meter ? meter->GetComponent<ui::Image>() : nullptr) image->fillAmount = fill;
}

// A copy taken at 0 points is later treated as no checkpoint, and then coins and bullets come from
// the level-start values too. Powers are not part of the copy.
void GameManager::SaveCheckPoint() {
  savePointCheckPoint = Point;
  saveCoinCheckPoint = Coin;
  saveBulletCheckPoint = Bullet;
}

void GameManager::ShowFloatingText(const std::string& text, Vec2 positon, Color color) {
  if (!FloatingText) return;
  GameObject* copy = Instantiate(FloatingText, Vec3(positon.x, positon.y, 0));
  GameObject* label = FirstChild(copy);
  if (!label) return;
  // The text goes to the first component on the label that can take it; any further ones are left
  // alone.
  for (auto& c : label->Components())
    if (auto* target = dynamic_cast<IFloatingTextTarget*>(c.get())) {
      target->SetText(text, color);
      return;
    }
}

void GameManager::StartGame() {
  State = GameState::Playing;
  if (LevelManager::Instance) LevelManager::Instance->StartGame();
  AskServiceHub(&IAdvertHub::HideAds);
}

void GameManager::GameFinish() {
  EndLevel();
  // The results are stored at once and only the screen waits a second. It is looked up when the
  // call runs, so a screen that becomes active in the meantime is found.
  HelperFunctions::Invoke(
      this,
      [] {
        if (ILevelScreens* screens = Screens()) screens->Gamefinish();
      },
      1, true);
}

void GameManager::EndLevel() {
  State = GameState::Finish;
  if (Player) {
    Player->GameFinish();
    // Follows the hero's own GameFinish, so that call still finds the animator enabled.
    if (Player->anim) Player->anim->SetEnabled(false);
  }
  if (soundManager) PlaySfx(soundManager->soundGamefinish);
  SetSavedCoins(Coin);
  SetSavedPoints(Point);
  SetSavedBullets(Bullet);
  Prefs::SetInt(GlobalValue::Bullets, 0);  // the bought bullets went into this level
  StoreProgressOfFinishedLevel();
}

void GameManager::StoreProgressOfFinishedLevel() {
  // The last level raises the world reached, not the level in this world, and leaves before the
  // request for ads.
  if (LevelManager::Instance && LevelManager::Instance->isLastLevelOfWorld) {
    Prefs::SetInt(GlobalValue::WorldReached, GlobalValue::worldPlaying + 1);
    Log::Info(
        "Completed the last level, if this is not the final level, please uncheck "
        "isLastLevelOfWorld in LevelManager script");
    return;
  }
  std::string worldKey = GlobalValue::WorldKey(GlobalValue::worldPlaying);
  int reached = Prefs::GetInt(worldKey, 1);
  // Only the newest open level moves the mark: with 3 reached, winning level 3 opens 4, while
  // replaying level 2 changes nothing. A world without an entry counts as having level 1 open.
  if (reached == GlobalValue::levelPlaying) {
    Prefs::SetInt(worldKey, reached + 1);
    Log::Info("Unlock new level");
  }
  AskServiceHub(&IAdvertHub::ShowAds);
}

void GameManager::GameOver() {
  State = GameState::Dead;
  SetSavedLives(SavedLives() - 1);
  Log::Info("Life Decreased");
  if (ILevelScreens* screens = Screens()) screens->GameOver();
  if (soundManager) PlaySfx(soundManager->soundGameover);
  // Checked after the life is taken, so losing the last one resets the progress in the same call.
  if (SavedLives() <= 0) ResetProgressAfterLastLife();
  if (SceneRules::BossResetsOnDeath())
    if (IFacilityBoss* boss = SceneLookup::FindActive<IFacilityBoss>()) boss->OnReset();
  AskServiceHub(&IAdvertHub::ShowAds);
}

void GameManager::ResetProgressAfterLastLife() {
  isNoLives = true;
  if (zeroLiveAction == ZeroLivesAction::ResetAllWorlds) {
    // Lives go with the rest, so the next read falls back to defaultLive.
    Prefs::DeleteAll();
    return;
  }
  // Only the furthest world goes back to its first level; the saved coins and the levels of other
  // worlds stay.
  int world = Prefs::GetInt(GlobalValue::WorldReached, 1);
  Prefs::SetInt(GlobalValue::WorldKey(world), 1);
  SetSavedLives(defaultLive);
  SetSavedPoints(0);
}

void GameManager::GotoCheckPoint() {
  State = GameState::Playing;
  // The counters are restored before LevelManager does its part, so they are already right when
  // the hero returns.
  ResetCheckPoint();
  if (LevelManager::Instance) LevelManager::Instance->GotoCheckPoint();
  if (FadeInEffect) Instantiate(FadeInEffect, FadeInEffect->Root()->transform().LocalPosition());
  AskServiceHub(&IAdvertHub::HideAds);
}

// 0 points at the checkpoint means no checkpoint copy: the level-start values come back.
void GameManager::ResetCheckPoint() {
  if (savePointCheckPoint != 0) {
    State = GameState::Playing;
    Coin = saveCoinCheckPoint;
    Bullet = saveBulletCheckPoint;
    Point = savePointCheckPoint;
    return;
  }
  // These are the values saved before the level began, so what was gathered in this attempt is
  // dropped.
  Coin = SavedCoins();
  Bullet = LevelStartBullets();
  Point = SavedPoints();
}

int GameManager::LevelStartBullets() const {
  // A negative saved count is taken as 0, so the level never starts with fewer than defaultBullet.
  // With 10 as default and 4 saved, it starts with 14.
  return defaultBullet + std::max(0, Prefs::GetInt(GlobalValue::Bullets, 0));
}

void GameManager::ResetEnemypositionsL3() {
  ResetGroup(enemies);
}

void GameManager::ResetEnemypositionsL4() {
  ResetGroup(enemiesL4);
}

void GameManager::PlaySfx(const std::shared_ptr<const AudioClip>& clip) {
  // soundManager is looked up in Start; until then, or in a scene without one, the sound is
  // skipped.
  if (soundManager) soundManager->PlaySfx(clip, 0.5f);
}

}  // namespace fen::game
