/*
 * Switches the game's sound and opens two links, with a click after each press. It keeps no flag
 * for the sound: the listener's volume is the state, where 0 means off and anything else on, and
 * the picture is chosen from it.
 */
#include "game/menu/MainMenu_StartMenu.h"

#include "engine/base/OpenAddress.h"
#include "engine/components/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SceneLookup.h"
#include "game/flow/SoundManager.h"

namespace fen::game {

FEN_REGISTER(MainMenu_StartMenu) {
  t.Field("facebookLink", &MainMenu_StartMenu::facebookLink);
  t.Field("twitterLink", &MainMenu_StartMenu::twitterLink);
  t.Field("soundImage", &MainMenu_StartMenu::soundImage);
  t.Field("soundOn", &MainMenu_StartMenu::soundOn);
  t.Field("soundOff", &MainMenu_StartMenu::soundOff);
  t.Field("soundManager", &MainMenu_StartMenu::soundManager);
  t.Op("TurnSound", &MainMenu_StartMenu::TurnSound);
  t.Op("OpenTwitter", &MainMenu_StartMenu::OpenTwitter);
  t.Op("OpenFacebook", &MainMenu_StartMenu::OpenFacebook);
}

void MainMenu_StartMenu::Start() {
  ShowSoundState();
  soundManager = SceneLookup::FindActive<SoundManager>();
}

void MainMenu_StartMenu::ShowSoundState() {
  if (soundImage) soundImage->sprite = AudioListener::Volume() == 0 ? soundOff : soundOn;
}

// Switching on sets full volume, not the level before: 0.4 goes to 0, then to 1. The click follows
// the change, so it is heard when the sound comes on.
void MainMenu_StartMenu::TurnSound() {
  AudioListener::SetVolume(AudioListener::Volume() == 0 ? 1.0f : 0.0f);
  ShowSoundState();
  PlayClick();
}

void MainMenu_StartMenu::OpenTwitter() {
  Open(twitterLink);
}

void MainMenu_StartMenu::OpenFacebook() {
  Open(facebookLink);
}

void MainMenu_StartMenu::Open(const std::string& link) {
  Engine* engine = Engine::Current();
  OpenAddress(link, !engine || engine->Headless());
  PlayClick();
}

// Start may find no SoundManager; the buttons then work without a click.
void MainMenu_StartMenu::PlayClick() {
  if (soundManager) soundManager->PlaySfx(soundManager->soundClick, 0.5f);
}

}  // namespace fen::game
