// The service hub that survives scene loads: the game flow asks it to show or hide adverts
// (it passes the request on to the home scene's optional outside objects).
#pragma once

namespace fen::game {

class IAdvertHub {
 public:
  virtual ~IAdvertHub() = default;
  virtual void ShowAds() = 0;
  virtual void HideAds() = 0;
};

}  // namespace fen::game
