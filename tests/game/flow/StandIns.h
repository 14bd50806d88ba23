// Stand-ins for the screens, camera, services and enemies that the managers and the hero call
// by name. Each counts what it was asked to do.
#pragma once

#include <string>

#include "engine/core/SceneLoader.h"
#include "game/flow/GameManager.h"
#include "game/flow/IFloatingTextTarget.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {

class MenuManagerStandIn final : public Component {
 public:
  Ref<GameObject> helperScreen;
  int gameOvers = 0;
  int finishes = 0;
  int livesSeenAtGameOver = -1;
  void GameOver() {
    ++gameOvers;
    if (GameManager::Instance) livesSeenAtGameOver = GameManager::Instance->SavedLives();
  }
  void Gamefinish() { ++finishes; }
};

class ServiceManagerStandIn final : public Component {
 public:
  int shows = 0;
  int hides = 0;
  void ShowAds() { ++shows; }
  void HideAds() { ++hides; }
};

class CameraFollowStandIn final : public Component {
 public:
  bool isFollowing = true;
};

// One counting class per stand-in name: the registry knows each class under one name.
template <int Kind>
class Counter final : public Component {
 public:
  int calls = 0;
  bool left = false;
  Prefab CharacterPicked;
  void Count() { ++calls; }
};
using AttackingEnemyStandIn = Counter<0>;
using MutantVegitableStandIn = Counter<1>;
using BossFightStandIn = Counter<2>;
using LoadingSreenStandIn = Counter<3>;
using SunFacesStandIn = Counter<4>;
using CharacterHolderStandIn = Counter<5>;

template <class T>
bool RegisterCounter(const char* name, const char* op) {
  return RegisterStandIn<T>(name, [op](auto& t) {
    t.Field("calls", &T::calls);
    t.Field("left", &T::left);
    t.Field("CharacterPicked", &T::CharacterPicked);
    t.Op(op, &T::Count);
  });
}

class FloatingTextStandIn final : public Component, public IFloatingTextTarget {
 public:
  std::string text;
  Color color;
  void SetText(const std::string& t, Color c) override {
    text = t;
    color = c;
  }
};

// Registers every stand-in whose class name is still free.
inline void RegisterStandIns() {
  RegisterStandIn<MenuManagerStandIn>("MenuManager", [](auto& t) {
    t.Field("helperScreen", &MenuManagerStandIn::helperScreen);
    t.Op("GameOver", &MenuManagerStandIn::GameOver);
    t.Op("Gamefinish", &MenuManagerStandIn::Gamefinish);
  });
  RegisterStandIn<ServiceManagerStandIn>("ServiceManager", [](auto& t) {
    t.Op("ShowAds", &ServiceManagerStandIn::ShowAds);
    t.Op("HideAds", &ServiceManagerStandIn::HideAds);
  });
  RegisterStandIn<CameraFollowStandIn>(
      "CameraFollow", [](auto& t) { t.Field("isFollowing", &CameraFollowStandIn::isFollowing); });
  RegisterCounter<AttackingEnemyStandIn>("AttackingEnemy", "ResetPosition");
  RegisterCounter<MutantVegitableStandIn>("MutantVegitable", "ResetPosition");
  RegisterCounter<BossFightStandIn>("BossFight", "OnReset");
  RegisterCounter<LoadingSreenStandIn>("LoadingSreen", "Show");
  RegisterCounter<SunFacesStandIn>("SunFaces", "HAppyEnd");
  RegisterCounter<CharacterHolderStandIn>("CharacterHolder", "Count");
  RegisterStandIn<FloatingTextStandIn>("FloatingText", [](auto&) {});
}

// True when the stand-in T holds its class name (no real class has taken it).
template <class T>
bool StandInReady() {
  const TypeInfo* info = TypeRegistry::Get().Find(std::type_index(typeid(T)));
  return info && TypeRegistry::Get().Find(std::string_view(info->name)) == info;
}

}  // namespace fen::game::testing
