/*
 * Sells lives and bullets for coins, with the store as the only record of what the player owns.
 * Both buttons go through Buy, which changes the stored numbers and nothing on screen; Update
 * reads them again each frame, so a purchase reaches the labels by itself.
 */
#include "game/menu/MainMenuShopItems.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GlobalValue.h"
#include "game/kit/ActorKit.h"
#include "game/menu/NotEnoughCoins.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(MainMenuShopItems) {
  t.Field("livePrice", &MainMenuShopItems::livePrice);
  t.Field("bulletPrice", &MainMenuShopItems::bulletPrice);
  t.Field("boughtSound", &MainMenuShopItems::boughtSound);
  t.Field("boughtSoundVolume", &MainMenuShopItems::boughtSoundVolume);
  t.Field("livePriceTxt", &MainMenuShopItems::livePriceTxt);
  t.Field("bulletPriceTxt", &MainMenuShopItems::bulletPriceTxt);
  t.Field("livesTxt", &MainMenuShopItems::livesTxt);
  t.Field("bulletTxt", &MainMenuShopItems::bulletTxt);
  t.Op("BuyLive", &MainMenuShopItems::BuyLive);
  t.Op("BuyBullet", &MainMenuShopItems::BuyBullet);
}

namespace {
using S = ScreenSupport;
// The shop's own defaults for keys not yet stored. Bought bullets come on top of a level's
// own default, so the label shows the same count a purchase adds to.
constexpr int kLivesDefault = 10;
constexpr int kBulletsBoughtDefault = 0;
}  // namespace

void MainMenuShopItems::Start() {
  // Prices are written once, so a price changed after Start would not show.
  S::SetText(livePriceTxt, std::to_string(livePrice));
  S::SetText(bulletPriceTxt, std::to_string(bulletPrice));
}

void MainMenuShopItems::Update() {
  S::SetText(livesTxt, "Live: " + std::to_string(Prefs::GetInt(GlobalValue::Lives, kLivesDefault)));
  S::SetText(bulletTxt, "Bullet: " + std::to_string(Prefs::GetInt(GlobalValue::Bullets,
                                                                  kBulletsBoughtDefault)));
}

void MainMenuShopItems::BuyLive() {
  Buy(livePrice, GlobalValue::Lives, kLivesDefault);
}

void MainMenuShopItems::BuyBullet() {
  Buy(bulletPrice, GlobalValue::Bullets, kBulletsBoughtDefault);
}

// With 50 coins, a price of 20 and 3 stored lives, this leaves 30 coins and 4 lives. With no lives
// stored yet, the count starts from the default and becomes 11.
void MainMenuShopItems::Buy(int price, std::string_view key, int defaultValue) {
  int coins = Prefs::GetInt(GlobalValue::Coins, 0);
  // Having exactly the price is enough; a refusal returns before anything is written.
  if (coins < price) {
    NotEnoughCoins::ShowRegistered();
    return;
  }
  Prefs::SetInt(GlobalValue::Coins, coins - price);
  Prefs::SetInt(key, Prefs::GetInt(key, defaultValue) + 1);
  kit::PlaySfx(boughtSound, boughtSoundVolume);
}

}  // namespace fen::game
