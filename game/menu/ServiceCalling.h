// Buttons that ask the service hub for an invite or a reward video.
#pragma once

#include "engine/core/Component.h"

namespace fen::game {

class ServiceCalling final : public Component {
 public:
  void FaceBookInvite();
  void WatchVideoAds();
};

}  // namespace fen::game
