/*
 * One card of the character choice: it sells its character for coins, then lets the player pick
 * it. Start reads the unlocked state from the store into isUnlock, which Unlock sets after payment
 * and Pick tests. The pick itself lives in the store, so each card's Update sees when another card
 * has been chosen.
 */
#include "game/menu/MainMenu_ChracterChoose.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GlobalValue.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SoundManager.h"
#include "game/menu/CharacterHolder.h"
#include "game/menu/NotEnoughCoins.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(MainMenu_ChracterChoose) {
  t.Field("characterID", &MainMenu_ChracterChoose::characterID);
  t.Field("price", &MainMenu_ChracterChoose::price);
  t.Field("CharacterPrefab", &MainMenu_ChracterChoose::CharacterPrefab);
  t.Field("unlockDefault", &MainMenu_ChracterChoose::unlockDefault);
  t.Field("UnlockButton", &MainMenu_ChracterChoose::UnlockButton);
  t.Field("pricetxt", &MainMenu_ChracterChoose::pricetxt);
  t.Field("state", &MainMenu_ChracterChoose::state);
  t.Field("isUnlock", &MainMenu_ChracterChoose::isUnlock);
  t.Field("soundManager", &MainMenu_ChracterChoose::soundManager);
  t.Op("Unlock", &MainMenu_ChracterChoose::Unlock);
  t.Op("Pick", &MainMenu_ChracterChoose::Pick);
}

namespace {
using S = ScreenSupport;
// The starting character's id: with no pick stored, its card reads "Picked".
constexpr int kDefaultPickedID = 1;
}  // namespace

// Cards need distinct ids: two sharing one would share the unlock and both read "Picked".
std::string MainMenu_ChracterChoose::UnlockKey() const {
  return GlobalValue::Character + std::to_string(characterID);
}

void MainMenu_ChracterChoose::PlayClick() {
  if (soundManager) soundManager->PlaySfx(soundManager->soundClick, 0.5f);
}

void MainMenu_ChracterChoose::Start() {
  soundManager = SceneLookup::FindActive<SoundManager>();
  // A character unlocked by default counts as open without anything being stored for it.
  isUnlock = unlockDefault || Prefs::GetInt(UnlockKey(), 0) == 1;
  S::Show(UnlockButton, !isUnlock);
  S::SetText(pricetxt, std::to_string(price));
}

void MainMenu_ChracterChoose::Update() {
  if (!isUnlock) return;
  bool picked = Prefs::GetInt(GlobalValue::ChoosenCharacterID, kDefaultPickedID) == characterID;
  S::SetText(state, picked ? "Picked" : "Choose");
}

void MainMenu_ChracterChoose::Unlock() {
  PlayClick();
  int coins = Prefs::GetInt(GlobalValue::Coins, 0);
  if (coins < price) {
    NotEnoughCoins::ShowRegistered();
    return;
  }
  Prefs::SetInt(GlobalValue::Coins, coins - price);
  Prefs::SetInt(UnlockKey(), 1);
  isUnlock = true;
  S::Show(UnlockButton, false);
}

void MainMenu_ChracterChoose::Pick() {
  PlayClick();
  // On a locked card a press only tries to buy; picking takes another press.
  if (!isUnlock) {
    Unlock();
    return;
  }
  Prefs::SetInt(GlobalValue::ChoosenCharacterID, characterID);
  // The id drives the card labels, while this identity lets the holder find the template after a
  // restart.
  Prefs::SetInt(GlobalValue::ChoosenCharacterInstanceID,
                CharacterHolder::IdentityOf(CharacterPrefab));
  // The holder reads the store when it wakes, so a living one is handed the new pick directly.
  if (CharacterHolder::Instance) CharacterHolder::Instance->CharacterPicked = CharacterPrefab;
}

}  // namespace fen::game
