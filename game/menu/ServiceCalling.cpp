/*
 * Passes two button presses on to the ServiceManager registered as Instance; while there is none,
 * a press does nothing and writes no log line.
 */
#include "game/menu/ServiceCalling.h"

#include "engine/core/TypeRegistry.h"
#include "game/menu/ServiceManager.h"

namespace fen::game {

FEN_REGISTER(ServiceCalling) {
  t.Op("FaceBookInvite", &ServiceCalling::FaceBookInvite);
  t.Op("WatchVideoAds", &ServiceCalling::WatchVideoAds);
}

void ServiceCalling::FaceBookInvite() {
  if (ServiceManager::Instance) ServiceManager::Instance->InviteFriend();
}

void ServiceCalling::WatchVideoAds() {
  if (ServiceManager::Instance) ServiceManager::Instance->ShowRewardAds();
}

}  // namespace fen::game
