// The service hub: one for the whole run, kept across scene loads. It relays advert and invite
// requests to optional outside objects, looked up by name once, in the scene where it started;
// a request whose object is missing only writes a log line.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/flow/IAdvertHub.h"

namespace fen::game {

class ServiceManager final : public Component, public IAdvertHub {
 public:
  static Ref<ServiceManager> Instance;
  Ref<GameObject> _AdsController;  // the object named "AdsController"
  Ref<GameObject> _RewardVideo;    // the video-advert object, named by rewardVideoName
  Ref<GameObject> _Facebook;       // the object named "Facebook"
  std::string rewardVideoName = "RewardVideoAds";

  void ShowAds() override;
  void HideAds() override;
  void ShowRewardAds();
  void InviteFriend();

  void Awake() override;
  void Start() override;

  static void ResetStatics();

 private:
  static void Relay(const Ref<GameObject>& target, std::string_view message,
                    std::string_view objectName);
};

}  // namespace fen::game
