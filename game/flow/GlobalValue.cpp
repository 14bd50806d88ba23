/*
 * Shared statics carry the chosen world and level and the store key names, and they are registered
 * by name together with a reset function. Coins go straight to the preference store, with no copy
 * held here.
 */
#include "game/flow/GlobalValue.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

int GlobalValue::worldPlaying = 1;
int GlobalValue::levelPlaying = 1;
std::string GlobalValue::WorldReached = "WorldReached";
std::string GlobalValue::Coins = "Coins";
std::string GlobalValue::Lives = "Lives";
std::string GlobalValue::Points = "Points";
std::string GlobalValue::Bullets = "Bullets";
std::string GlobalValue::Character = "Character";
// The stored name starts with a small c, unlike the member; altering it would lose the saved
// choice.
std::string GlobalValue::ChoosenCharacterID = "choosenCharacterID";
std::string GlobalValue::ChoosenCharacterInstanceID = "ChoosenCharacterInstanceID";

FEN_REGISTER(GlobalValue) {
  t.Static("worldPlaying", &GlobalValue::worldPlaying);
  t.Static("levelPlaying", &GlobalValue::levelPlaying);
  t.Static("WorldReached", &GlobalValue::WorldReached);
  t.Static("Coins", &GlobalValue::Coins);
  t.Static("Lives", &GlobalValue::Lives);
  t.Static("Points", &GlobalValue::Points);
  t.Static("Bullets", &GlobalValue::Bullets);
  t.Static("Character", &GlobalValue::Character);
  t.Static("ChoosenCharacterID", &GlobalValue::ChoosenCharacterID);
  t.Static("ChoosenCharacterInstanceID", &GlobalValue::ChoosenCharacterInstanceID);
  t.StaticReset(&GlobalValue::ResetStatics);
}

// Must repeat the initial values above, so a new static needs its definition, registration and
// reset kept in step.
void GlobalValue::ResetStatics() {
  worldPlaying = 1;
  levelPlaying = 1;
  WorldReached = "WorldReached";
  Coins = "Coins";
  Lives = "Lives";
  Points = "Points";
  Bullets = "Bullets";
  Character = "Character";
  ChoosenCharacterID = "choosenCharacterID";
  ChoosenCharacterInstanceID = "ChoosenCharacterInstanceID";
}

int GlobalValue::SavedCoins() {
  // Tests for the key, not for zero, so a player who has spent everything keeps 0 and is not given
  // 25 again.
  if (!Prefs::HasKey(Coins)) Prefs::SetInt(Coins, 25);
  return Prefs::GetInt(Coins, 0);
}

void GlobalValue::SetSavedCoins(int coins) {
  Prefs::SetInt(Coins, coins);
}

}  // namespace fen::game
