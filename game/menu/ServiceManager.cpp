/*
 * Keeps one service object alive across scenes and passes requests on to other objects as
 * messages. Awake decides which instance stays, Start looks up the three targets by name, and each
 * request goes through Relay, which sends its message or logs that the object is missing.
 */
#include "game/menu/ServiceManager.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

Ref<ServiceManager> ServiceManager::Instance;

FEN_REGISTER(ServiceManager) {
  t.Static("Instance", &ServiceManager::Instance);
  t.Field("_AdsController", &ServiceManager::_AdsController);
  t.Field("_RewardVideo", &ServiceManager::_RewardVideo);
  t.Field("_Facebook", &ServiceManager::_Facebook);
  t.Field("rewardVideoName", &ServiceManager::rewardVideoName);
  t.Op("ShowAds", &ServiceManager::ShowAds);
  t.Op("HideAds", &ServiceManager::HideAds);
  t.Op("ShowRewardAds", &ServiceManager::ShowRewardAds);
  t.Op("InviteFriend", &ServiceManager::InviteFriend);
  t.StaticReset(&ServiceManager::ResetStatics);
}

namespace {
constexpr std::string_view kAdsController = "AdsController";
constexpr std::string_view kFacebook = "Facebook";

// Gives null without a current scene; the target is then unset and Relay logs the request instead
// of sending it.
GameObject* FindNamed(std::string_view name) {
  Scene* scene = Scene::Current();
  return scene ? scene->Find(name) : nullptr;
}
}  // namespace

void ServiceManager::ResetStatics() {
  Instance = nullptr;
}

// The first to wake is kept. When a scene brings in another, that one destroys its whole object
// and leaves Instance alone.
void ServiceManager::Awake() {
  if (Instance && Instance.Get() != this) {
    Destroy(Object());
    return;
  }
  Instance = this;
  DontDestroyOnLoad(Object());
}

void ServiceManager::Start() {
  // A duplicate destroyed in Awake does no lookup, should its Start still run.
  if (Instance.Get() != this) return;
  _AdsController = FindNamed(kAdsController);
  _RewardVideo = FindNamed(rewardVideoName);
  _Facebook = FindNamed(kFacebook);
}

void ServiceManager::Relay(const Ref<GameObject>& target, std::string_view message,
                           std::string_view objectName) {
  if (target) {
    target->SendMessage(message);
    return;
  }
  Log::Info("There is no " + std::string(objectName) +
            " object in the scene, please read the Tutorial file for more information");
}

void ServiceManager::ShowAds() {
  Relay(_AdsController, "ShowAds", kAdsController);
}

void ServiceManager::HideAds() {
  Relay(_AdsController, "HideAds", kAdsController);
}

void ServiceManager::ShowRewardAds() {
  Relay(_RewardVideo, "ShowRewardVideo", rewardVideoName);
}

void ServiceManager::InviteFriend() {
  Relay(_Facebook, "InviteFriends", kFacebook);
}

}  // namespace fen::game
