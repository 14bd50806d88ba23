/*
 * Opens and closes the help overlay, freezing game time and muting the sound manager's channels in
 * between. ShowHelper and HideHelper work as a pair: time stays at scale 0 and the channels stay
 * muted until HideHelper runs.
 */
#include "game/menu/MainMenuHelper.h"

#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SoundManager.h"
#include "game/screens/ScreenSupport.h"

namespace fen::game {

FEN_REGISTER(MainMenuHelper) {
  t.Field("Helper", &MainMenuHelper::Helper);
  t.Field("audios", &MainMenuHelper::audios);
  t.Op("ShowHelper", &MainMenuHelper::ShowHelper);
  t.Op("HideHelper", &MainMenuHelper::HideHelper);
}

namespace {
constexpr std::string_view kHelpShownKey = "QuillmossGameFirstTime";
}

void MainMenuHelper::Start() {
  // The flag is written as the help opens, not as it closes, so quitting with the overlay up still
  // counts as shown.
  if (Prefs::GetInt(kHelpShownKey, 0) != 0) return;
  ShowHelper();
  Prefs::SetInt(kHelpShownKey, 1);
}

void MainMenuHelper::ShowHelper() {
  // Emptied first, or reopening would list the same sources twice.
  audios.clear();
  if (Scene* scene = Scene::Current())
    for (AudioSource* source : scene->FindObjectsOfType<AudioSource>()) audios.push_back(source);
  Time::SetTimeScale(0);
  ScreenSupport::Show(Helper, true);
  if (SoundManager::Instance) SoundManager::Instance->PauseSounds();
  Log::Info("Pause");
}

void MainMenuHelper::HideHelper() {
  Log::Info("Resume");
  Time::SetTimeScale(1);
  ScreenSupport::PlayClick();
  ScreenSupport::Show(Helper, false);
  if (SoundManager::Instance) SoundManager::Instance->ResumSounds();
}

}  // namespace fen::game
