// The coin shop of the home scene: extra lives and bullets, kept in the store.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/components/Text.h"
#include "engine/core/Component.h"

namespace fen::game {

class MainMenuShopItems final : public Component {
 public:
  int livePrice = 0;
  int bulletPrice = 0;
  std::shared_ptr<const AudioClip> boughtSound;
  float boughtSoundVolume = 0.5f;
  Ref<ui::Text> livePriceTxt;
  Ref<ui::Text> bulletPriceTxt;
  Ref<ui::Text> livesTxt;
  Ref<ui::Text> bulletTxt;

  void BuyLive();
  void BuyBullet();

  void Start() override;
  void Update() override;

 private:
  // Pays `price` and adds one to the stored `key` (read with `defaultValue`), or shows the
  // not-enough-coins panel.
  void Buy(int price, std::string_view key, int defaultValue);
};

}  // namespace fen::game
