/*
 * Checks the hub that passes advert, invitation and reward requests on to objects in the scene, or
 * logs a line when they are not there. services.json supplies receivers that record what reaches
 * them, while home.json is loaded for the case without them. The hub is reached through Instance,
 * which must go on naming the same object across later scene loads.
 */
#include "game/flow/GameManager.h"
#include "game/menu/ServiceCalling.h"
#include "game/menu/ServiceManager.h"
#include "tests/game/screens/ScreenTest.h"

namespace fen::game::testing {
namespace {

constexpr const char* kNoAds =
    "There is no AdsController object in the scene, please read the Tutorial file for more "
    "information";
constexpr const char* kNoFacebook =
    "There is no Facebook object in the scene, please read the Tutorial file for more "
    "information";

class ServiceManagerTest : public ScreenTest {
 protected:
  std::vector<std::string> Received(const char* object) {
    return Find(object)->GetComponent<AdvertReceiver>()->received;
  }
};

TEST_F(ServiceManagerTest, RelaysEachRequestToItsOutsideObject) {
  LoadMenu("services.json");
  Step();
  ServiceManager& hub = *ServiceManager::Instance;
  hub.ShowAds();
  hub.HideAds();
  // These two requests go in by the buttons' component, and the names change on the way:
  // FaceBookInvite arrives as InviteFriends and WatchVideoAds as ShowRewardVideo.
  auto* buttons = Find("/Buttons")->GetComponent<ServiceCalling>();
  buttons->FaceBookInvite();
  buttons->WatchVideoAds();
  EXPECT_EQ(Received("/AdsController"), (std::vector<std::string>{"ShowAds", "HideAds"}));
  EXPECT_EQ(Received("/Facebook"), std::vector<std::string>{"InviteFriends"});
  EXPECT_EQ(Received("/RewardVideoAds"), std::vector<std::string>{"ShowRewardVideo"});
  EXPECT_FALSE(Log::Contains("There is no"));
}

TEST_F(ServiceManagerTest, WithoutItsObjectsItOnlyLogs) {
  LoadMenu("home.json");
  Step();
  ServiceManager& hub = *ServiceManager::Instance;
  hub.ShowAds();
  hub.HideAds();
  hub.InviteFriend();
  hub.ShowRewardAds();
  // ShowAds and HideAds look for the same object, so each adds one line.
  EXPECT_EQ(CountLog(kNoAds), 2);
  EXPECT_EQ(CountLog(kNoFacebook), 1);
  EXPECT_TRUE(Log::Contains("There is no RewardVideoAds object in the scene"));
}

TEST_F(ServiceManagerTest, SurvivesSceneLoadsAndKeepsTheFirstHub) {
  LoadMenu("home.json");
  Step();
  ServiceManager* first = ServiceManager::Instance;
  LoadScreen("stub.json", "World 1-1", 1);
  Step();
  EXPECT_EQ(ServiceManager::Instance.Get(), first);
  LoadMenu("home.json");
  Step();
  EXPECT_EQ(ServiceManager::Instance.Get(), first);
  // Instance alone could hide a second hub brought in by the reloaded home scene; the count shows
  // that just one is left.
  EXPECT_EQ(engine.GetScene().FindObjectsOfType<ServiceManager>().size(), 1u);
}

TEST_F(ServiceManagerTest, ALevelFinishedWithoutAnAdvertObjectLogsAndPlaysOn) {
  LoadMenu("services.json");
  Step();
  LoadScreen("level.json", "World 1-1", 1);
  RunSeconds(2.05);  // play starts: the hub is asked to hide adverts
  EXPECT_EQ(CountLog(kNoAds), 1) << "its objects stayed behind in the home scene";
  GameManager::Instance->GameFinish();
  // The count runs on from the 1 above, so finishing the level adds one more line.
  EXPECT_EQ(CountLog(kNoAds), 2);
  RunSeconds(1.1);
  EXPECT_TRUE(Shown("/Canvas/Finish"));
}

}  // namespace
}  // namespace fen::game::testing
